#include "platform/registry/Registry.h"

#include "platform/files/ProgramFolder.h"

namespace talvero::registry {

namespace {

// The program folder's exports, looked up anew each time (the folder is fixed only at start).
class ProgramFolderExports final : public SettingsStore {
public:
    std::optional<QString> value(const QString& app, const QString& section, const QString& name) const override
    {
        return RegExportStore(files::ProgramFolder()).value(app, section, name);
    }
};

const SettingsStore* installed = nullptr;

}  // namespace

const SettingsStore& store()
{
    static const ProgramFolderExports exports;
    return installed ? *installed : exports;
}

void setStore(const SettingsStore* replacement) { installed = replacement; }

QString GetSetting(const QString& app, const QString& section, const QString& name, const QString& defaultValue)
{
    return store().value(app, section, name).value_or(defaultValue);
}

}  // namespace talvero::registry
