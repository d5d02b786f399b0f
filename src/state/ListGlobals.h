#pragma once
#include <QString>

class QTreeWidgetItem;

namespace talvero::common {

// The list item and the column header (0-based index) that a list fill added last. Set by every
// fill before use and read by nobody afterwards; a list view that removes the item clears LvItem.
inline QTreeWidgetItem* LvItem = nullptr;
inline int LvColumn = -1;
// The kind of column the last column search of a list window asked the filter prompt for ("STATO"
// for a state column, else empty; owner: AskTrova). The lookup dialog's prompt asks for the same
// kind, so after a search on a state column it offers the state list too.
inline QString TrovaCampo;

inline void ResetListGlobals()
{
    LvItem = nullptr;
    LvColumn = -1;
    TrovaCampo.clear();
}

}  // namespace talvero::common
