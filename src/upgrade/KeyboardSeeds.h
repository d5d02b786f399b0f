#pragma once
#include <QString>
#include <array>

namespace talvero::db::upgrade {

// A seed row of KEYBOARD (code, description, number of keys) or KEYTYPE (code, description,
// function value).
struct KeySeed {
    int code;
    const char* description;
    int value;
};

// The keyboard models; there is no model 1.
inline constexpr std::array<KeySeed, 6> kKeyboardSeeds{{
    {0, "TASTIERA 144 W6", 109},
    {2, "TASTIERA 96 W6", 61},
    {3, "TASTIERA 83 W6", 0},
    {4, "TASTIERA 100 W6", 65},
    {5, "TASTIERA 79 VX", 68},
    {6, "TASTIERA 98 VX", 87},
}};

// The key functions in their insert order; E-CASH comes last although its value lies between
// those of codes 19 and 20.
inline constexpr std::array<KeySeed, 34> kKeyTypeSeeds{{
    {0, "NESSUN VALORE", 0x000},           {1, "TASTO FISSO PLU", 0x600},
    {2, "TASTO OPERATORE", 0x800},         {3, "TASTO TARA", 0xA00},
    {4, "TASTO REPARTO DIRETTO", 0xC00},   {5, "TASTO MAGG./SCONTO 1.", 0x400},
    {6, "TASTO MAGG./SCONTO 2.", 0x401},   {7, "TASTO MAGG./SCONTO 3.", 0x402},
    {8, "TASTO MAGG./SCONTO 4.", 0x403},   {9, "TASTO MAGG./SCONTO 5.", 0x404},
    {10, "TASTO MAGG./SCONTO 6.", 0x405},  {11, "TASTO MAGG./SCONTO 7.", 0x406},
    {12, "TASTO MAGG./SCONTO 8.", 0x407},  {13, "TASTO MAGG./SCONTO 9.", 0x408},
    {14, "TASTO MAGG./SCONTO 10.", 0x409}, {15, "TASTO CHECKOUT", 0x4C0},
    {16, "TASTO COLLECTION", 0x4C1},       {17, "TASTO BASKET", 0x4C2},
    {18, "TASTO II VALUTA", 0x4C3},        {19, "TASTO VENDITA INGROSSO", 0x4C5},
    {20, "TASTO *A* REPARTO", 0x4D0},      {21, "TASTO GRUPPO MERC.", 0x4D1},
    {22, "TASTO II PREZZO", 0x4D2},        {23, "TASTO TESTO DIRETTO 1", 0x4E1},
    {24, "TASTO TESTO DIRETTO 2", 0x4E2},  {25, "TASTO TESTO DIRETTO 3", 0x4E3},
    {26, "TASTO TESTO DIRETTO 4", 0x4E4},  {27, "TASTO TESTO DIRETTO 5", 0x4E5},
    {28, "TASTO TESTO DIRETTO 6", 0x4E6},  {29, "TASTO TESTO DIRETTO 7", 0x4E7},
    {30, "TASTO TESTO DIRETTO 8", 0x4E8},  {31, "TASTO TESTO DIRETTO 9", 0x4E9},
    {32, "TASTO TESTO DIRETTO 10", 0x4EA}, {33, "TASTO E-CASH", 0x4C6},
}};

// "INSERT INTO KEYBOARD (CODICE,DESKEY,NUMKEY) VALUES (0,'TASTIERA 144 W6',109)"
QString KeyboardInsert(const KeySeed& seed);
// "INSERT INTO KEYTYPE (CODICE,DESKEY,FVALUE) VALUES (1,'TASTO FISSO PLU',1536);"
QString KeyTypeInsert(const KeySeed& seed);

}  // namespace talvero::db::upgrade
