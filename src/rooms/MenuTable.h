#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace talvero::rooms {

// The main window's menu bar as one table, in the order of the bar. An item's handler is looked
// up by the item's name; an item whose handler is not installed (its window belongs to another
// subsystem that has not installed it) stays disabled.
enum class MenuKind { Submenu, Item, Separator };
struct MenuItemDef {
    const char* name;  // "mnuTrsInv"; the service array "mnuUtlSrvM(0)" ... "mnuUtlSrvM(7)"
    const char* caption;  // with its "&" key; empty for a separator
    const char* parent;  // "" for the bar itself
    MenuKind kind = MenuKind::Item;
    bool hidden = false;  // at design time
    bool disabled = false;  // at design time, whatever its handler
    bool service = false;  // enabled only in service mode
};
const std::vector<MenuItemDef>& MenuItems();
const MenuItemDef* FindMenuItem(const QString& name);

// The vertical menu bar: four groups, items numbered from 1, each running the handler of a name
// (mostly the menu item it repeats; "vmnu..." for the vertical variants of an item).
struct VerticalItemDef {
    int group;
    int item;
    const char* caption;  // nullptr: dispatched but not shown
    const char* handler;
};
const std::vector<const char*>& VerticalGroups();  // captions, group 1 first
const std::vector<VerticalItemDef>& VerticalItems();
// MenuItemClick: runs the handler of (group, item); numbers the table lacks do nothing.
void MenuItemClick(int group, int item);

// Handlers. Installing one enables its item (a later subsystem installs the handlers of its
// windows at program start); the window refreshes through the change listener.
using MenuHandler = std::function<void()>;
void InstallMenuHandler(const QString& name, MenuHandler handler);
MenuHandler menuHandler(const QString& name);
void ClearMenuHandlers();  // tests
// Runs an item's handler, passing over its errors without a message; false when none is installed.
bool RunMenuItem(const QString& name);

// Run-time changes of the design state (the start-up and the settings dialog change a few).
void SetMenuItemVisible(const QString& name, bool visible);
void SetMenuItemEnabled(const QString& name, bool enabled);
bool MenuItemVisible(const QString& name);
// Enabled: not disabled at design time or by SetMenuItemEnabled, a submenu or an item with its
// handler, and for the service items service mode on.
bool MenuItemEnabled(const QString& name);
// A vertical item is enabled when its handler is installed.
bool VerticalItemEnabled(const VerticalItemDef& item);

// Called after every change of the state above and of service mode (the main window refreshes).
void SetMenuStateListener(std::function<void()> listener);
void NotifyMenuState();

// Service mode: on after the service password, off after "&Fine Service"; the service items follow.
void SetServiceMode(bool on);

}  // namespace talvero::rooms
