#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvero::transfer {

// The tick list of the send and receive selection windows: command lines ("00206-Reparti") and
// group headers ("---<REPARTI>---").
struct SelectionList {
    QStringList texts;
    std::vector<bool> ticked;

    explicit SelectionList(QStringList lines) : texts(std::move(lines)), ticked(texts.size(), false) {}
    int size() const { return static_cast<int>(texts.size()); }
    // A header line takes its own tick and gives it to its group, up to the next header (which
    // keeps its own); a command line changes only itself. `tick` is the line's new state.
    void click(int index, bool tick);
    void tickAll(bool tick);
};

bool IsHeaderLine(const QString& text);  // contains "---"
// The command number of a line whose first five characters form a number; -1 otherwise.
int LineCommand(const QString& text);
// Walks the list from the first line to the last, telling `current` each line as it is reached
// (a window moves its cursor), and calls `run` with the number of every ticked command line.
void WalkTickedCommands(const SelectionList& list, const std::function<void(int)>& current,
                        const std::function<void(int command)>& run);

}  // namespace talvero::transfer
