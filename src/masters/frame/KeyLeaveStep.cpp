/*
 * Turns a key-leave rule into two flags; a clearing leave with the shown key typed again yields
 * neither.
 */
#include "masters/frame/KeyLeaveStep.h"

namespace talvero::masters {

KeyLeaveStep StepOnKeyLeave(KeyLeave leave, const std::optional<QString>& shown, const QString& typed)
{
    const bool clears = leave == KeyLeave::ClearsAndLooksUp;
    if (clears && shown && *shown == typed)
        return {};
    return {.clear = clears, .lookUp = leave != KeyLeave::LooksNothingUp};
}

}  // namespace talvero::masters
