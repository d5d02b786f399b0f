#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The association of a lot row of the register with a short code (DTRC): per trace column
// RIGA1..RIGA10 whether it applies to the non-minced and to the minced product, a cell holding
// the lot's row number in two digits when it does and "00" when not. The row number is parsed
// before any statement runs: a blank or non-number raises error 13 and writes nothing.
namespace talvero::masters::tracetables {

inline constexpr int kLotColumns = 10;
using LotTicks = std::array<bool, kLotColumns>;

struct LotAssociation {
    std::optional<QString> shortCode = {};  // CODBR1
    std::optional<QString> description = {};  // DESBR1
    LotTicks normal = {};  // NORMALE
    LotTicks minced = {};  // MACINATO
};

// The register's texts of a row in columns RIGA1..RIGA10 (nullopt for a Null), the general
// register's row first (CODREP 0, CODGM 0), then by department; nullopt when there is no such
// row. `open` leaves out closed rows (STATUS 10 or more).
std::optional<std::array<std::optional<QString>, kLotColumns>> RegisterTexts(const QString& row, bool open);
// The stored association of the lot row; nullopt when there is none.
std::optional<LotAssociation> LoadLotAssociation(const QString& row);
// Replaces the lot row's associations by one (CODREP 0, FLAG 0, the second short code the first
// plus 50, the description in both) in one transaction.
void SaveLotAssociation(const QString& row, const QString& shortCode, const QString& description,
                        const LotTicks& normal, const LotTicks& minced);
// The cells of one kind of tick: the row's two digits for a tick, "00" for none.
QString LotCells(const QString& row, const LotTicks& ticks);

}  // namespace talvero::masters::tracetables
