#pragma once
#include "masters/frame/MasterTableSpec.h"

#include <QString>
#include <optional>

namespace talvero::masters {

// What leaving the key field does: empty the other fields first, look the key up.
struct KeyLeaveStep {
    bool clear = false;
    bool lookUp = false;
};

// The step of the spec's leave for the key typed, `shown` being the key whose row the fields show.
// A leave that empties the window first reloads nothing while the row on display is that key's
// already: what was done to it since stays.
KeyLeaveStep StepOnKeyLeave(KeyLeave leave, const std::optional<QString>& shown, const QString& typed);

}  // namespace talvero::masters
