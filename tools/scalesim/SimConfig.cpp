/*
 * Turns scalesim.ini into a SimConfig, starting from the defaults of the struct and replacing only
 * what the file gives. The refusal lists parsed here are searched later through refusalOf, once
 * for each record or element to be answered.
 */
#include "SimConfig.h"

#include "platform/inifile/SettingsFile.h"

#include <QDir>

namespace talvero::scalesim {

namespace {
QList<Refusal> parseRefusals(const QString& text)
{
    QList<Refusal> list;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // simplified makes any run of blanks a single space. "207 0001000123 1; 206 * 6" gives two
        // refusals; an entry without exactly three words is dropped.
        const QStringList parts = entry.simplified().split(QLatin1Char(' '));
        if (parts.size() == 3)
            list.append({parts[0], parts[1], parts[2]});
    }
    return list;
}
}  // namespace

QString SimConfig::refusalOf(const QList<Refusal>& list, const QString& command, const QString& key) const
{
    // The first match in file order wins, so a narrow key must stand before a wider one. Key
    // "0001" covers "0001000123" too.
    for (const Refusal& r : list) {
        if (r.command.compare(command, Qt::CaseInsensitive) != 0)
            continue;
        if (r.key == QStringLiteral("*") || key.startsWith(r.key))
            return r.error;
    }
    return {};
}

QString SilentScaleIp(int number) { return QStringLiteral("10.0.0.%1").arg(number); }

SimConfig LoadSimConfig(const QString& folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("scalesim.ini"));
    const auto value = [&](const char* section, const char* key) {
        return inifile::readValue(file, QString::fromLatin1(section), QString::fromLatin1(key)).value_or(QString());
    };
    SimConfig config;
    // The default list is dropped only when the key has text. "1,2,3-" gives scales 1 and 2 active
    // and 3 inactive; entries that are not positive numbers are skipped.
    if (const QString scales = value("Rete", "Bilance"); !scales.isEmpty()) {
        config.scales.clear();
        for (QString s : scales.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            s = s.trimmed();
            const bool inactive = s.endsWith(QLatin1Char('-'));
            if (inactive)
                s.chop(1);
            if (const int n = s.toInt(); n > 0)
                config.scales.append({n, !inactive});
        }
    }
    if (const QString deps = value("Rete", "Reparti"); !deps.isEmpty()) {
        config.departments.clear();
        for (const QString& d : deps.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int n = d.trimmed().toInt(); n > 0)
                config.departments.append(n);
    }
    config.code = static_cast<int16_t>(value("Guasti", "Codice").toInt());
    config.noAnswer = value("Guasti", "NessunaRisposta").toInt() != 0;
    config.linkErrorIp = value("Guasti", "ErroreCollegamento");
    config.delayMs = value("Guasti", "Ritardo").toInt();
    // Here 0 has a meaning of its own, an empty answer file, so a missing value must leave the
    // default -1, which means no cut.
    if (const QString cut = value("Guasti", "RispostaTroncata"); !cut.isEmpty())
        config.cutAfter = cut.toInt();
    if (const QString seed = value("Vendite", "Seme"); !seed.isEmpty())
        config.sales.seed = seed.toInt();
    config.sales.equalPacks = value("Vendite", "ConfezioniUguali").toInt() != 0;
    // Has to follow the parsing of Bilance, whose first entry it takes.
    if (!config.scales.isEmpty())
        config.sales.scale = config.scales.first().number;
    config.refusals = parseRefusals(value("Guasti", "Rifiuti"));
    config.xmlRefusals = parseRefusals(value("Guasti", "RifiutiXml"));
    return config;
}

}  // namespace talvero::scalesim
