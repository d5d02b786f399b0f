#pragma once
#include <QString>
#include <cstdint>

// The settings of the other firm's files in Impvarno.ini and the per-code keys read through the
// caches of ImporterState::Foreign, at most once per file and code.
namespace talvero::importer {

// The loaders of the shared settings: each reads the rows of the key table that name it.
enum class ForeignReader { ManBil = 1, Bz00 = 2 };
// Loads the key table's rows of that loader, in the table's order; a number out of its range
// raises (error 6).
void LoadForeignKeys(ForeignReader reader);

// Loads the settings (defaults for a missing file, section or key), empties the four caches and
// takes the decimal separator. A number out of its range raises (error 6): the file ends before
// its first record.
void InizializzoValori_INI();

// The database department of the other firm's department code d (0 to 99): ConvBanco<nn> of the
// section the last loader named (KeySection), default nn, 0 becoming 20. A code out of range raises error 9, a value that is no whole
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
