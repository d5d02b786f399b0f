/*
 * Describes the table COLORI to the master frame in one static value: a text key, a description, a
 * flag field and the print and message texts. Its own behaviour is two small lambdas, one that
 * words the flag in the list and one that reacts to a list click.
 */
#include "masters/departments/MarginClasses.h"

#include "masters/frame/TableController.h"

namespace talvero::masters {

const MasterTableSpec& MarginClassesTable()
{
    // Built at the first call and kept to the end of the program, so callers may hold the
    // reference.
    static const MasterTableSpec spec{
        .caption = "Gestione margini gleam",
        .table = "COLORI",
        .key = {.column = "CODCOL", .kind = db::KeyKind::Text},
        .description = {.column = "DESCOL", .index = 2, .width = 20},
        .fields = {{.index = kEnabledField, .column = "ABILE", .kind = FieldKind::Flag}},
        .list = {.order = "CODCOL",
                 .columns = {{"Codice", "CODCOL"},
                             {"Descrizione", "DESCOL"},
                             {"Abilitato", "ABILE",
                              [](const basic::Variant& v) {
                                  // Compares text, not a number: "1" gives SI, while other values
                                  // such as "0" or "-1" give NO.
                                  return v.toString() == QLatin1String("1") ? QStringLiteral("SI")
                                                                            : QStringLiteral("NO");
                              }}}},
        .print = {.title = "Lista Codici Colori",
                  .report = "\\colori.RPT",
                  .selection = KeySelection("{Colori.CODCOL} = '", "'")},
        .messages = {.missingKey = "Digitare il codice colori.",
                     .missingDescription = "Digitare la descrizione del colore.",
                     .deleteQuestion = "Confermare la cancellazione del colore ?"},
        // A list click leaves "&Cancella" disabled; leaving the key on a row enables it.
        .hooks = {.listClicked = [](TableController& c) { c.enableDelete(false); }},
    };
    return spec;
}

}  // namespace talvero::masters
