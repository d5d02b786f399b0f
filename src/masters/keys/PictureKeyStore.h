#pragma once
#include "db/Recordset.h"

#include <QString>
#include <optional>

// The picture keys of a department and scale (PKEY) as the picture-key window reads and writes
// them, without the window.
namespace talvero::keys {

// The window's fields, as their texts stand.
struct PictureKeyFields {
    QString department, scale, category, key, plu;
};

// The touch-screen attributes of a key (the image editor's and the window's controls).
struct KeyPicture {
    QString imageName;
    int16_t disabled = 0, pluText = 0;
    QString text;
    int16_t shelf = 0;
};

// The category a load, save or delete addresses: the field's value while RX5Image is on, 0
// while it is off (then every key is a key of the scale keyboard).
qint64 AddressedCategory(const QString& categoryField);

// LoadData: the key's row whatever its FLAG; nullopt when there is none. Raises on a failed read.
std::optional<db::Recordset> LoadPictureKey(const PictureKeyFields& fields);
// SaveData steps 2 and 3: the key's row replaced (in one transaction) by one with FLAG 1; false
// for a department the user may not see, an empty or unparsable key number or article, or a
// refused statement (the old row then stays).
bool SavePictureKey(const PictureKeyFields& fields);
// SavePict: the touch-screen columns of the key's row, PFLAG 1. False when the statement failed.
bool SavePict(const PictureKeyFields& fields, const KeyPicture& picture);
// DeleteData: FLAG 2 on the key's row; false for a department the user may not see, for no
// such row or a failed statement.
bool DeletePictureKey(const PictureKeyFields& fields);
// After the image editor: its deletions (PFLAG 2) become deletions towards the scales.
void MarkEditorDeletions();

// LoadPict: the touch-screen attributes of the row of department, scale, article and key
// number; nullopt when there is no row. Raises on a failed read.
std::optional<KeyPicture> LoadKeyPicture(const QString& department, const QString& scale, const QString& plu,
                                         const QString& key);

// ExtFileName: the part of the path after its last backslash (or slash), the whole text when it
// holds none.
QString ExtFileName(const QString& path);

// The picture folder's file of a bare picture name (Immagini_Destinazione, native).
QString KeyPicturePath(const QString& name);
// Copies the chosen picture into the picture folder under its bare name, replacing a file of that
// name; gives the name. False in `copied` when the name is not empty and the file is not there
// afterwards.
QString CopyKeyPicture(const QString& chosenPath, bool& copied);

}  // namespace talvero::keys
