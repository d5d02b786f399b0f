#pragma once
#include <cstdint>

namespace talvero::common {

class ListView;

// Width values of the old list-view column message.
inline constexpr int32_t LVSCW_AUTOSIZE = -1;  // fit the entries
inline constexpr int32_t LVSCW_AUTOSIZE_USEHEADER = -2;  // fit entries and caption; the last column takes the rest

// Switches extended style bits on (enable) or flips them (not enable); true when the style the
// list had before was not 0.
bool SetListViewExStyle(ListView& list, uint32_t style, bool enable);
// Sets the width of one column, counted from 1; nothing happens outside report view or for a
// column that does not exist.
void SetListViewColumnWidth(ListView& list, int32_t column, int32_t width);
// Gives every column the same width value, in order.
void AutoSizeListView(ListView& list, int32_t width);

}  // namespace talvero::common
