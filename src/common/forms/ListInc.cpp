#include "common/forms/ListInc.h"

#include "common/forms/ListView.h"

namespace talvero::common {

bool SetListViewExStyle(ListView& list, uint32_t style, bool enable)
{
    const uint32_t before = list.extendedStyle();
    list.setExtendedStyle(enable ? (before | style) : (before ^ style));
    return before != 0;
}

void SetListViewColumnWidth(ListView& list, int32_t column, int32_t width)
{
    if (list.View() != ListView::lvwReport)
        return;
    if (column < 1 || column > list.columnHeaderCount())
        return;
    const int index = column - 1;
    const bool last = column == list.columnHeaderCount();
    switch (width) {
    case LVSCW_AUTOSIZE: list.setColumnWidth(index, list.fittingWidth(index, false)); break;
    case LVSCW_AUTOSIZE_USEHEADER: {
        int fit = list.fittingWidth(index, true);
        if (last)
            fit = qMax(fit, list.remainingWidth(index));
        list.setColumnWidth(index, fit);
        break;
    }
    default:
        if (width >= 0)  // other negative values are refused, leaving the column as it was
            list.setColumnWidth(index, width);
        break;
    }
}

void AutoSizeListView(ListView& list, int32_t width)
{
    const int count = list.columnHeaderCount();
    for (int column = 1; column <= count; ++column)
        SetListViewColumnWidth(list, column, width);
}

}  // namespace talvero::common
