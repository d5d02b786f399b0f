#pragma once
#include <functional>

namespace talvero::lotwindow {

class KV40;

// The lot window's labels, on the PW72 over its serial port and on the program's printer through
// QtLinePrinter. `wait` blocks for the serial printer's pauses (none given: the thread sleeps;
// tests give their own).
//
// The weighing's label after F1.
void PrintWeighingLabel(KV40& window, const std::function<void(int ms)>& wait);
// F8's lot label, or the closures it offers.
void PrintLotLabel(KV40& window, const std::function<void(int ms)>& wait);
// F6's closures.
void CloseLots(KV40& window, const std::function<void(int ms)>& wait);

}  // namespace talvero::lotwindow
