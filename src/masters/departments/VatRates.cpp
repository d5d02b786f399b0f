#include "masters/departments/VatRates.h"

#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::masters {

namespace {

bool VatCodeInRange(const QString& key)
{
    if (basic::Val(key) <= 15)
        return true;
    ui::MsgBox(QStringLiteral("Massimo 15 aliquote"), ui::mb::OKOnly | ui::mb::Critical,
               QStringLiteral("Messaggio di servizio"));
    return false;
}

MasterTableSpec Make()
{
    MasterTableSpec s;
    s.caption = QStringLiteral("Tabella aliquote IVA");
    s.table = QStringLiteral("IVA");
    s.keyColumn = QStringLiteral("CODIVA");
    s.keyKind = db::KeyKind::Number;
    s.keyLength = 2;
    s.descriptionColumn = QStringLiteral("DESIVA");
    s.descriptionWidth = 20;
    s.fields = {{2, QStringLiteral("PERIVA"), FieldKind::Number, -1,
                 QStringLiteral("Digitare la percentuale dell'alliquota IVA.")}};
    s.listOrder = QStringLiteral("CODIVA");
    s.columns = {{QStringLiteral("Codice"), QStringLiteral("CODIVA"), {}},
                 {QStringLiteral("Descrizione"), QStringLiteral("DESIVA"), {}},
                 {QStringLiteral("Aliquota"), QStringLiteral("PERIVA"),
                  [](const basic::Variant& v) { return v.toString().trimmed() + QStringLiteral(" %"); }}};
    s.missingKeyMessage = QStringLiteral("Digitare il codice dell'aliquota IVA.");
    s.missingDescriptionMessage = QStringLiteral("Digitare la descrizione dell'aliquota IVA.");
    s.deleteQuestion = QStringLiteral("Confermare la cancellazione dell'aliquota IVA?");
    s.emptyKeyLooksUp = false;
    s.keyLeaveCheck = VatCodeInRange;
    s.printTitle = QStringLiteral("Tabella aliquote IVA");
    s.reportFile = QStringLiteral("\\IVA.RPT");
    s.selectionPrefix = QStringLiteral("{Iva.CODIVA} = ");
    return s;
}

}  // namespace

const MasterTableSpec& VatRatesTable()
{
    static const MasterTableSpec spec = Make();
    return spec;
}

}  // namespace talvero::masters
