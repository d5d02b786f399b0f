#pragma once
#include "mainwin/forms/VertMenu.h"

#include <QMainWindow>
#include <QString>
#include <map>

class QAction;
class QLabel;
class QStatusBar;

namespace talvero::mainwin {

// The main window: its caption, the menu bar of the menu table, the vertical menu bar at the left, the picture to its right and
// the status bar with four panels that receive the program's status texts. Closing it asks
// first (Form_QueryUnload, Form_Unload).
class WINMAIN final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WINMAIN)

public:
    explicit WINMAIN(QWidget* parent = nullptr);
    ~WINMAIN() override;

    void Form_Resize();
    // Shown maximised, with the screen's size already its own: where no window manager maximises
    // it, the window still covers the screen instead of opening at Qt's smallest size.
    void ShowMaximised();
    void setPanelText(int panel, const QString& text);  // 1 = first panel
    // Shows, hides, enables and disables the menu items as the menu table's state says.
    void refreshMenus();

    // The menu bar's items by name (a submenu by its menu's action).
    std::map<QString, QAction*> Menu;
    VertMenu* VerticalMenu1 = nullptr;
    QLabel* Image1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panels[4] = {};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenuBar();
    void fillScreen();  // the screen's free area
};

}  // namespace talvero::mainwin
