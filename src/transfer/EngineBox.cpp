/*
 * Answers an engine box through a local BatchUi when Unattended is set, and otherwise through
 * ui::MsgBox with the same arguments.
 */
#include "transfer/EngineBox.h"

#include "platform/ui/BatchUi.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"

namespace talvero::transfer {

int EngineBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    if (mainwin::Unattended) {
        ui::BatchUi batch;
        return batch.MsgBox(text, buttonsAndIcon, title);
    }
    return ui::MsgBox(text, buttonsAndIcon, title);
}

}  // namespace talvero::transfer
