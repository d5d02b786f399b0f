/*
 * Turns the importer's command line into a job and its parameters, without starting the job.
 * ResolveOptionsLine replaces an "@file" argument with the first line of that file, or returns the
 * text to log when it cannot. ParseImporterLine takes the flag switches out of a line and then
 * tries the job switches in a fixed order, where the first match wins.
 */
#include "importer/shell/ImporterCommandLine.h"

#include "importer/shell/ImporterFiles.h"
#include "platform/basic/Conversions.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace talvero::importer {

namespace {

const QStringList& fileKindSwitches()
{
    // These are searched for inside the upper-cased line, so a new entry must be in capitals to
    // match.
    static const QStringList switches = {
        QStringLiteral("/LISTA5.ACQ"), QStringLiteral("/LISTA5.DAT"), QStringLiteral("/LISTA2.ACQ"),
        QStringLiteral("/LISTA2.DAT"), QStringLiteral("/BZ00VARP"),   QStringLiteral("/BZ00VATE"),
        QStringLiteral("/VARBIZPDV"),  QStringLiteral("/VARBIZTPDV"), QStringLiteral("/TASTIPLU"),
        QStringLiteral("/MANBIL"),     QStringLiteral("/QKLOTTI"),
    };
    return switches;
}

// Sets a flag switch and takes its blank-joined forms out of the line, in any letter case.
bool takeFlag(QString& line, const QString& word)
{
    if (!line.contains(word, Qt::CaseInsensitive))
        return false;
    // The form with the blank in front goes first, so a flag between two words leaves one blank:
    // "A.DAT /XEL /MANBIL" becomes "A.DAT /MANBIL". The second removal serves a flag at the start
    // of the line.
    line.remove(QLatin1Char(' ') + word, Qt::CaseInsensitive);
    line.remove(word + QLatin1Char(' '), Qt::CaseInsensitive);
    return true;
}

void fileKindWords(ImporterLine& parsed)
{
    const QStringList words = parsed.line.split(QLatin1Char(' '));
    if (words.size() < 2) {
        parsed.job = ImporterJob::BadParameters;
        return;
    }
    parsed.job = ImporterJob::FileKind;
    // The slash tells the switch from the file, and the first word is tested first. "MB.DAT
    // /MANBIL" gives jobSwitch "/MANBIL" and jobFile "MB.DAT"; words after the second are ignored.
    if (words[0].contains(QLatin1Char('/')))
        parsed.jobSwitch = words[0], parsed.jobFile = words[1];
    else if (words[1].contains(QLatin1Char('/')))
        parsed.jobSwitch = words[1], parsed.jobFile = words[0];
}

void vdLottiWords(ImporterLine& parsed)
{
    // The added 0 supplies a second word when the switch stands alone, so "/VDLOTTI" gives point
    // of sale "000". With "/VDLOTTI 7" it is only an unused third word.
    const QStringList words = (parsed.line + QStringLiteral(" 0")).split(QLatin1Char(' '));
    parsed.job = ImporterJob::VdLotti;
    parsed.jobSwitch = words[0];
    const double pdv = basic::Val(basic::Variant(words.value(1)));
    const QString digits = pdv == qint64(pdv) ? QString::number(qint64(pdv)) : QString::number(pdv);
    // Three zeros in front and the last three characters kept: 7 becomes "0007" and then "007",
    // while 1234 is cut to "234".
    parsed.jobFile = (QStringLiteral("000") + digits).right(3);
}

}  // namespace

ImporterLine ParseImporterLine(const QString& commandLine)
{
    ImporterLine parsed;
    parsed.line = commandLine;
    // A function rather than a stored copy, because takeFlag shortens the line between the tests.
    const auto upper = [&] { return parsed.line.toUpper(); };
    if (parsed.line.trimmed().isEmpty())
        return parsed;
    if (upper() == QLatin1String("/SQL")) {
        parsed.job = ImporterJob::Sql;
        return parsed;
    }
    if (upper().contains(QLatin1String("/SQL+"))) {
        parsed.job = ImporterJob::SqlPlus;
        return parsed;
    }
    // The flags must go before the whole-line comparisons below: "/EXPORTTRC /EURO" is reduced to
    // "/EXPORTTRC" and only then matches.
    parsed.xelFormat = takeFlag(parsed.line, QStringLiteral("/XEL"));
    parsed.euroPrices = takeFlag(parsed.line, QStringLiteral("/EURO"));
    if (upper() == QLatin1String("/IMPTRCCORLI"))
        parsed.job = ImporterJob::CorlinaReload;
    else if (std::any_of(fileKindSwitches().begin(), fileKindSwitches().end(),
                         [&](const QString& s) { return upper().contains(s); }))
        fileKindWords(parsed);
    else if (upper().contains(QLatin1String("/VDLOTTI")))
        vdLottiWords(parsed);
    else if (upper() == QLatin1String("/EXPORTTRC"))
        parsed.job = ImporterJob::ExportTrc;
    else
        parsed.job = ImporterJob::FileName;
    return parsed;
}

OptionsLine ResolveOptionsLine(const QString& commandLine)
{
    if (!commandLine.startsWith(QLatin1Char('@')))
        return {commandLine, {}};
    const QString name = commandLine.mid(1);
    QFile file(InputFile(name));
    if (!CanOpenFile(name) || !file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Errore: @") + name + QStringLiteral(" file non trovato")};
    // Empty when the file holds nothing or the read fails; an empty line in the file still brings
    // its line end and is caught by the blank test further down.
    const QByteArray head = file.readLine();
    if (head.isEmpty())
        return {{}, QStringLiteral("Errore: @") + name + QStringLiteral(" impossibile leggere opzioni da file")};
    const QString line = files::FromWindows1252(head);
    // readLine() keeps the line end, so the text is cut at the first CR or LF.
    qsizetype end = 0;
    while (end < line.size() && line[end] != QLatin1Char('\r') && line[end] != QLatin1Char('\n'))
        ++end;
    // A blank first line names no job either: the run, unattended, must not become the window.
    if (line.left(end).trimmed().isEmpty())
        return {{}, QStringLiteral("Errore: @") + name + QStringLiteral(" impossibile leggere opzioni da file")};
    return {line.left(end), {}};
}

}  // namespace talvero::importer
