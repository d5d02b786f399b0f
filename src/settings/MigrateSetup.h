#pragma once

namespace talvero::settings {

// The settings step of the start-up, before the database is opened: while TALVERO.INI lacks
// Migrazione = 1 it moves the older storage (registry values, Rx5Image.ini, 144key.txt,
// SERIAL.CFG, SERIAL.CF2, TALVERO.CFG) into the file once; then it loads the settings and gives
// the fields without a key their start values. A failed migration is reported in a box and
// tried again at the next start; the settings are loaded all the same.
void MigrateSetup();

// The steps of the migration, in their order; each handles its own error and returns false.
bool ReadRegistrySetup();
bool SaveRegistrySetupToIni();
bool MigrateRx5ImageIni();
bool Migrate144Key();
bool MigrateSerialCfg();
bool MigrateSerialCf2();
bool MigrateTalveroCfg();

// The start values of the fields that have no key in TALVERO.INI (network parameters, lire mode,
// the serial link's file names).
void ResetParametriRete();

}  // namespace talvero::settings
