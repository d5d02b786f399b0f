#pragma once
#include <QString>
#include <optional>

// The fixed keys of a department on a scale (FISSI2) as the fixed-key window writes them.
namespace talvero::keys {

struct FixedKeyRow {
    QString department, scale, key;  // CODREPARTO, CODBILANCIA, COD
    QString normalDepartment, normalPlu, shiftDepartment, shiftPlu;  // CODREP1, CODPLU1, CODREP2, CODPLU2
};

// LoadData: the key's two layers; nullopt when the key has no row. Raises on a failed read.
std::optional<FixedKeyRow> LoadFixedKey(const QString& department, const QString& scale, const QString& key);
// SaveData: the key's row replaced in one transaction (a cleared key with clear), TIPOFUNZIONE
// left to the database default. An empty shift layer is stored as 0. False, with the old row
// kept, for a department the user may not see, an empty department, scale, key or normal layer,
// a value that is no number, or a refused statement.
bool SaveFixedKey(const FixedKeyRow& row, bool clear);

}  // namespace talvero::keys
