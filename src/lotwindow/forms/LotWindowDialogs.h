#pragma once

namespace talvero::lotwindow {

// Registers every dialog the lot window opens by name (each of sub::Names()): the labels and
// closures, the scanner, the weighing on the terminal and the special operations.
void InstallLotWindowDialogs();

}  // namespace talvero::lotwindow
