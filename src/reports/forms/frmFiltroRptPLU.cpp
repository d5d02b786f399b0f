#include "reports/forms/frmFiltroRptPLU.h"

#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/TextHelpers.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QLabel>

namespace talvero::reports {

namespace {

int32_t numberOf(const QString& text) { return int32_t(basic::Val(basic::Variant(text))); }

}  // namespace

frmFiltroRptPLU::frmFiltroRptPLU(QWidget* owner)
    : ReportDialog(QStringLiteral("frmFiltroRptPLU"), QStringLiteral("Selezione date per il rapporto"), owner)
{
    addDate(0, QStringLiteral("Data iniziale"));
    addDate(1, QStringLiteral("Data finale"));
    const struct {
        const char* caption;
        const char* mask;
        const char* text;
    } ranges[] = {{"Da Reparto", "####", "0000"}, {"A Reparto", "####", "9999"}, {"Da PLU", "######", "000000"},
                  {"A PLU", "######", "999999"}};
    for (int i = 2; i < 6; ++i)
        addCode(i, QString::fromLatin1(ranges[i - 2].caption), QString::fromLatin1(ranges[i - 2].mask));
    for (int i = 2; i < 6; ++i)
        Msk1[i]->setText(QString::fromLatin1(ranges[i - 2].text));
    finish();
}

QString frmFiltroRptPLU::Describe(int index)
{
    switch (index) {
    case 2:
    case 3: return lookups::GetDesRep(Msk1[index]->Text(), 0);
    case 4: return lookups::GetDesPlu(numberOf(Msk1[2]->Text()), numberOf(Msk1[4]->Text()));
    case 5: {
        const int32_t dep = numberOf(Msk1[3]->Text()) > 0 ? numberOf(Msk1[3]->Text()) : numberOf(Msk1[2]->Text());
        return lookups::GetDesPlu(dep, numberOf(Msk1[5]->Text()));
    }
    default: return {};
    }
}

void frmFiltroRptPLU::Lookup(int index)
{
    if (index <= 3)
        findInto(index, QStringLiteral("SELECT CODREP AS Codice,DESREP AS Descrizione FROM REPARTI"), QStringLiteral("REPARTI"));
    else
        findInto(index,
                 QStringLiteral("SELECT CODPLU AS Codice,DESPLU AS Descrizione FROM PLU WHERE CODREP = %1 ORDER BY CODPLU")
                     .arg(numberOf(Msk1[index == 4 ? 2 : 3]->Text())),
                 QStringLiteral("PLU"));
}

void frmFiltroRptPLU::Conferma()
{
    ui::HourglassScope hourglass;
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    if (const QDate d = DateOfField(Msk1[1]->Text()); d.isValid())
        DataFine = d;
    QString* globals[] = {&RepartoDa, &RepartoA, &PluDa, &PluA};
    for (int i = 2; i < 6; ++i)
        if (IsRangeNumber(Msk1[i]->Text()))
            *globals[i - 2] = Msk1[i]->Text();
    accept();
}

void frmFiltroRptPLU::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
