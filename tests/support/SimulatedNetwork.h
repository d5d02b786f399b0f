#pragma once
#include <QString>
#include <QStringList>

namespace talvero::test {

// A network folder served by the simulated scale network, under a test's program folder.
class SimulatedNetwork final {
public:
    // Makes the folder `name` under `programFolder` (kept when it exists).
    SimulatedNetwork(const QString& programFolder, const QString& name);
    QString path() const { return path_; }
    QString file(const QString& name) const;

    // The built driver library (libMurvalt.so, libPelnix.so) or program under a driver's name
    // (W6TONORVA.EXE, TRSLUS.EXE, TRANSRX5.EXE) linked into the folder.
    SimulatedNetwork& withLibrary(const QString& driver);
    SimulatedNetwork& withProgram(const QString& driverProgram);
    // scalesim.ini of the folder, lines joined with CR LF.
    SimulatedNetwork& withConfig(const QStringList& lines);

private:
    QString path_;
};

// The build folder of talvero-scalesim and the driver libraries.
QString BuiltToolsFolder();

// Files of a test, CR LF lines in Windows-1252.
void WriteTextLines(const QString& path, const QStringList& lines);
QStringList ReadTextLines(const QString& path);
// The lines of LOG.APP in the program folder, each without its date and time (the line breaks
// inside a text make lines of their own).
QStringList TransferLogTexts();
// xmlcmd.xml as the batch writes it: UTF-16LE with a byte-order mark, CR LF lines.
void WriteXmlCommand(const QString& path, const QStringList& lines);

}  // namespace talvero::test
