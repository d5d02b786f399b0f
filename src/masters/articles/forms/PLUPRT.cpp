/*
 * Lets the user pick one of three article reports and prints it. The two department reports share
 * one path that differs only in the report file, while the price-change list is printed by its own
 * routine. The department number given at construction both unlocks the first two choices and
 * filters their rows.
 */
#include "masters/articles/forms/PLUPRT.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "masters/articles/PriceChangeList.h"
#include "masters/articles/ArticleSubWindows.h"
#include "reports/ReportControl.h"
#include "reports/PrintReport.h"
#include "state/Setup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::masters::articles {

PLUPRT::PLUPRT(int codRep, QWidget* owner)
    : QDialog(owner, common::NoControlBoxFlags), CodRep(codRep)
{
    setObjectName(QStringLiteral("PLUPRT"));
    setWindowTitle(QStringLiteral("Stampa PLU"));
    common::ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"Stampa in ordine per codice", "Stampa in ordine per descrizione",
                              "Stampa elenco ultimi inseriti/modificati"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = common::NamedOption(this, common::ArrayName("Option1", i), QString::fromUtf8(captions[i]));
        layout->addWidget(Option1[i]);
    }
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    common::MakeButtonRow(this, Command2, "Command2", {"&Stampa", "&Esci"},
                          [this](int i) { i == 0 ? Stampa() : reject(); }, row);
    setCursor(Qt::ArrowCursor);
    Option1[0]->setChecked(true);
    // The count serves as a yes or no: zero rows disable the price-change list. It is taken once,
    // when the window opens.
    Option1[2]->setEnabled(CountModifiche());
    Option1[0]->setEnabled(CodRep != 0);
    Option1[1]->setEnabled(CodRep != 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (owner)
        common::CenterOnOwner(*this, *owner);
}

// The price-change list returns early, so the destination and the department filter below apply to
// the other two reports only.
void PLUPRT::Stampa()
{
    if (Option1[2]->isChecked()) {
        PrintModifiche();
        return;
    }
    const settings::Setup& s = settings::setup();
    using reports::ReportControl;
    // Any nonzero OutputReportIF sends the report to the printer, zero to a window.
    reports::SPOOL().Destination = s.OutputReportIF != 0 ? ReportControl::ToPrinter : ReportControl::ToWindow;
    const QString file = Option1[0]->isChecked() ? QStringLiteral("\\PLUCOD.RPT") : QStringLiteral("\\PLUDES.RPT");
    // With CodRep 12 the selection reads "{PLU.CODREP} = 12".
    reports::PrintOnControl(s.CartellaRapporti + file, QStringLiteral("{PLU.CODREP} = ") + QString::number(CodRep));
}

// Spaces around the number are ignored: " 12 " gives 12, while "12a" fails the conversion and
// gives 0, the value that locks the department reports.
int CodRepOf(const QString& department)
{
    bool ok = false;
    const int code = department.trimmed().toInt(&ok);
    return ok ? code : 0;
}

void RegisterPluPrint()
{
    RegisterArticleSubWindow(
        QStringLiteral("PLUPRT"), [](QWidget* owner, const ArticleContext& context) {
            // The dialog lives on the stack, and exec keeps the lambda running until it is closed.
            PLUPRT window(CodRepOf(context.department), owner);
            window.exec();
        });
}

}  // namespace talvero::masters::articles
