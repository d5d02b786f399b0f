/*
 * Describes eight code tables as data for the shared table window: columns, list order, messages,
 * report and the few departures from the usual behaviour. Each public function builds its spec
 * once, on the first call, and hands out a reference to that same constant object, so callers
 * share it and must not expect a fresh copy. STATI and LOTTI are filled in by one helper. Where
 * data is not enough, the scale types and the groups add small hooks, which act on the
 * TableController passed to them.
 */
#include "masters/codetables/ServiceCodeTables.h"

#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/TableController.h"

namespace talvero::service {

using masters::MasterTableSpec;

const MasterTableSpec& AlignmentTable()
{
    // Members left out take the defaults of MasterTableSpec, and those named have to follow its
    // declaration order, or the code does not compile. The two texts given to KeySelection carry
    // the opening and the closing quote mark, so both must stay when the column name changes.
    static const MasterTableSpec spec{
        .caption = "Tabella allineamento testo",
        .table = "ALLINEAMENTO",
        .key = {.column = "CODICE", .emptyLooksUp = false},
        .description = {.column = "DESCOD", .width = 60},
        .list = {.order = "CODICE"},
        .print = {.title = "Tabella tipo di allineamento",
                  .report = "\\ALLINEA.RPT",
                  .selection = masters::KeySelection("{Allineamento.CODICE} = '", "'")},
        .messages = {.missingKey = "Digitare il codice allineamento.",
                     .missingDescription = "Digitare la descrizione.",
                     .deleteQuestion = "Confermare la cancellazione del codice ?"},
    };
    return spec;
}

const MasterTableSpec& OutputKindTable()
{
    // The list is sorted by description, not by key. The delete part is given only to add two
    // error numbers to errorsPassed.
    static const MasterTableSpec spec{
        .caption = "Tabella output di emissione testo",
        .table = "EMISSIONE",
        .key = {.column = "TIPTES", .kind = db::KeyKind::Text},
        .description = {.column = "DESTES", .width = 20},
        .list = {.order = "DESTES"},
        .remove = masters::DeletePart{.errorsPassed = {91, 3420}},
        .print = {.title = "Tabella output di emissione",
                  .report = "\\EMISSIO.RPT",
                  .selection = masters::KeySelection("{Emissione.TIPTES} = '", "'")},
        .messages = {.missingKey = "Digitare il codice del tipo di emissione.",
                     .missingDescription = "Digitare la descrizione del tipo di emissione.",
                     .deleteQuestion = "Confermare la cancellazione del tipo di emissione ?"},
    };
    return spec;
}

const MasterTableSpec& ErrorTextsTable()
{
    // The description sits at kErrorTextField, away from the low field indexes, because this
    // window keeps the text in a control of its own. Changes are tracked by the KeyLeave rule
    // here, not by the default one.
    static const MasterTableSpec spec{
        .caption = "Tabella errori",
        .table = "ERRORI",
        .key = {.column = "CODERR", .kind = db::KeyKind::Text},
        .description = {.column = "TERRORE", .index = kErrorTextField, .width = 100},
        .changes = masters::DataChangedRule::KeyLeave,
        .list = {.order = "CODERR"},
        .print = {.title = "Tabella errori",
                  .report = "\\ERRORI.RPT",
                  .selection = masters::KeySelection("{Errori.CODERR} = '", "'")},
        .messages = {.missingKey = "Digitare il codice dell' errore.",
                     .missingDescription = "Digitare la descrizione dell'errore.",
                     .deleteQuestion = "Confermare la cancellazione dell'errore ?"},
    };
    return spec;
}

const MasterTableSpec& PriceTypesTable()
{
    // The only table here with a field beyond key and description: TIPOC at index 2, which has its
    // own message for when it is missing. Leaving the key also follows a rule of its own,
    // ClearsAndLooksUp.
    static const MasterTableSpec spec{
        .caption = "Tabella tipo di prezzo",
        .table = "TPREZZI",
        .key = {.column = "CODPRE", .kind = db::KeyKind::Text, .leave = masters::KeyLeave::ClearsAndLooksUp},
        .description = {.column = "DESPRE", .width = 20},
        .fields = {{.index = 2, .column = "TIPOC", .requiredMessage = "Digitare il tipo di calcolo."}},
        .list = {.order = "DESPRE"},
        .print = {.title = "Tabella tipi di prezzo",
                  .report = "\\TPREZZI.RPT",
                  .selection = masters::KeySelection("{TPrezzi.CODPRE} = '", "'")},
        .messages = {.missingKey = "Digitare il codice.",
                     .missingDescription = "Digitare la descrizione.",
                     .deleteQuestion = "Confermare la cancellazione del codice ?"},
    };
    return spec;
}

// Save and remove are set to std::nullopt explicitly, because a part merely left out would take
// the spec's default, as in the tables that do save and delete. The clearing hook finds the key
// field through c.spec(), so it keeps working if the key's index changes.
const MasterTableSpec& ScaleTypesTable()
{
    // Only shown and printed: no save, no delete, changes not kept track of; ClearMask empties
    // the key too and a failing lookup says nothing.
    static const MasterTableSpec spec{
        .caption = "Tabella tipo di bilancia",
        .table = "TIPOBILANCIA",
        .key = {.column = "CODICE", .kind = db::KeyKind::Text},
        .description = {.column = "DESCOD"},
        .changes = masters::DataChangedRule::Never,
        .list = {.order = "CODICE"},
        .save = std::nullopt,
        .remove = std::nullopt,
        .print = {.title = "Tabella tipo di bilancia",
                  .report = "\\TIPOBILA.RPT",
                  .selection = masters::KeySelection("{TipoBilancia.CODICE} = '", "'")},
        .messages = {.boxes = {.desRep = {}}},
        .hooks = {.clearing = [](masters::TableController& c) { c.setField(c.spec().key.index, QString()); }},
    };
    return spec;
}

namespace {

// STATI and LOTTI share their texts; the key admits any three characters.
MasterTableSpec StateLike(const char* caption, const char* table, const char* printTitle, const char* reportFile,
                          const char* selectionPrefix)
{
    // The selection prefix must end with the opening quote, as in "{STATI.CODSTS} = '", since only
    // the closing one is added here. An empty key is not looked up.
    return {
        .caption = caption,
        .table = table,
        .key = {.column = "CODSTS", .kind = db::KeyKind::Text, .emptyLooksUp = false},
        .description = {.column = "DESSTS", .width = 20},
        .list = {.order = "CODSTS"},
        .print = {.title = printTitle, .report = reportFile, .selection = masters::KeySelection(selectionPrefix, "'")},
        .messages = {.missingKey = "Digitare il codice dello stato.",
                     .missingDescription = "Digitare la descrizione dello stato.",
                     .deleteQuestion = "Confermare la cancellazione dello stato ?"},
    };
}

}  // namespace

const MasterTableSpec& StatesTable()
{
    static const MasterTableSpec spec =
        StateLike("Tabella stati", "STATI", "Tabella STATI", "\\STATI.RPT", "{STATI.CODSTS} = '");
    return spec;
}

const MasterTableSpec& LotsTable()
{
    // LOTTI has the same column names as STATI, CODSTS and DESSTS, so a change to the columns or
    // messages in StateLike reaches both windows.
    static const MasterTableSpec spec =
        StateLike("Tabella Lotti", "LOTTI", "Tabella LOTTI", "\\LOTTI.RPT", "{LOTTI.CODSTS} = '");
    return spec;
}

// Deleting is an update here: the flag becomes 1 and the list's filter is what keeps such rows out
// of sight. Key and description sit at indexes 1 and 2, and the hooks read those indexes from the
// spec. Leaving the key looks nothing up, because the lookup has already happened while typing.
// The changed hook ignores other fields and keys that are not above zero, and takes a non-blank
// description as the sign that the group exists.
const MasterTableSpec& GroupsTable()
{
    // Live rows hold 0 and a deleted one 1; a save makes its group live again.
    static const MasterTableSpec spec{
        .caption = "Gruppi a seguire il cliente",
        .table = "ROVING",
        .key = {.column = "CDGROUP", .index = 1, .leave = masters::KeyLeave::LooksNothingUp},
        .description = {.column = "DSGROUP", .index = 2, .width = 20},
        .list = {.order = "CDGROUP",
                 .filter = db::WholeTableLive(),
                 .columns = {{"CODICE", "CDGROUP"}, {"DESCRIZIONE", "DSGROUP"}}},
        .save = masters::SavePart{.flag = 0},
        .remove =
            masters::DeletePart{.soft = masters::SoftDelete{.flag = 1, .writes = masters::SoftWrites::Description}},
        .print = {.title = "Gruppi a seguire il cliente", .report = "\\ROVING.RPT"},
        .messages = {.deleteQuestion = "Si vuole cancellare il gruppo",
                     .question = {.title = "Messaggio di servizio", .buttons = ui::mb::OKCancel}},
        .hooks = {.changed =
                      [](masters::TableController& c, int index) {
                          // A group number looked up as it is typed: the buttons as for a found row.
                          if (index == c.spec().key.index && basic::Val(c.keyText()) > 0)
                              c.showLookedUp(!c.field(c.spec().description.index).trimmed().isEmpty());
                      },
                  .keyTyped = [](const QString& key) -> std::optional<QString> {
                      // The result holds a text in either case, not nullopt: the group's
                      // description for a number above zero, an empty string for a blank key or
                      // "0".
                      const double number = basic::Val(key);
                      return number > 0 ? lookups::GetDsGroup(int16_t(number)) : QString();
                  }},
    };
    return spec;
}

}  // namespace talvero::service
