#include "sendreceive/forms/SENDALL.h"

#include "common/FormStack.h"
#include "platform/ui/Ui.h"
#include "sendreceive/ReceiveSelection.h"
#include "sendreceive/SendSelection.h"
#include "state/Setup.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace talvero::sendreceive {

namespace {
// "Colloquio terminato" where the old server setting asks for it.
void TellServerEnd()
{
    if (settings::setup().ModoServer != 0)
        ui::MsgBox(QStringLiteral("Colloquio terminato"), ui::mb::Information, QStringLiteral("Messaggio di servizio"));
}
}  // namespace

SENDALL::SENDALL(QWidget* parent) : SelectionWindow("SENDALL", QStringLiteral("Trasmissione"), SendAllLines(), parent)
{
}

bool SENDALL::acceptClick(QListWidgetItem& item)
{
    if (!IsArticlesHeader(item.text()))
        return true;
    // The article lines are ticked one by one.
    if (item.checkState() == Qt::Checked) {
        const QSignalBlocker quiet(List1);
        item.setCheckState(Qt::Unchecked);
        ui::Beep();
    }
    return false;
}

void SENDALL::SendTrans()
{
    SendAllTrans(selection(), [this](int line) { setCurrent(line); });
    TellServerEnd();
}

void SENDALL::showAfterRun()
{
    // Modeless from now on: the main window stays usable beside it.
    setModal(false);
    setWindowModality(Qt::NonModal);
    show();
}

RECEIVEALL::RECEIVEALL(QWidget* parent)
    : SelectionWindow("RECEIVEALL", QStringLiteral("Ricezione"), ReceiveAllLines(), parent)
{
    connect(this, &QDialog::finished, this, [] { common::PopFormStack(); });
}

void RECEIVEALL::SendTrans()
{
    ReceiveAllTrans(selection(), [this](int line) { setCurrent(line); });
    TellServerEnd();
}

}  // namespace talvero::sendreceive
