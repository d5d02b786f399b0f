/*
 * Takes two short codes of up to two digits and passes them on as dates: 12 becomes the date of
 * day number 12. Leaving through Esci makes both shared dates null.
 */
#include "reports/forms/SelCodBr.h"

#include "platform/basic/Dates.h"
#include "state/ReportRange.h"

namespace talvero::reports {

SelCodBr::SelCodBr(QWidget* owner)
    : ReportDialog(QStringLiteral("SelCodBr"), QStringLiteral("Seleziona codici brevi"), owner)
{
    addField(0, QStringLiteral("Da codice breve"), QStringLiteral("##"), QString());
    addField(1, QStringLiteral("A codice breve"), QStringLiteral("##"), QString());
    finish();
}

void SelCodBr::Conferma()
{
    DataInizio = basic::DateFromDayNumber(numberIn(0));
    DataFine = basic::DateFromDayNumber(numberIn(1));
    accept();
}

void SelCodBr::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
