/*
 * Starts the transmissions of the text windows, each as one batch filled by its table's command
 * builder. All go through Send; the operators alone come with a preliminary step that can mark
 * rows for sending or stop the whole thing.
 */
#include "masters/texts/TextSends.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "commands/Commands.h"
#include "transfer/TransferBatch.h"


namespace talvero::texts {

namespace {

using Builder = bool (*)(transfer::CommandSink&);

// InitCommand, the builder, ExecCommand: the batch gives the lock back on every way out.
void Send(Builder builder, int16_t command)
{
    ui::HourglassScope hourglass;
    transfer::TransferBatch batch;
    // The builder has to fill the batch before run sends it under the command number, so each
    // caller must pass a builder and number that match.
    builder(batch);
    batch.run(command);
}

}  // namespace

void SendOperators()
{
    try {
        const std::optional<basic::Variant> count =
            db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM OPER WHERE ") + db::FlagChanged(), QStringLiteral("N"));
        // With no changed operator there would be nothing to send, so on OK the live rows are
        // marked first and the builder then finds them.
        if (!count || count->toString().toLong() == 0) {
            if (ui::MsgBox(QStringLiteral("Volete inviare tutti gli operatori?"), ui::mb::OKCancel | ui::mb::Question,
                           QStringLiteral("Attenzione"))
                != ui::mb::OK)
                return;  // nothing sent, no batch begun
            db::Execute(db::MarkLiveRowsToSend(QStringLiteral("OPER")));
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::DebugLine(), QStringLiteral("Command2_Click"), e);
        // A failed count or marking ends here, so no batch starts on rows in an unknown state.
        return;
    }
    Send(commands::Command204, 204);
}

void SendDateTexts() { Send(commands::Command219, 219); }
void SendReceiptTexts() { Send(commands::Command211, 211); }
void SendDescriptiveTexts() { Send(commands::Command229, 229); }
void SendAdvertisingTexts() { Send(commands::Command220, 220); }

}  // namespace talvero::texts
