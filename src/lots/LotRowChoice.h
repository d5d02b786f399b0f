#pragma once
#include "lots/LotEntry.h"

namespace talvero::lots {

// The row field's change: the column layout of the row in `entry.row` (row 0: the column
// definitions, editable only in service mode, F1 too), the commands it enables, and, unless the
// scanner dialog fills the entry itself, the live lot of that row loaded. An empty row field does
// nothing. False (after the box "E' accaduto un'errore durante la lettura delle informazioni")
// when the layout or the lot could not be read; the database held by another station is raised
// for the caller to tell. Either way the entry is marked `rowUnread`.
bool ChooseRow(LotEntry& entry);
// Before a store on a row that could not be read: its layout and its lot in hand read again,
// what the window shows typed (texts, description, weights) kept. False after the read-error box;
// the database held is raised. Nothing to do on a row that was read.
bool RereadRow(LotEntry& entry);

// The empty register's slots: every column shown without a title, its codes and kind flags
// emptied and locked; F11 and F12 off.
void ResetEmptyRegister(LotEntry& entry);

// The row typed is above MaxShortcode: the row field keeps the focus.
bool RowAboveMaximum(const QString& row);

}  // namespace talvero::lots
