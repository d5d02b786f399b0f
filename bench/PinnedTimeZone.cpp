// The benchmarks run as the programs do: with the process's time zone pinned at the start.
#include "platform/clock/Clock.h"

namespace {
[[maybe_unused]] const bool pinned = (talvero::clock::PinSystemTimeZone(), true);
}  // namespace
