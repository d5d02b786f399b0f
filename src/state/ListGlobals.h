#pragma once

class QTreeWidgetItem;

namespace talvero::common {

// The list item and the column header (0-based index) that a list fill added last. Set by every
// fill before use and read by nobody afterwards; a list view that removes the item clears LvItem.
inline QTreeWidgetItem* LvItem = nullptr;
inline int LvColumn = -1;

inline void ResetListGlobals()
{
    LvItem = nullptr;
    LvColumn = -1;
}

}  // namespace talvero::common
