#pragma once

namespace talvero::db::upgrade {

class UpgradeRun;

// The database layer's unspecified error, which a failed "SELECT * FROM SHCODE" may raise.
inline constexpr long kUnspecifiedError = -2147467259;

// Whether a failed read of SHCODE calls for the rebuild: only the unspecified error, and never
// when the engine reports the database busy or locked (another workstation holds the table),
// since a rebuild then would throw away rows that are only out of reach for a moment.
bool ShcodeNeedsRebuild(long error, int engineCode);

// Makes SHCODE anew with its five columns (CODREP, CODPLU, SHCODE, FLAG, GMERCE), carrying over
// the rows that can still be copied. All in one transaction: when the table cannot be dropped or
// made again, SHCODE stays as it was.
void RebuildShcode(UpgradeRun& run);

}  // namespace talvero::db::upgrade
