#pragma once

namespace talvero::lots {

// Recomputes the CRC-32 checksum (8 hex digits) of every lot row of RTRC (RIGA > 0; with
// onlyOpen only those with STATUS < 10) from its counting traceability columns and the current
// settings, and stores it in CHECKSUM by SERIALNUMBER. Any failure ends the run silently; rows
// already done keep their new checksum.
void UpdateRTRC_Checksum32(bool onlyOpen);

}  // namespace talvero::lots
