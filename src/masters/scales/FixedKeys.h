#pragma once
#include "masters/keys/KeyKinds.h"

#include <QString>
#include <optional>

// What the fixed-key editor reads and writes: the keyboard of a department on a scale (FISSI1)
// and the function of each key (FISSI2, shown with its kind through the view FissiFunzione).
namespace talvero::scales {

// The four kinds the editor assigns, by their description in TipiFunzione; nullopt for another.
std::optional<keys::FixedKeyKind> EditorKeyKind(const QString& description);

// The fields of the editor a store or a delete reads, as their texts stand.
struct FixedKeyFields {
    QString scale, department;  // MaskEdBox1(0), MaskEdBox1(7)
    QString keyboard;  // Combo1
    QString key;  // MaskEdBox1(2)
    QString kind;  // Label10(5), the kind's description
    QString normalDepartment, normalPlu;  // MaskEdBox1(3), MaskEdBox1(4)
    QString shiftDepartment, shiftPlu;  // MaskEdBox1(5), MaskEdBox1(6)
    QString keyDepartment;  // MaskEdBox1(1)
};

// The kind description of a stored key, nullopt when FissiFunzione lists no such key.
std::optional<QString> StoredKeyKind(const QString& scale, const QString& department, const QString& key);

// Inserisci_Codice: the keyboard row when it is missing, then the key's update (keyExists) or
// insert. False after its error box (a kind that is none of the four fails a new key).
bool Inserisci_Codice(const FixedKeyFields& fields, bool keyExists);
// Cancella_Dati: the key's FISSI2 row and its FISSI rows of this department; the keyboard row stays.
void Cancella_Dati(const FixedKeyFields& fields);

// The stored layers of a PLU key and the department of a department key.
struct KeyLayers {
    QString normalDepartment, normalPlu, shiftDepartment, shiftPlu;
};
std::optional<KeyLayers> StoredLayers(const QString& scale, const QString& department, const QString& key);
std::optional<QString> StoredKeyDepartment(const QString& scale, const QString& department, const QString& key);

// Mostra_Descrizione: the column "Descrizione" of the first row, the empty text for none.
QString Mostra_Descrizione(const QString& sql);
// The description of a department the logged-in user may see; empty for any other.
QString KeyDepartmentDescription(const QString& department);
// The first line of a PLU's description.
QString KeyPluDescription(const QString& department, const QString& plu);

}  // namespace talvero::scales
