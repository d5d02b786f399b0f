#pragma once
#include "state/Setup.h"
#include "settings/ValueForms.h"

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace talvero::settings {

// Where a key's value lives in the record.
using FieldRef = std::variant<QString Setup::*, int16_t Setup::*, int32_t Setup::*, bool Setup::*, QString* (*)(Setup&),
                              int16_t* (*)(Setup&)>;

// One key of TALVERO.INI, declared once: the load, save and default all come from here.
struct SetupKey {
    const char* section;
    const char* key;
    const char* defaultValue;
    Form form;
    int load;  // place in the load order of LoadSetup
    int save;  // place in the save order of SaveSetup, 0 = not written by it
    FieldRef field;
};

// Every key of the record, in load order.
const std::vector<SetupKey>& SetupKeys();
// The key of that name (names are unique across sections), nullptr when none.
const SetupKey* FindSetupKey(const QString& key);

// The key's text converted by its form into the record (errors 6 and 13 raised).
void StoreKeyText(const SetupKey& key, Setup& record, const QString& text);
// The text field of a text key (any text form), nullptr for a key of another form: for writers
// that store a text exactly as they read it.
QString* KeyTextField(const SetupKey& key, Setup& record);
// The field in the key's save form.
QString KeySaveText(const SetupKey& key, const Setup& record);
// Reads the key from the settings file into the record; when its text cannot be converted the
// key's default is stored instead. True when the file's text was taken.
bool LoadKey(const SetupKey& key, Setup& record);
// Writes the field to the settings file in its save form; WriteIni's result.
bool SaveKey(const SetupKey& key, const Setup& record);
// The same, found by name (the key must exist).
bool SaveKey(const QString& key);
// One save of several keys: a value that cannot stand as one line stops it before the first
// write; a write that fails shows one message naming the file and the reason. True when every
// key was written.
bool SaveKeys(const std::vector<const SetupKey*>& keys);
bool SaveKeys(const QStringList& names);

}  // namespace talvero::settings
