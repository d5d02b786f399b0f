#include "mainwin/forms/WINMAIN.h"

#include "common/forms/Twips.h"
#include "mainwin/forms/VertMenu.h"
#include "mainwin/ProgramEnd.h"
#include "platform/ui/forms/QtUi.h"
#include "rooms/MenuTable.h"
#include "settings/dialogs/TraceMenu.h"
#include "state/WinMainCaption.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QScreen>
#include <QStatusBar>

namespace talvero::mainwin {

namespace {
constexpr int kMenuWidth = 190;
constexpr int kStatusBarHeight = common::Twips(285);

ui::QtUi* dialogUi() { return dynamic_cast<ui::QtUi*>(&ui::ui()); }
}  // namespace

WINMAIN::WINMAIN(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WINMAIN"));
    setWindowTitle(WinMainCaption);
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    buildMenuBar();
    VerticalMenu1 = new VertMenu(centre);
    VerticalMenu1->setFixedWidth(kMenuWidth);
    connect(VerticalMenu1, &VertMenu::MenuItemClick, this, [](int group, int item) { rooms::MenuItemClick(group, item); });
    Image1 = new QLabel(centre);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setText(QStringLiteral("TALVERO"));
    Image1->setStyleSheet(
        QStringLiteral("QLabel { background: #1f4e79; color: white; font-size: 48pt; font-weight: bold; }"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setFixedHeight(kStatusBarHeight + 4);
    for (int i = 0; i < 4; ++i) {
        Panels[i] = new QLabel(StatusBar1);
        StatusBar1->addWidget(Panels[i], i == 0 ? 2 : 1);
    }
    setStatusBar(StatusBar1);
    if (auto* dialogs = dialogUi())
        dialogs->setStatusSink([this](int panel, const QString& text) { setPanelText(panel, text); });
    rooms::SetMenuStateListener([this] { refreshMenus(); });
    settings::SetTraceMenuEnabled = [](bool enabled) { rooms::SetMenuItemEnabled(QStringLiteral("mnuTrc"), enabled); };
    // A shutdown or log-off closes without the question.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {
        int16_t cancel = 0;
        Form_QueryUnload(cancel, 2);
    });
    // The screen's free area from the start: a switch run never shows the window, and the windows
    // it owns centre on it.
    fillScreen();
}

void WINMAIN::fillScreen()
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    setGeometry(shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768));
}

WINMAIN::~WINMAIN()
{
    rooms::SetMenuStateListener({});
    if (auto* dialogs = dialogUi())
        dialogs->setStatusSink({});
    settings::SetTraceMenuEnabled = {};
}

void WINMAIN::buildMenuBar()
{
    std::map<QString, QMenu*> menus;
    for (const auto& item : rooms::MenuItems()) {
        const QString name = QString::fromLatin1(item.name);
        const QString caption = QString::fromUtf8(item.caption);
        QMenu* parentMenu = *item.parent ? menus[QString::fromLatin1(item.parent)] : nullptr;
        QAction* action = nullptr;
        if (item.kind == rooms::MenuKind::Submenu) {
            auto* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menus[name] = menu;
            action = menu->menuAction();
        } else if (item.kind == rooms::MenuKind::Separator) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
            connect(action, &QAction::triggered, this, [name] { rooms::RunMenuItem(name); });
        }
        action->setObjectName(name);
        Menu[name] = action;
    }
    refreshMenus();
}

void WINMAIN::refreshMenus()
{
    for (const auto& [name, action] : Menu) {
        action->setVisible(rooms::MenuItemVisible(name));
        if (!action->isSeparator())
            action->setEnabled(rooms::MenuItemEnabled(name));
    }
    if (VerticalMenu1)
        VerticalMenu1->refresh();
}

void WINMAIN::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 4)
        Panels[panel - 1]->setText(text);
}

void WINMAIN::Form_Resize()
{
    const QSize inner = centralWidget()->size();
    // A negative size (a minimised window) leaves the controls as they were.
    const int menuHeight = inner.height() - common::Twips(300);
    if (menuHeight >= 0)
        VerticalMenu1->setGeometry(0, 0, VerticalMenu1->width(), menuHeight);
    const int imageWidth = inner.width() - VerticalMenu1->width();
    if (imageWidth >= 0 && inner.height() >= 0)
        Image1->setGeometry(VerticalMenu1->width(), 0, imageWidth, inner.height());
    update();
}

void WINMAIN::ShowMaximised()
{
    fillScreen();
    showMaximized();
}

void WINMAIN::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void WINMAIN::closeEvent(QCloseEvent* event)
{
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 0);
    if (!cancel)
        Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

}  // namespace talvero::mainwin
