#pragma once
#include <cstdint>

namespace talvero::common {

// False for F1..F16 (112..127), Esc (27), Enter (13), the keypad separator (108) and Tab (9):
// keys that do not edit a field. True for every other key code.
bool IsNotFunctionKey(int16_t keyCode);

}  // namespace talvero::common
