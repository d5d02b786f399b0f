#pragma once
#include <QString>
#include <array>

namespace talvero::lots {

// One of the thirty column slots of the lot window: its text, its two kind flags (packaged
// "Confezionato", minced "Macinato") and its two field codes as typed.
struct LotColumn {
    QString text;
    bool packaged = false;
    bool minced = false;
    QString code;  // CODICE
    QString bcode;  // BCODICE
};

// What the lot window holds of the lot on screen: the columns, the working department and group
// (as their texts), the row field and the P.Q.C. flag.
struct LotEntry {
    std::array<LotColumn, 30> columns;
    QString department;  // RepartoCorrente
    QString group;  // GruppoCorrente
    QString row;  // the row field
    bool pqc = false;  // PQCLot
};

}  // namespace talvero::lots
