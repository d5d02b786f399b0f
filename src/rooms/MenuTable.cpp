/*
 * Defines the menu bar and the vertical menu as constant tables and keeps their changeable state
 * in one registry: handlers, visibility and enabling by item name, plus one listener. A click on
 * the vertical menu is turned into a handler name and run through the same path as a menu item.
 * Queries combine the design values of the table with run-time overrides and service mode. The
 * setters notify the listener after each change, so the window can read the state again.
 */
#include "rooms/MenuTable.h"

#include "platform/basic/StepRunner.h"
#include "platform/ui/Ui.h"
#include "state/ServiceMode.h"

#include <QHash>

namespace talvero::rooms {

namespace {

// Short names keep the rows of the table below readable. A row that stops after the parent gets
// the defaults of MenuItemDef: a visible, enabled item outside service mode's control.
constexpr MenuKind Sub = MenuKind::Submenu;
constexpr MenuKind Sep = MenuKind::Separator;
constexpr MenuKind Itm = MenuKind::Item;

// name, caption, parent, kind, hidden, disabled, service
const std::vector<MenuItemDef> kMenu = {
    {"mnuArc", "&Archivi", "", Sub},
    {"mnuAna", "A&nagrafiche", "mnuArc", Sub},
    {"mnuAnaBil", "&Bilance", "mnuAna"},
    {"mnuAnaRep", "&Reparti", "mnuAna"},
    {"mnuAnaGrp", "&Gruppi Merceologici", "mnuAna"},
    {"mnuAnaPLU", "&PLU", "mnuAna"},
    {"mnuAnaVen", "P&LU (solo modifica prezzi vendita)", "mnuAna"},
    {"mnuTab", "&Tabelle", "mnuArc", Sub},
    {"mnuTabIVA", "Aliquote IVA", "mnuTab"},
    {"mnuTabCat", "&Categorie di vendita", "mnuTab", Itm, true, true},
    {"mnuTabGrp", "Gruppi a seguire il cliente", "mnuTab"},
    {"mnuTabMrk", "Maggiorazioni e sconti", "mnuTab"},
    {"mnuTabGlm", "Margini Gleam (W6)", "mnuTab"},
    {"mnuTabOpe", "Operatori", "mnuTab"},
    {"mnuTabKey", "Tasti fissi", "mnuTab"},
    {"mnuTabPit", "Tasti pittogrammi", "mnuTab"},
    {"mnuTabTrc", "Tabella dati tracciabilità", "mnuTab"},
    {"mnuTxt", "T&esti", "mnuArc", Sub},
    {"mnuTxtCln", "&Cliente etichetta", "mnuTxt"},
    {"mnuTxtDat", "&Data", "mnuTxt"},
    {"mnuTxtDsc", "&Descrittivi", "mnuTxt"},
    {"mnuTxtPbl", "&Pubblicitari Etichetta", "mnuTxt"},
    {"mnuTxtPro", "&Promozionali", "mnuTxt", Itm, true},
    {"mnuTxtScn", "&Scontrini", "mnuTxt"},
    {"mnuLay", "&Layout editor", "mnuArc", Sub, true},
    {"mnuTrc", "Tracciabilità EAN128", "mnuArc", Sub},
    {"mnuTrcGiu", "Giustificativi", "mnuTrc"},
    {"mnuTrcAna", "Anagrafica Bovina di Vellan", "mnuTrc"},
    {"mnuTrcCat", "Categorie Bovine", "mnuTrc"},
    {"mnuTrcISO", "Tabella ISO 3166 (Codici Paese)", "mnuTrc"},
    {"mnuRap", "&Rapporti", "", Sub},
    {"mnuRapBilArt", "&Articoli", "mnuRap", Itm, true},
    {"mnuRapBilIVA", "Aliquote &IVA", "mnuRap"},
    {"mnuRapCodBrv", "&Codici brevi", "mnuRap"},
    {"mnuRapBilGen", "&PLU", "mnuRap"},
    {"mnuRapBilGrp", "&Gruppi Merceologici", "mnuRap"},
    {"t1a", "", "mnuRap", Sep},
    {"mnuRapBilTrc", "&Lotti tracciabilità", "mnuRap"},
    {"mnuRapCodIdn", "&Marca Auricolare/Codice Breve", "mnuRap", Itm, true},
    {"mnuRapCaSca", "Registro carico/scarico", "mnuRap"},
    {"mnuRapTrcVar", "Anagrafica lotti variati", "mnuRap"},
    {"mnuTrcGiornale", "Giornale di fondo", "mnuRap"},
    {"t1b", "", "mnuRap", Sep},
    {"mnuRapBilOpe", "&Operatori", "mnuRap"},
    {"mnuRapBilOpeFas", "Operatori per &fascia oraria", "mnuRap"},
    {"mnuRapBilRep", "&Reparti", "mnuRap"},
    {"mnuRapBilRepFas", "Reparti per fascia &oraria", "mnuRap"},
    {"mnuRapBilScn", "&Scontrino", "mnuRap"},
    {"mnuRapBilOpeAna", "Scontrini analitico", "mnuRap"},
    {"mnuRapBilOpeRgp", "Scontrini raggruppato", "mnuRap"},
    {"t3", "", "mnuRap", Sep},
    {"mnuRapBilCls", "&Chiusura serale", "mnuRap"},
    {"mnuBilRap", "Ra&pporti da bilancia", "", Sub, true, true},
    {"mnuBilRapRep", "&Reparti", "mnuBilRap"},
    {"mnuTrs", "&Trasmissioni", "", Sub, false, false, true},
    {"mnuTrsInv", "&Invio", "mnuTrs"},
    {"mnuTrsRic", "&Ricezione", "mnuTrs"},
    {"mnuUtl", "&Utilità", "", Sub},
    {"mnuUtlSts", "&Stato del collegamento", "mnuUtl"},
    {"mnuUtlBlk", "&Blocco bilance", "mnuUtl", Itm, false, false, true},
    {"mnuUtlSbl", "&Sblocco bilance", "mnuUtl"},
    {"mnuUtlTim", "&Data e ora", "mnuUtl"},
    {"t0", "", "mnuUtl", Sep},
    {"mnuUtlSrv", "S&ervice", "mnuUtl", Sub},
    {"mnuUtlSrvAbl", "Abilita Ser&vice", "mnuUtlSrv"},
    {"t1", "", "mnuUtlSrv", Sep},
    {"mnuUtlSrvM(0)", "&Personalizzazione procedura - SETUP -", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(1)", "&Allineamento testo", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(2)", "Er&rori", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(3)", "Ou&tput di emissione testo descrittivo", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(4)", "&Tipo di bilancia", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(5)", "Tipo di &prezzo", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(6)", "&Cambio Fase EURO", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlSrvM(7)", "T&est fase EURO", "mnuUtlSrv", Itm, false, false, true},
    {"mnuUtlAllGrp", "&Allineamento Gruppo Merc. / Scontrini", "mnuUtlSrv", Itm, false, false, true},
    {"t2", "", "mnuUtlSrv", Sep},
    {"mnuUtlSrvEnd", "&Fine Service", "mnuUtlSrv"},
    {"mnuUsr", "Ut&enti", "", Itm, true},
    {"mnuEnd", "&Esci", ""},
};

// Group numbers start at 1, so group 1 is the entry at index 0 here.
const std::vector<const char*> kGroups = {"Anagrafiche", "Tabelle", "Testi", "Utilità di servizio"};

// Each pair of group and item must stay unique, because MenuItemClick stops at the first match.
// The handler names are keys of the registry and need no row in the menu table: "vmnuTabTrc"
// exists only here and has its own handler.
const std::vector<VerticalItemDef> kVertical = {
    {1, 1, "Bilance", "mnuAnaBil"},
    {1, 2, "Reparti", "mnuAnaRep"},
    {1, 3, "Gruppi merceologici", "mnuAnaGrp"},
    {1, 4, "PLU", "mnuAnaPLU"},
    {1, 5, "Variazione Prezzo", "mnuAnaVen"},
    {2, 1, "Aliquote IVA", "mnuTabIVA"},
    {2, 2, "Margini Gleam (W6)", "mnuTabGlm"},
    {2, 3, "Operatori", "mnuTabOpe"},
    {2, 4, "Tasti fissi", "mnuTabKey"},
    {2, 5, "Tasti pittogrammi", "mnuTabPit"},
    {2, 6, "Gruppi a seguire il cliente", "mnuTabGrp"},
    // The lot register entry that preselects the department used last.
    {2, 7, "Tabella dati tracciabilità", "vmnuTabTrc"},
    {3, 1, "Testo Cliente Etichetta", "mnuTxtCln"},
    {3, 2, "Testi Data", "mnuTxtDat"},
    {3, 3, "Testi Scontrino", "mnuTxtScn"},
    {3, 4, "Testi Descrittivi", "mnuTxtDsc"},
    // The advertising texts open modeless, without an owner.
    {3, 5, "Testi Pubblicitari Etichetta", "vmnuTxtPbl"},
    {3, 6, nullptr, "mnuTxtPro"},
    // Lock: only in service mode, otherwise a message.
    {4, 1, "Blocco bilance", "vmnuUtlBlk"},
    {4, 2, "Sblocco bilance", "mnuUtlSbl"},
    {4, 3, "Data e ora", "mnuUtlTim"},
    {4, 4, "Stato del collegamento", "mnuUtlSts"},
};

// The run-time side of the menu. The constant tables are not altered; whatever differs from them
// is held here under the item's name.
struct MenuRegistry {
    QHash<QString, MenuHandler> handlers;
    // Holds overrides only: a name without an entry falls back to the hidden value of its table
    // row.
    QHash<QString, bool> visible;
    // Works like the visibility overrides, with the disabled value of the row as the fallback.
    QHash<QString, bool> enabled;
    // There is room for one listener; setting another replaces it.
    std::function<void()> listener;
};
// The registry is created on first use, so a handler can be installed from any source without
// depending on the order in which globals are initialised.
MenuRegistry& registry()
{
    static MenuRegistry r;
    return r;
}

}  // namespace

const std::vector<MenuItemDef>& MenuItems() { return kMenu; }

const MenuItemDef* FindMenuItem(const QString& name)
{
    // Every menu refresh looks up each item by name: an index built once, not a walk of the table.
    static const QHash<QString, const MenuItemDef*> byName = [] {
        // The index stores pointers into the constant table. They stay valid because the table is
        // never resized after it is built.
        QHash<QString, const MenuItemDef*> index;
        for (const auto& item : kMenu) {
            const QString key = QString::fromLatin1(item.name);
            if (!index.contains(key))  // the first of a name, as a walk of the table finds it
                index.insert(key, &item);
        }
        return index;
    }();
    // An unknown name gives nullptr, which callers must test; the vertical variants such as
    // "vmnuUtlBlk" are such names.
    return byName.value(name, nullptr);
}

const std::vector<const char*>& VerticalGroups() { return kGroups; }
const std::vector<VerticalItemDef>& VerticalItems() { return kVertical; }

// Maps the numbers to a handler name; group 2, item 3 runs "mnuTabOpe". The result of RunMenuItem
// is dropped, so an entry without a handler does nothing.
void MenuItemClick(int group, int item)
{
    for (const auto& entry : kVertical)
        if (entry.group == group && entry.item == item) {
            RunMenuItem(QString::fromLatin1(entry.handler));
            return;
        }
}

void InstallMenuHandler(const QString& name, MenuHandler handler)
{
    // A second installation under the same name replaces the first handler.
    registry().handlers.insert(name, std::move(handler));
    NotifyMenuState();
}

MenuHandler menuHandler(const QString& name) { return registry().handlers.value(name); }

// Drops handlers and overrides together, which returns items to their design values. The listener
// stays installed and is told once, after all three tables are empty.
void ClearMenuHandlers()
{
    auto& r = registry();
    r.handlers.clear();
    r.visible.clear();
    r.enabled.clear();
    NotifyMenuState();
}

bool RunMenuItem(const QString& name)
{
    // The handler is held as a copy, so it stays alive while it runs even if it replaces or clears
    // its own entry in the registry.
    const MenuHandler handler = menuHandler(name);
    if (!handler)
        return false;
    // The status of an earlier action is cleared only once a handler is known to exist; a name
    // without one leaves it alone.
    ui::ClearOutcomeStatus();
    // True reports that the handler was started, not that it succeeded, since its errors end in
    // the step runner.
    basic::StepRunner().run(handler);
    return true;
}

void SetMenuItemVisible(const QString& name, bool visible)
{
    // The override wins over the design value from now on, in both directions: true shows an item
    // that the table hides.
    registry().visible.insert(name, visible);
    NotifyMenuState();
}

void SetMenuItemEnabled(const QString& name, bool enabled)
{
    registry().enabled.insert(name, enabled);
    NotifyMenuState();
}

// Looks at the item alone, not at its parents: "mnuBilRapRep" counts as visible although its
// submenu "mnuBilRap" is hidden. A name that is neither in the table nor overridden is not
// visible.
bool MenuItemVisible(const QString& name)
{
    const MenuItemDef* item = FindMenuItem(name);
    return registry().visible.value(name, item && !item->hidden);
}

// Applies the tests in turn: known name, enabled state, service mode, handler. "mnuUtlSrvM(0)"
// needs both service mode and a handler. Parents are not consulted: "mnuTrsInv" with a handler is
// enabled while its submenu "mnuTrs" still waits for service mode.
bool MenuItemEnabled(const QString& name)
{
    const MenuItemDef* item = FindMenuItem(name);
    // An override replaces only the design value. Enabling "mnuTabCat" at run time still leaves it
    // disabled until its handler is installed.
    if (!item || !registry().enabled.value(name, !item->disabled))
        return false;
    if (item->service && !service::ServiceMode)
        return false;
    // Submenus and separators run nothing themselves, so they need no handler.
    return item->kind != MenuKind::Item || registry().handlers.contains(name);
}

// Neither service mode nor the enabled overrides count here, so "vmnuUtlBlk" stays clickable
// outside service mode and its handler can answer with a message.
bool VerticalItemEnabled(const VerticalItemDef& item)
{
    return registry().handlers.contains(QString::fromLatin1(item.handler));
}

// Setting the listener does not call it; the caller does its own first refresh. An empty function
// removes the listener, which is needed before anything it captures is destroyed.
void SetMenuStateListener(std::function<void()> listener) { registry().listener = std::move(listener); }

// The listener runs directly inside the setter that caused the change. It should only read the
// state, because calling a setter from it would notify again and recurse.
void NotifyMenuState()
{
    if (registry().listener)
        registry().listener();
}

void SetServiceMode(bool on)
{
    // Service mode lives outside the registry. Changing the variable directly would skip the
    // notification and leave the service items looking as they did before.
    service::ServiceMode = on;
    NotifyMenuState();
}

}  // namespace talvero::rooms
