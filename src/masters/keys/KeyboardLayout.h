#pragma once
#include "masters/keys/KeyKinds.h"

#include <QString>
#include <array>
#include <optional>

// The keyboard model of a department on a scale (FISSI1) and what each of its keys does (FISSI2
// with TIPOFUNZIONE), as the keyboard layout window writes them.
namespace talvero::keys {

// FindBil: DESBIL of a scale assigned to the department in BILREP, "" otherwise.
QString FindBil(const QString& department, const QString& scale);

// The six models in the order of the window's buttons.
const std::array<QString, 6>& KeyboardModels();
// TASTIERA of a model: "3 - T100".
QString KeyboardModelText(int index);

// SaveData: the FISSI1 row of department and scale replaced (one row stays). False for a
// department the user may not see, an empty scale, a model outside 0 to 5 or a refused statement.
bool SaveKeyboardModel(const QString& department, const QString& scale, int model);
// LoadData: the model of the first matching row: a first character that is no digit gives 0, a
// digit from 6 to 9 or no row gives nullopt (the selection stays).
std::optional<int> LoadKeyboardModel(const QString& department, const QString& scale);

struct LayoutKey {
    QString department, scale, key;  // Msk1(0) .. Msk1(2)
    FixedKeyKind kind = FixedKeyKind::None;
    // Msk1(3) .. Msk1(9): normal department and PLU, shift department and PLU, operator, tare,
    // department.
    std::array<QString, 7> codes;
};

// Why SaveKey refuses the key (empty key number or a code the kind needs, a department outside
// the user's); empty when it may be saved.
QString LayoutKeyRefusal(const LayoutKey& key);
// DeleteKey then SaveKey in one transaction: the old row stays when the new one is refused.
bool SaveLayoutKey(const LayoutKey& key);
// DeleteKey.
bool DeleteLayoutKey(const QString& department, const QString& scale, const QString& key);
// LoadKey: the stored kind and codes; nullopt when there is no row; a TIPOFUNZIONE of no kind
// gives a key whose kind is nullopt.
struct StoredLayoutKey {
    std::optional<FixedKeyKind> kind;
    std::array<QString, 7> codes;
};
std::optional<StoredLayoutKey> LoadLayoutKey(const QString& department, const QString& scale, const QString& key);

}  // namespace talvero::keys
