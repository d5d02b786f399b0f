#pragma once
#include <QString>
#include <cstdint>

// The [MANBIL] and [COMMON] settings of Impvarno.ini and the per-code keys read through the
// caches of ImporterState::Foreign, at most once per file and code.
namespace talvero::importer {

// Loads the settings (defaults for a missing file, section or key), empties the four caches and
// takes the decimal separator. A number out of its range raises (error 6): the file ends before
// its first record.
void InizializzoValori_INI();

// The database department of the other firm's department code d (0 to 99): ConvBanco<nn>,
// default nn, 0 becoming 20. A code out of range raises error 9, a value that is no whole
// number error 13 or 6. Sets CurrentDepartment.
int16_t ConvBancoOf(int d);
// The merchandise group of group code g (0 to 19): ConvGruppo<nn>, default nn. Sets CurrentGroup.
int16_t ConvGruppoOf(int g);
// Description and ingredient lines of database department n (1 to 20, else error 9):
// RigheToDes<nn> (default RigheToDes, or 2 when that is -1), RigheToIng<nn> (RigheToIng, or 0).
int16_t RigheToDesOf(int n);
int16_t RigheToIngOf(int n);

// "07": a code as the keys name it.
QString TwoDigits(int code);

}  // namespace talvero::importer
