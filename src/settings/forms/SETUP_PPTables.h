#pragma once

namespace talvero::settings::setup_pp {

// The eight scale-network tabs: tab caption, tick box Check1(check) with its caption, driver
// folder Text1(text) with its picker Command1(picker).
struct NetworkTab {
    const char* tab;
    int check;
    const char* caption;
    int text;
    int picker;
};
inline constexpr NetworkTab kNetworkTabs[8] = {
    {" RX5  ", 3, "RX5", 14, 7},       {"Norva ", 6, "Norva", 17, 10},      {"Jv/Tova Dvo ", 2, "Jv/Tova Dvo", 3, 3},
    {" Jn  ", 5, "Jn", 16, 9},         {"Tova W6-1", 0, "Tova W6-1", 1, 1}, {"Tova W6-2", 4, "Tova W6-2", 15, 8},
    {"Tova ARC", 1, "Tova ARC", 2, 2}, {"Lusmer", 7, "Lusmer", 18, 11},
};

// The driver folders the check looks at, in its order (the W6 lines take no part).
inline constexpr int kCheckedDriverFields[6] = {2, 3, 14, 16, 17, 18};

// The folder pickers: button Command1(button) fills Text1(field); the browser's title.
struct FolderPicker {
    int button;
    int field;
    const char* title;
};
inline constexpr FolderPicker kFolderPickers[13] = {
    {1, 1, "Selezionare il percorso del driver Tova W6-1"},
    {2, 2, "Selezionare il percorso del driver Murvalt"},
    {3, 3, "Selezionare il percorso del driver TransDvo"},
    {4, 11, "Selezionare il percorso di lavoro del client"},
    {5, 12, "Selezionare il percorso del report"},
    {6, 13, "Selezionare il percorso del file di lock"},
    {7, 14, "Selezionare il percorso del file di TransRX5"},
    {8, 15, "Selezionare il percorso del driver Tova W6-2"},
    {9, 16, "Selezionare il percorso del driver Jn"},
    {10, 17, "Selezionare il percorso del driver Norva"},
    {11, 18, "Selezionare il percorso del driver Lusmer"},
    {12, 21, "Selezionare il percorso del driver cartella immagini"},
    {13, 22, "Selezionare il percorso del driver immagini destinazione"},
};

// The preset grid of the tab "Self service", one row per category: Text1 of the minimum, the
// maximum and the presets per page.
inline constexpr int kPresetFields[5][3] = {{28, 29, 36}, {30, 31, 35}, {32, 33, 34}, {42, 41, 37}, {40, 39, 38}};

}  // namespace talvero::settings::setup_pp
