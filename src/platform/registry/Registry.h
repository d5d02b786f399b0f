#pragma once
#include <QString>
#include <optional>

namespace talvero::registry {

// The old application settings of the registry: one text value per application, section and
// name, under the current user. Only reading is needed (the settings migration reads them once).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value, or nothing when it does not exist.
    virtual std::optional<QString> value(const QString& app, const QString& section, const QString& name) const = 0;
};

// A registry export (".reg" text, as the registry editor writes it) standing in for the registry:
// the values of the keys "...\<app>\<section>" of every .reg file of a folder, first file by name
// first. Reads the files at every query; a folder without exports has no values.
class RegExportStore final : public SettingsStore {
public:
    explicit RegExportStore(QString folder) : folder_(std::move(folder)) {}
    std::optional<QString> value(const QString& app, const QString& section, const QString& name) const override;

private:
    QString folder_;
};

// The store in use: the registry exports of the program folder, unless another is installed
// (a registry reader, a test double; nullptr restores the default).
const SettingsStore& store();
void setStore(const SettingsStore* replacement);

// One value with a default for a value that does not exist.
QString GetSetting(const QString& app, const QString& section, const QString& name, const QString& defaultValue);

}  // namespace talvero::registry
