#pragma once
#include "masters/frame/OptionWord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

// The operator keyboard of a department on a scale: RKEY (model, counts, departments of the
// direct department keys, option word), RKEYDEF (function code per key) and RKEYTAB (type and
// codes per key, as entered).
namespace talvero::keys {

// The kind of a key by its KEYTYPE code: 1 to 4, as the seeded key types name them.
enum class OperatorKeyKind { None, FixedPlu, Operator, Tare, Department };
OperatorKeyKind KindOfKeyType(qint64 keyType);

// The sixteen options of FKEY, captioned as the window's check boxes, option n at bit n.
const std::array<QString, 16>& OperatorOptionCaptions();
const masters::OptionMap& OperatorOptionMap();
QString OptionWordOf(const std::map<QString, bool>& ticked);  // FKEY
std::map<QString, bool> OptionsOf(const QString& fkey);

// KEYTXT: the type's function value plus COD1 in decimal.
QString KeyText(qint64 functionValue, qint64 cod1);
// KEYTXTS: "0000" for COD3 below 1, else the function value plus COD3 in upper-case hex, "0"
// appended up to four characters.
QString ShiftKeyText(qint64 functionValue, qint64 cod3);
// CODDEP: the departments of the direct department keys, four digits each, over 64 "0".
// nullopt for more than sixteen keys or a department above 9999.
std::optional<QString> DepartmentKeys(const QList<qint64>& departments);

// One key as the window enters it.
struct OperatorKey {
    QString department, scale, key;  // Msk1(0), Msk1(1), Msk1(3)
    qint64 keyType = 0;
    std::array<qint64, 4> codes{};  // COD1 .. COD4
};
// FVALUE of a key type, 0 when KEYTYPE has no row of it.
qint64 FunctionValue(qint64 keyType);

// Why an insert is refused before anything is written; empty when the key may be saved.
QString OperatorKeyRefusal(const OperatorKey& key);
// SaveKeyData: the key's RKEYTAB and RKEYDEF rows replaced in one transaction.
bool SaveOperatorKey(const OperatorKey& key);
// SaveData: the RKEY row of department and scale replaced in one transaction; false (old row
// kept) for an empty model, more than sixteen department keys or a refused statement.
bool SaveOperatorKeyboard(const QString& department, const QString& scale, const QString& keyboard,
                          const std::map<QString, bool>& options);
// LoadKeyData: the stored type and codes of a key.
std::optional<OperatorKey> LoadOperatorKey(const QString& department, const QString& scale, const QString& key);
// LoadData: the options of the department and scale's RKEY row (the scale's first row for
// department 0); nullopt when there is no row or its FKEY is blank.
std::optional<std::map<QString, bool>> LoadOperatorOptions(const QString& department, const QString& scale);
// LoadKeyType: KEYBOARD of the scale's first RKEY row, "" when none.
QString LoadKeyType(const QString& scale);

}  // namespace talvero::keys
