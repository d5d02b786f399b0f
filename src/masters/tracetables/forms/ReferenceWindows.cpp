/*
 * Builds the windows of four small reference tables, each from a table spec and a fixed layout
 * handed to the shared MasterWindow. A layout is static, so it is built at the first call and
 * serves later windows of the same kind. The index at the start of an entry ties a caption to its
 * field. In all four the buttons start 120 below the list and 720 above the window's height, so a
 * taller list moves both.
 */
#include "masters/tracetables/forms/ReferenceWindows.h"

#include "masters/tracetables/ReferenceTables.h"

namespace talvero::masters::tracetables {

namespace {

// A mask of n places that take any character.
constexpr const char* kAny50 = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";
// Returns the tail of kAny50: n = 3 starts at place 47 and leaves three "&" before the terminator.
// n must lie between 0 and 50, and the pointer stays valid because it points into a literal.
const char* AnyPlaces(int n) { return kAny50 + 50 - n; }

}  // namespace

MasterWindow* NewTRCISO(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 7800,
        .height = 6000,
        .captions = {{0, "Codice ISO numerico", 120, 120},
                     {1, "Codice ISO alfabetico 1", 120, 480},
                     {2, "Codice ISO alfabetico 2", 120, 840},
                     {3, "Paese", 120, 1200}},
        .fields = {{0, {2400, 90, 600, 285}, "###"},
                   {1, {2400, 450, 450, 285}, AnyPlaces(2)},
                   {2, {2400, 810, 600, 285}, AnyPlaces(3)},
                   {3, {2400, 1170, 4200, 285}, AnyPlaces(27)}},
        .list = {60, 1560, 7620, 3600},
        .buttonsTop = 5280};
    return new MasterWindow("TRCISO", CountriesTable(), layout, parent);
}

// The description box has an index of its own, outside the run 0, 1, 2. It is 900 high and ends at
// 1710, which is why the last field starts at 1770.
MasterWindow* NewVELLAN(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 8400,
        .height = 6900,
        .captions = {{0, "Sigla razza", 120, 120},
                     {1, "Razza", 120, 480},
                     {kBreedDescriptionField, "Descrizione", 120, 840},
                     {2, "% Sfrido", 120, 1800}},
        .fields = {{0, {1500, 90, 600, 285}, AnyPlaces(3)},
                   {1, {1500, 450, 6660, 285}, AnyPlaces(50)},
                   {kBreedDescriptionField, {1500, 810, 6660, 900}, ""},
                   {2, {1500, 1770, 450, 285}, "##"}},
        .list = {60, 2160, 8220, 3900},
        .buttonsTop = 6180};
    return new MasterWindow("VELLAN", BreedsTable(), layout, parent);
}

MasterWindow* NewCATEG(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 7080,
        .height = 5400,
        .captions = {{0, "Codice", 120, 120}, {1, "Descrizione", 120, 480}},
        .fields = {{0, {1320, 90, 300, 285}, AnyPlaces(1)}, {1, {1320, 450, 3300, 285}, AnyPlaces(20)}},
        .list = {60, 840, 6900, 3720},
        .buttonsTop = 4680};
    return new MasterWindow("CATEG", CattleCategoriesTable(), layout, parent);
}

// The tick takes index 2, next after the two fields. It ends at 810 + 285 = 1095, so the list
// starts at 1200 instead of the 840 used in CATEG.
MasterWindow* NewSALESCAT(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 7080,
        .height = 5760,
        .captions = {{0, "Codice", 120, 120}, {1, "Descrizione", 120, 480}},
        .fields = {{0, {1320, 90, 300, 285}, "#"}, {1, {1320, 450, 3300, 285}, AnyPlaces(20)}},
        .list = {60, 1200, 6900, 3720},
        .buttonsTop = 5040,
        .ticks = {{kPrintVatField, "Stampa IVA", {120, 810, 1500, 285}}}};
    return new MasterWindow("SALESCAT", SalesCategoriesTable(), layout, parent);
}

}  // namespace talvero::masters::tracetables
