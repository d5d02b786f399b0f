#pragma once
#include "lots/LotEntry.h"

#include <cstdint>

namespace talvero::lots {

// Lays the column-definition row of the entry's department and group onto the slots: for a
// lot (riga above 0) the titled columns with codes and flags locked to row 0's, the untitled ones
// hidden with their codes and flags cleared; for row 0 itself all thirty slots with their titles
// as editable texts. Without row 0 only F1 is enabled and the slots stay as they are. False when
// the query failed; the database held by another station is raised.
bool LoadColonne(LotEntry& entry, int16_t riga);
// Loads the lot of the serial number (riga and serial not 0), else the live lot of the row, into
// the entry; no such row empties the entry. The lot is shown through the current row 0: its own
// codes, kind flags and PQCCOL are not loaded. False on a failure; the database held by another
// station is raised.
bool LoadData(LotEntry& entry, int16_t riga, int32_t serialNumber);
// Empties the entry: texts, description, weights, waste and totals; no lot in hand (serial 0);
// typed by hand false. The row field, titles, codes and flags stay.
void ClearMask(LotEntry& entry, bool resetShortcode);

}  // namespace talvero::lots
