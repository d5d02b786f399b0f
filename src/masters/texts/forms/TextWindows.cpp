/*
 * Builds the windows of six small master tables, all of one class. Each factory joins three
 * things: a name, the table description from TextTables and a layout of captions, entry fields,
 * list and button row. No behaviour is added here, so what a window does comes from MasterWindow
 * and its table. Every call returns a new window and hands it the parent; with a null parent
 * nothing here frees it.
 */
#include "masters/texts/forms/TextWindows.h"

#include "masters/texts/TextTables.h"

namespace talvero::texts {

using masters::MasterLayout;
using masters::MasterWindow;

namespace {

// Layout shared by the Company and PROMO windows, which differ only in the caption of the key.
// Both pass a string literal, so the caption text stays valid however long the layout is kept.
MasterLayout TextLayout(const char* keyCaption)
{
    // Caption and field numbers are separate series: caption 1 stands beside field 2, and there is
    // no field 1. The list ends at 840 + 3240 = 4080, just above the buttons at 4200, so a taller
    // list needs buttonsTop and height raised with it.
    return {.width = 7380,
            .height = 5040,
            .captions = {{0, keyCaption, 120, 120}, {1, "Descrizione", 120, 480}},
            .fields = {{0, {1200, 90, 600, 285}, "##"},
                       {2, {1200, 450, 6030, 285}, "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"}},
            .list = {60, 840, 7170, 3240},
            .buttonsTop = 4200};
}

}  // namespace

MasterWindow* NewCompany(QWidget* parent)
{
    // Static, so it is built on the first call only and outlives every window made from it.
    static const MasterLayout layout = TextLayout("Codice");
    return new MasterWindow("Company", CustomerTextsTable(), layout, parent);
}

MasterWindow* NewPROMO(QWidget* parent)
{
    static const MasterLayout layout = TextLayout("Codice Testo");
    return new MasterWindow("PROMO", PromoTextsTable(), layout, parent);
}

namespace {
// Entry masks used by the layouts below. kSixty serves both the label and the advertising
// descriptions, so a change of its length reaches two windows.
constexpr const char* kTwenty = "&&&&&&&&&&&&&&&&&&&&";
constexpr const char* kThirty = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";
constexpr const char* kSixty = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";
}  // namespace

MasterWindow* NewOPERATORI(QWidget* parent)
{
    static const MasterLayout layout{.width = 8175,
                                     .height = 4890,
                                     .captions = {{0, "Codice", 45, 90}, {1, "Descrizione", 45, 405}},
                                     .fields = {{0, {1080, 45, 420, 285}, "##"}, {1, {1080, 360, 2700, 285}, kTwenty}},
                                     .list = {45, 720, 7995, 3240},
                                     .buttonsTop = 4080};
    return new MasterWindow("OPERATORI", OperatorsTable(), layout, parent);
}

MasterWindow* NewDATE(QWidget* parent)
{
    static const MasterLayout layout{.width = 8145,
                                     .height = 5775,
                                     .captions = {{0, "Codice", 45, 90}, {1, "Descrizione", 1890, 90}},
                                     .fields = {{0, {1080, 45, 705, 285}, "##"}, {1, {2835, 45, 3435, 285}, kThirty}},
                                     .list = {0, 675, 7965, 4425},
                                     .buttonsTop = 5175};
    return new MasterWindow("DATE", DateTextsTable(), layout, parent);
}

MasterWindow* NewEtichette(QWidget* parent)
{
    // The two "mm" captions are units and have no field of their own, so the numbers drift apart:
    // caption 4 belongs to field 3 and caption 6 to field 4. Field 2 ends at 990 + 555 = 1545,
    // just before its "mm" at 1620.
    static const MasterLayout layout{.width = 7470,
                                     .height = 4650,
                                     .captions = {{0, "Codice", 45, 45},
                                                  {1, "Descrizione", 45, 360},
                                                  {2, "Larghezza", 45, 675},
                                                  {3, "mm", 1620, 675},
                                                  {4, "Altezza", 1980, 675},
                                                  {5, "mm", 3285, 675},
                                                  {6, "Numero EAN", 3645, 675}},
                                     .fields = {{0, {990, 0, 1185, 285}, "&&&&&&&&&&"},
                                                {1, {990, 315, 6300, 285}, kSixty},
                                                {2, {990, 630, 555, 285}, "###"},
                                                {3, {2610, 630, 555, 285}, "###"},
                                                {4, {4635, 630, 240, 285}, "#"}},
                                     .list = {45, 945, 7245, 3075},
                                     .buttonsTop = 4050};
    return new MasterWindow("Etichette", LabelFormatsTable(), layout, parent);
}

MasterWindow* NewMerchandising(QWidget* parent)
{
    // Fields are numbered from 1 here, so caption 0 stands beside field 1 and caption 1 beside
    // field 2.
    static const MasterLayout layout{.width = 8115,
                                     .height = 3675,
                                     .captions = {{0, "Codice", 45, 90}, {1, "Descrizione", 45, 405}},
                                     .fields = {{1, {1215, 45, 390, 285}, "##"}, {2, {1215, 360, 6450, 285}, kSixty}},
                                     .list = {0, 675, 7935, 2310},
                                     .buttonsTop = 3015};
    return new MasterWindow("Merchandising", AdvertisingTextsTable(), layout, parent);
}

}  // namespace talvero::texts
