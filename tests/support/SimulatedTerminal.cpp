#include "support/SimulatedTerminal.h"

#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"

#include <QDir>
#include <QFile>
#include "BuildPaths.h"

namespace talvero::test {

SimulatedTerminal::SimulatedTerminal(const QString& folder, Driver driver) : folder_(folder)
{
    const QString library = QDir(folder_).filePath(QStringLiteral("libKD_IO.so"));
    QFile::remove(library);
    QFile::copy(driver == Driver::Whole ? QStringLiteral(SIMULATED_KD_IO) : QStringLiteral(SIMULATED_KD_IO_NO31), library);
    QStringList lines{"[Terminale]", "Presente=1",       "Versione=KD_IO simulato 1.0", "Interfaccia=COM1 9600",
                      "Identita=KV40-000271", "Attive=123", "Bilancia=1", "Rifiuti=", "Autenticazione=700"};
    for (int scale = 1; scale <= 3; ++scale)
        lines << QStringLiteral("[Bilancia%1]").arg(scale) << "Stato=0" << "Unita=1" << "Lordo=1.234" << "Netto=1.234"
              << "Tara=1.234" << "AltaRisoluzione=" << "RispostaTara=TB";
    files::WriteLines(ini(), lines);
}

QString SimulatedTerminal::ini() const { return QDir(folder_).filePath(QStringLiteral("kdsim.ini")); }

SimulatedTerminal& SimulatedTerminal::set(const QString& section, const QString& key, const QString& value)
{
    inifile::writeValue(ini(), section, key, value);
    return *this;
}

QString SimulatedTerminal::value(const QString& section, const QString& key) const
{
    inifile::clearCache();  // the terminal writes the file from its own copy of the reader
    return inifile::readValue(ini(), section, key).value_or(QString());
}

QStringList SimulatedTerminal::calls() const
{
    const QString log = QDir(folder_).filePath(QStringLiteral("kdsim.log"));
    return QFile::exists(log) ? files::ReadLines(log) : QStringList();
}

QStringList SimulatedTerminal::calls(const QString& prefix) const
{
    QStringList matching;
    for (const QString& call : calls())
        if (call.startsWith(prefix))
            matching << call;
    return matching;
}

void SimulatedTerminal::forgetCalls() const { QFile::remove(QDir(folder_).filePath(QStringLiteral("kdsim.log"))); }

}  // namespace talvero::test
