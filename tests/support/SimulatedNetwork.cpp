#include "support/SimulatedNetwork.h"

#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "BuildPaths.h"

namespace talvero::test {

namespace {
void link(const QString& target, const QString& at)
{
    QFile::remove(at);
    QFile::link(target, at);
}
}  // namespace

SimulatedNetwork::SimulatedNetwork(const QString& programFolder, const QString& name)
    : path_(QDir(programFolder).filePath(name))
{
    QDir().mkpath(path_);
}

QString SimulatedNetwork::file(const QString& name) const { return QDir(path_).filePath(name); }

SimulatedNetwork& SimulatedNetwork::withLibrary(const QString& driver)
{
    const QString built =
        driver == QStringLiteral("Murvalt") ? QStringLiteral(SCALESIM_MURVALT) : QStringLiteral(SCALESIM_PELNIX);
    link(built, file(QStringLiteral("lib%1.so").arg(driver)));
    return *this;
}

SimulatedNetwork& SimulatedNetwork::withProgram(const QString& driverProgram)
{
    link(QStringLiteral(SCALESIM_PROGRAM), file(driverProgram));
    return *this;
}

SimulatedNetwork& SimulatedNetwork::withConfig(const QStringList& lines)
{
    WriteTextLines(file(QStringLiteral("scalesim.ini")), lines);
    return *this;
}

QString BuiltToolsFolder() { return QFileInfo(QStringLiteral(SCALESIM_PROGRAM)).absolutePath(); }

void WriteTextLines(const QString& path, const QStringList& lines) { files::WriteLines(path, lines); }

QStringList ReadTextLines(const QString& path) { return QFile::exists(path) ? files::ReadLines(path) : QStringList(); }

QStringList TransferLogTexts()
{
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d "));
    QStringList texts;
    for (QString line : ReadTextLines(files::ProgramFile(QStringLiteral("LOG.APP"))))
        texts << line.remove(stamp);
    return texts;
}

void WriteXmlCommand(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    file.write("\xFF\xFE", 2);
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

}  // namespace talvero::test
