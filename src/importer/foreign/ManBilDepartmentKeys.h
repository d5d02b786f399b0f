#pragma once
#include <cstdint>

// The [MANBIL] keys of Impvarno.ini that name a department's conversion and its ingredient line
// count, read through the caches of the importer state: each key at most once per file.
namespace talvero::importer {

// Empties the caches and reads the general RigheToIng; run at the start of each file.
void LoadManBilDepartmentKeys();

// The database department of the other firm's department code (0 to 99): ConvBanco<nn>, default
// nn, whose value must be a 16-bit whole number (error 13 otherwise); 0 gives 20. A code outside
// 0 to 99 raises error 9.
int16_t ConvBancoOf(int code);

// The ingredient lines a database department (1 to 20) keeps at the top of its text:
// RigheToIng<nn>, default the general RigheToIng or 0 when that is -1; the nearest whole number
// of its leading number. A department outside 1 to 20 raises error 9.
int16_t RigheToIngOf(int department);

}  // namespace talvero::importer
