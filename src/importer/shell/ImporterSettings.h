#pragma once

namespace talvero::importer {

// The settings readers of the importer, each run at the start of the imports that need it, so a
// change of Impvarno.ini or TALVERO.INI counts from the next import on. They fill the settings of
// ImporterState; a missing file or key gives the defaults; none reports anything.

// [4PLU] IgnoraRec05 and the SNRec05 mask of the kind-05 label records.
void InizializzoValori4PLU_INI();
// [VDLOTTI]: the 14 lot columns and the five fixed texts ("@NULL" removed).
void InizializzoValoriVDLOTTI_INI();
// [TALVERO] TALVERO_INI and the main program's lot settings from that folder's TALVERO.INI, into
// settings::setup() (the fields the main program loads them into).
void InizializzoValoriQKLOTTI_INI();

}  // namespace talvero::importer
