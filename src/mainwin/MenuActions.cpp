/*
 * Carries out the scale utilities, the receipt group alignment and the end of service mode, and
 * ties them to their menu items. The scale functions share one pattern: make a batch and let a
 * command fill it, then run it under a job number. InstallCoreMenuHandlers registers the handlers
 * by item name and has to run before the menu can reach them.
 */
#include "mainwin/MenuActions.h"

#include "commands/Commands.h"
#include "common/ErrorBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "mainwin/EuroPhase.h"
#include "mainwin/EveningClose.h"
#include "mainwin/ReportMenuHandlers.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "rooms/MenuTable.h"
#include "state/ServiceMode.h"
#include "transfer/ReadRequests.h"
#include "transfer/TransferBatch.h"

namespace talvero::mainwin {

namespace {
const QString kServiceTitle = QStringLiteral("Messaggio di servizio");
}

void LockScales()
{
    transfer::TransferBatch batch;
    commands::Command2351(batch, 0);
    batch.run(235);
}

void UnlockScales()
{
    transfer::TransferBatch batch;
    commands::Command2350(batch);
    // Lock and unlock queue different commands, 2351 and 2350, but both run under 235.
    batch.run(235);
}

void SendDateTime()
{
    transfer::TransferBatch batch;
    commands::Command238(batch);
    batch.run(238);
}

void LinkStatus()
{
    transfer::TransferBatch batch;
    transfer::Command5(batch);
}

void VerticalLockScales()
{
    // Only the vertical item passes through this check; the menu bar item is tied straight to
    // LockScales.
    if (service::ServiceMode)
        LockScales();
    else
        ui::MsgBox(QStringLiteral("Funzione Service non abilitata."), ui::mb::Exclamation, kServiceTitle);
}

void AlignReceiptGroups()
{
    using namespace ui::mb;
    if (ui::MsgBox(QStringLiteral("Attenzione questa operazione puo' richiedere molto tempo. Continuare "),
                   Question | OKCancel, kServiceTitle)
        != OK)
        return;
    {
        // Lives in an inner block so that the hourglass ends before the closing message is shown.
        ui::HourglassScope hourglass;
        try {
            db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM SCONTRINO"), {}, true);
            for (; !rows.eof(); rows.moveNext()) {
                // The group is looked up anew from REPARTO and PLU, not from the old GMERCE, so a
                // second run over unchanged articles gives the same result. Val reads the leading
                // number and gives 0 for an empty text.
                const QString group = lookups::GetCodGMPluText(rows.field(QStringLiteral("REPARTO")).toString(),
                                                              rows.field(QStringLiteral("PLU")).toString());
                rows.setField(QStringLiteral("GMERCE"), basic::Variant(static_cast<int32_t>(basic::Val(basic::Variant(group)))));
                rows.update();
                // Runs once per row so that the window keeps responding through a long table.
                ui::DoEvents();
            }
        } catch (const basic::BasicError& e) {
            // Rows updated before the error keep their new group.
            common::Show(common::ErrorBoxForm::PlainDescription(), {}, e);
            return;
        }
    }
    ui::MsgBox(QStringLiteral("Allineamento terminato"), Information, kServiceTitle);
}

void EndServiceMode() { rooms::SetServiceMode(false); }

void InstallCoreMenuHandlers()
{
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlBlk"), LockScales);
    rooms::InstallMenuHandler(QStringLiteral("vmnuUtlBlk"), VerticalLockScales);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSbl"), UnlockScales);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlTim"), SendDateTime);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSts"), LinkStatus);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlAllGrp"), AlignReceiptGroups);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSrvEnd"), EndServiceMode);
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSrvM(7)"), TestEuro);
    rooms::InstallMenuHandler(QStringLiteral("mnuRapBilCls"), mnuRapBilCls_Click);
    InstallReportMenuHandlers();
}

}  // namespace talvero::mainwin
