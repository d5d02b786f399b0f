#pragma once
#include <QString>
#include <array>

// The user configuration USER_CONF of one scale for one department (record 202), replaced as a
// whole by a save.
namespace talvero::scales {

inline constexpr int kParameters1 = 16;  // Check1(0) ... Check1(15), USRCFG1 positions 1 to 16
inline constexpr int kParameters2 = 14;  // Check2(0) ... Check2(13)

struct UserConfigRecord {
    int usmode = 0;  // Option1: 0 "Vendita assistita", 1 "Modalità Self Service"
    int nsymbol = 0;  // Option2: 25, 50, 100 keys
    int printout = 0;  // Option3: 0 to 6
    QString defrep;  // "Reparto predefinito"
    QString tluprint;  // "Numero di linee"
    std::array<bool, kParameters1> parameters1 = {};
    std::array<bool, kParameters2> parameters2 = {};
    int variant = 0;  // Option4: "Variante 1" to "Variante 4", USRCFG2 positions 13 and 14
};

// The option words of the record.
QString PackUserConfig1(const UserConfigRecord& record);
QString PackUserConfig2(const UserConfigRecord& record);

// Fills the record from the row step by step (unchanged when there is none). A Null column or a
// stored choice beyond its buttons ends the load: the box with the error number and description,
// then false, the fields not yet read keeping what they held.
bool LoadUserConfig(const QString& department, const QString& scale, UserConfigRecord& record);
bool SaveUserConfig(const QString& department, const QString& scale, const UserConfigRecord& record);

}  // namespace talvero::scales
