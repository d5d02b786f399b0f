#include "mainwin/WindowSwitches.h"

#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"

namespace talvero::mainwin {

void InstallWindowSwitches()
{
    // BatchJob word -> the menu item whose window it opens.
    static const std::pair<const char*, const char*> windows[] = {
        {"COMPANY", "mnuTxtCln"}, {"GMERCE", "mnuAnaGrp"}, {"IVA", "mnuTabIVA"},      {"MERC", "mnuTxtPbl"},
        {"OPER", "mnuTabOpe"},    {"PICKEY", "mnuTabPit"}, {"PVENDITA", "mnuAnaVen"}, {"REPARTI", "mnuAnaVen"},
        {"PLU", "mnuAnaPLU"},     {"FIXED", "mnuTabKey"}};
    for (const auto& [word, item] : windows)
        rooms::InstallSwitchBody(QString::fromLatin1(word), [item = QString::fromLatin1(item)] { return rooms::RunMenuItem(item); });
}

}  // namespace talvero::mainwin
