#include "masters/codetables/forms/ServiceCodeWindows.h"

#include "masters/codetables/ServiceCodeTables.h"

namespace talvero::service {

using masters::MasterLayout;
using masters::MasterWindow;

namespace {

constexpr const char* kFiftyPlaces = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";

// ALLINEA and EMISSIONE: the code, the description under it, the list, the buttons.
MasterLayout CodeAndDescription(int height)
{
    const int listHeight = height - 1695;
    return {.width = 6720,
            .height = height,
            .captions = {{0, "Codice", 120, 120}, {1, "Descrizione", 120, 480}},
            .fields = {{0, {1200, 90, 600, 285}, "####"}, {1, {1200, 450, 5370, 285}, kFiftyPlaces}},
            .list = {60, 840, 6510, listHeight},
            .buttonsTop = 840 + listHeight + 120};
}

// STATI and LOTTI: a key of three characters of any kind, its width the window's.
MasterLayout StateLike(const char* keyCaption, const char* descriptionCaption, int keyWidth)
{
    return {.width = 7035,
            .height = 5235,
            .captions = {{0, keyCaption, 120, 120}, {1, descriptionCaption, 120, 480}},
            .fields = {{0, {1200, 90, keyWidth, 285}, "&&&"}, {1, {1200, 450, 5685, 285}, kFiftyPlaces}},
            .list = {60, 840, 6825, 3420},
            .buttonsTop = 4380,
            .child = true};
}

}  // namespace

MasterWindow* NewALLINEA(QWidget* parent)
{
    static const MasterLayout layout = CodeAndDescription(5175);
    return new MasterWindow("ALLINEA", AlignmentTable(), layout, parent);
}

MasterWindow* NewEMISSIONE(QWidget* parent)
{
    static const MasterLayout layout = CodeAndDescription(5250);
    return new MasterWindow("EMISSIONE", OutputKindTable(), layout, parent);
}

MasterWindow* NewERRORI(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 9060,
        .height = 4950,
        .captions = {{0, "Codice errore", 60, 120}},
        .fields = {{0, {1080, 90, 600, 285}, "####"}, {kErrorTextField, {1785, 90, 7125, 780}, ""}},
        .list = {60, 960, 8850, 2880},
        .buttonsTop = 3960};
    return new MasterWindow("ERRORI", ErrorTextsTable(), layout, parent);
}

MasterWindow* NewTPREZZO(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 6780,
        .height = 5250,
        .captions = {{0, "Codice", 120, 120}, {2, "Descrizione", 120, 480}, {1, "Calcolo", 120, 840}},
        .fields = {{0, {1200, 90, 600, 285}, "####"},
                   {1, {1200, 450, 5430, 285}, kFiftyPlaces},
                   {2, {1200, 810, 900, 285}, "", 8}},
        .list = {60, 1200, 6570, 3180},
        .buttonsTop = 4500};
    return new MasterWindow("TPREZZO", PriceTypesTable(), layout, parent);
}

MasterWindow* NewTIPOBILA(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 7080,
        .height = 6495,
        .captions = {{0, "Codice", 120, 120}, {1, "Descrizione", 120, 480}},
        .fields = {{0, {1200, 90, 900, 285}, "&&&&&&"}, {1, {1200, 450, 5730, 285}, kFiftyPlaces}},
        .list = {60, 840, 6870, 4620},
        .buttonsTop = 5580};
    return new MasterWindow("TIPOBILA", ScaleTypesTable(), layout, parent);
}

MasterWindow* NewSTATI(QWidget* parent)
{
    static const MasterLayout layout = StateLike("Codice", "Descrizione", 700);
    return new MasterWindow("STATI", StatesTable(), layout, parent);
}

MasterWindow* NewLOTTI(QWidget* parent)
{
    static const MasterLayout layout = StateLike("Codice lotto", "Macellato", 2865);
    return new MasterWindow("LOTTI", LotsTable(), layout, parent);
}

MasterWindow* NewROVING(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 6720,
        .height = 4800,
        .captions = {{1, "Gruppo", 120, 120}, {2, "Descrizione", 120, 480}},
        .fields = {{1, {1200, 90, 420, 285}, "##"}, {2, {1200, 450, 3000, 285}, "&&&&&&&&&&&&&&&&&&&&"}},
        .list = {60, 840, 6510, 3000},
        .buttonsTop = 3960};
    return new MasterWindow("ROVING", GroupsTable(), layout, parent);
}

}  // namespace talvero::service
