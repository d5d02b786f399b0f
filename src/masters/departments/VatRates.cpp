/*
 * Describes the table IVA to the master frame and limits its codes. The frame takes its columns
 * and messages from the static spec, and VatCodeInRange is the keyLeaving hook in it, asked when
 * the key field is left.
 */
#include "masters/departments/VatRates.h"

#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::masters {

namespace {

bool VatCodeInRange(const QString& key)
{
    // 15 passes and 16 is refused with a message. An empty key reads as 0 and passes here; the
    // missingKey text is there for it.
    if (basic::Val(key) <= 15)
        return true;
    ui::MsgBox(QStringLiteral("Massimo 15 aliquote"), ui::mb::OKOnly | ui::mb::Critical,
               QStringLiteral("Messaggio di servizio"));
    return false;
}

// PERIVA brings its own requiredMessage because it is neither key nor description. The list adds "
// %" for display, and the stored value stays without it.
MasterTableSpec Make()
{
    return {
        .caption = "Tabella aliquote IVA",
        .table = "IVA",
        .key = {.column = "CODIVA", .emptyLooksUp = false},
        .description = {.column = "DESIVA", .width = 20},
        .fields = {{.index = 2,
                    .column = "PERIVA",
                    .kind = FieldKind::Number,
                    .requiredMessage = "Digitare la percentuale dell'alliquota IVA."}},
        .list = {.order = "CODIVA",
                 .columns = {{"Codice", "CODIVA"},
                             {"Descrizione", "DESIVA"},
                             {"Aliquota", "PERIVA",
                              [](const basic::Variant& v) { return v.toString().trimmed() + QStringLiteral(" %"); }}}},
        .print = {.title = "Tabella aliquote IVA", .report = "\\IVA.RPT", .selection = KeySelection("{Iva.CODIVA} = ")},
        .messages = {.missingKey = "Digitare il codice dell'aliquota IVA.",
                     .missingDescription = "Digitare la descrizione dell'aliquota IVA.",
                     .deleteQuestion = "Confermare la cancellazione dell'aliquota IVA?"},
        .hooks = {.keyLeaving = VatCodeInRange},
    };
}

}  // namespace

const MasterTableSpec& VatRatesTable()
{
    static const MasterTableSpec spec = Make();
    return spec;
}

}  // namespace talvero::masters
