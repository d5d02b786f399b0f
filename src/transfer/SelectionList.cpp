/*
 * Keeps a tick for each text line and runs the commands of the ticked ones. click and tickAll set
 * the ticks that WalkTickedCommands later reads; `texts` and `ticked` share their index, so they
 * must keep the same length.
 */
#include "transfer/SelectionList.h"

#include "platform/basic/Conversions.h"

#include <algorithm>

namespace talvero::transfer {

bool IsHeaderLine(const QString& text) { return text.contains(QLatin1String("---")); }

int LineCommand(const QString& text)
{
    const QString head = text.left(5);
    if (head.isEmpty() || !basic::IsNumeric(basic::Variant(head)))
        return -1;
    // "00206-Reparti" gives 206.
    return static_cast<int>(basic::Val(basic::Variant(head)));
}

void SelectionList::click(int index, bool tick)
{
    if (index < 0 || index >= size())
        return;
    ticked[static_cast<size_t>(index)] = tick;
    if (!IsHeaderLine(texts[index]))
        return;
    for (int i = index + 1; i < size() && !IsHeaderLine(texts[i]); ++i)
        ticked[static_cast<size_t>(i)] = tick;
}

void WalkTickedCommands(const SelectionList& list, const std::function<void(int)>& current,
                        const std::function<void(int command)>& run)
{
    for (int i = 0; i < list.size(); ++i) {
        if (current)
            current(i);
        const int command = LineCommand(list.texts[i]);
        // A header such as "---<REPARTI>---" has command -1, so its own tick runs nothing.
        if (command >= 0 && list.ticked[static_cast<size_t>(i)])
            run(command);
    }
}

void SelectionList::tickAll(bool tick) { std::fill(ticked.begin(), ticked.end(), tick); }

}  // namespace talvero::transfer
