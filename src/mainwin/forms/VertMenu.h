#pragma once
#include <QFrame>
#include <map>
#include <utility>

class QPushButton;
class QToolBox;

namespace talvero::mainwin {

// The vertical menu bar: one page per group of the vertical table, one button per shown item. A
// click raises MenuItemClick with the group and item numbers (both from 1).
class VertMenu final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VertMenu)

public:
    explicit VertMenu(QWidget* parent = nullptr);

    // Enables the items whose handlers are installed.
    void refresh();
    // The parameterless redraw the main window calls after every resize.
    void Refresh() { update(); }

    QToolBox* Groups = nullptr;
    std::map<std::pair<int, int>, QPushButton*> Items;

signals:
    void MenuItemClick(int group, int item);
};

}  // namespace talvero::mainwin
