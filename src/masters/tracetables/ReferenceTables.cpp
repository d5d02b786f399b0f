/*
 * Describes four reference tables as data for the table frame: caption, columns, list, report and
 * messages. Each function builds its description on the first call and returns the same constant
 * object from then on, so it can be shared but not adjusted for one window. Members left out keep
 * the defaults of MasterTableSpec. Only the sales categories add code, two hooks that carry IVA
 * between the record and a field of the controller.
 */
#include "masters/tracetables/ReferenceTables.h"
#include "platform/basic/Conversions.h"
#include "db/Recordset.h"
#include "masters/frame/TableController.h"

namespace talvero::masters::tracetables {

namespace {

// "NO" for 0, "SI" for anything else, a Null included.
QString YesUnlessZero(const basic::Variant& value)
{
    // Compares text, not numbers: " 0 " is trimmed and gives "NO", while an empty text or "0.0"
    // gives "SI". The Null test comes first, so toString() is never reached for a Null.
    return !value.isNull() && value.toString().trimmed() == QLatin1String("0") ? QStringLiteral("NO")
                                                                                : QStringLiteral("SI");
}

}  // namespace

// The description has index 3, after the two alpha codes at 1 and 2, so a new field must take
// another index. This is the one table here with its own message for a failed save; the others
// leave ReplacePart at its defaults.
const MasterTableSpec& CountriesTable()
{
    // The key is the digits as typed: "38" and "038" are two countries.
    static const MasterTableSpec spec{
        .caption = "Tabella ISO 3166 (Codici Paese)",
        .table = "TRCISO",
        .key = {.column = "CODISON", .kind = db::KeyKind::Text},
        .description = {.column = "DESISO", .index = 3, .width = 27},
        .fields = {{.index = 1, .column = "CODISOA1", .width = 2}, {.index = 2, .column = "CODISOA2", .width = 3}},
        .changes = DataChangedRule::Never,
        .list = {.order = {},
                 .columns = {{"ISO NUMERICO", "CODISON"},
                             {"ISO ALFA 1", "CODISOA1"},
                             {"ISO ALFA 2", "CODISOA2"},
                             {"PAESE", "DESISO"}}},
        .print = {.title = "Tabella ISO 3166", .report = "\\TRCISO.RPT"},
        .messages = {.deleteQuestion = "Volete cancellare il codice selezionato"},
        .replaces = ReplacePart{.saveFailed = "E' accaduto un'errore durante l'inserimento delle informazioni"},
    };
    return spec;
}

// The description takes its index from kBreedDescriptionField instead of a literal, so code that
// uses the constant follows a change of its value; it must stay clear of 0, 1 and 2, taken by the
// key, RAZZA and SFRIDO.
const MasterTableSpec& BreedsTable()
{
    // The breed name takes the 50 characters the upgrade may store, so a save keeps it whole.
    static const MasterTableSpec spec{
        .caption = "Anagrafe Bovina di Vellan",
        .table = "VELLAN",
        .key = {.column = "CODTER", .kind = db::KeyKind::Text, .index = 0},
        .description = {.column = "DESCRIZIONE", .index = kBreedDescriptionField},
        .fields = {{.index = 1, .column = "RAZZA", .width = 50},
                   {.index = 2, .column = "SFRIDO", .kind = FieldKind::LeadingNumber}},
        .changes = DataChangedRule::Never,
        .list = {.order = "CODTER",
                 .columns = {{"SIGLA RAZZA", "CODTER"},
                             {"RAZZA", "RAZZA"},
                             {"DESCRIZIONE", "DESCRIZIONE"},
                             {"SFRIDO", "SFRIDO"}}},
        .print = {.title = "Anagrafe Bovina di Vellan", .report = "\\VELLAN.RPT"},
        .messages = {.deleteQuestion = "Siete sicuri di voler cancellare il codice selezionato"},
        .replaces = ReplacePart{},
    };
    return spec;
}

// `remove` has to be set to nullopt by name: the other three tables leave it out and so get its
// default. With no deletion there is no deleteQuestion either.
const MasterTableSpec& CattleCategoriesTable()
{
    // Categories are not deleted here, and a click on the list loads nothing.
    static const MasterTableSpec spec{
        .caption = "Tabella categorie",
        .table = "CATEGORIE",
        .key = {.column = "CODICE", .kind = db::KeyKind::Text},
        .description = {.column = "DESCRIZIONE", .width = 20},
        .changes = DataChangedRule::Never,
        .list = {.order = "CODICE",
                 .columns = {{"CODICE", "CODICE"}, {"DESCRIZIONE", "DESCRIZIONE"}},
                 .click = ListClick::Nothing},
        .remove = std::nullopt,
        .print = {.title = "Tabella categorie", .report = "\\CATEG.RPT"},
        .replaces = ReplacePart{},
    };
    return spec;
}

// The key is a number here, while the other three tables use text keys. The hooks capture nothing
// and get the controller as an argument, so one shared description serves every window opened on
// it.
const MasterTableSpec& SalesCategoriesTable()
{
    // "Stampa IVA" is this window's own tick, not a field of the frame: a clearing and a code with
    // no row leave it in its last state; a found row shows it ticked when its IVA is 1.
    static const MasterTableSpec spec{
        .caption = "Categorie di vendita",
        .table = "SALESCAT",
        .key = {.column = "CODICE", .kind = db::KeyKind::Number, .emptyLooksUp = false},
        .description = {.column = "DESCRIZIONE", .width = 20},
        .changes = DataChangedRule::Never,
        .list = {.order = {},
                 .columns = {{"CODICE", "CODICE"},
                             {"DESCRIZIONE", "DESCRIZIONE"},
                             {"STAMPA IVA", "IVA", YesUnlessZero, true}}},
        .print = {.title = "Categorie di vendita", .report = "\\SALESCAT.RPT"},
        .messages = {.deleteQuestion = "Siete sicuri di voler cancellare il codice selezionato"},
        .replaces = ReplacePart{},
        .hooks = {.loaded =
                      [](TableController& c, const db::Recordset& rs) {
                          const basic::Variant iva = rs.field(QStringLiteral("IVA"));
                          // Null is tested before Val sees the value. Only 1 ticks: an IVA of 0, 2
                          // or Null gives "0".
                          const bool ticked = !iva.isNull() && basic::Val(iva) == 1;
                          // Written in both cases, or a record without the tick would keep the
                          // state of the one shown before it.
                          c.setField(kPrintVatField, ticked ? QStringLiteral("1") : QStringLiteral("0"));
                      },
                  .row =
                      [](const TableController& c, db::SqlRow& row) {
                          // Reads the same field that `loaded` sets. The comparison becomes 1 or
                          // 0, so an empty field, or anything else but "1", is saved as 0.
                          row.number(QStringLiteral("IVA"), qint64(c.field(kPrintVatField) == QLatin1String("1")));
                      }},
    };
    return spec;
}

}  // namespace talvero::masters::tracetables
