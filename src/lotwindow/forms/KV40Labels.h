#pragma once
#include <functional>

namespace talvero::lotwindow {

// Registers the lot window's labels: the weighing's label after F1, F8's lot label (or the
// closures it offers) and F6's closures, on the PW72 over its serial port and on the program's
// printer through QtLinePrinter. `wait` blocks for the serial printer's pauses (tests give their
// own).
void RegisterLotLabels(std::function<void(int ms)> wait = {});

}  // namespace talvero::lotwindow
