#include "transfer/AnswerCoverage.h"

#include "platform/files/FileChecks.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QHash>
#include <QStringView>
#include <algorithm>

namespace talvero::transfer {

namespace {

using Counts = QHash<QString, int>;

// The command of every line that writes or deletes, counted.
Counts writesByCommand(const QString& path)
{
    Counts counts;
    if (!files::FileExists(path))
        return counts;
    for (const QString& line : files::ReadLines(path)) {
        const QChar operation = line.size() >= 10 ? line.at(9) : QChar();
        if (operation == QLatin1Char('0') || operation == QLatin1Char('1') || operation == QLatin1Char('8'))
            ++counts[line.mid(1, 5)];
    }
    return counts;
}

// Per command, the answers up to the number sent: more answers of one command (a read of it)
// never stand in for those missing of another.
AnswerCoverage cover(const Counts& sent, const Counts& answered)
{
    AnswerCoverage coverage;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        coverage.sent += it.value();
        coverage.answered += std::min(it.value(), answered.value(it.key()));
    }
    return coverage;
}

QString fileText(const QString& path)
{
    QFile file(path);
    if (!files::FileExists(path) || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xFF\xFE"))
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    return files::FromWindows1252(bytes);
}

bool nameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool nameChar(QChar c) { return nameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); }

// At `at` past the name of a start tag: blanks, mode, = and a quoted write, delete or deleteall.
bool writesOrDeletes(QStringView text, qsizetype at)
{
    const auto blanks = [&] {
        const qsizetype from = at;
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        return at > from;
    };
    const auto word = [&](QLatin1StringView w) {
        if (!text.sliced(at).startsWith(w))
            return false;
        at += w.size();
        return true;
    };
    if (!blanks() || !word(QLatin1StringView("mode")))
        return false;
    blanks();
    if (!word(QLatin1StringView("=")))
        return false;
    blanks();
    if (!word(QLatin1StringView("\"")))
        return false;
    for (const char* mode : {"write\"", "delete\"", "deleteall\""}) {
        if (text.sliced(at).startsWith(QLatin1StringView(mode)))
            return true;
    }
    return false;
}

// The elements written or deleted, counted by name: each "<name mode = "write"" (or delete,
// deleteall), blanks optional around the "=".
Counts elementsWritten(const QString& path)
{
    Counts counts;
    const QString text = fileText(path);
    for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0; open = text.indexOf(QLatin1Char('<'), open + 1)) {
        qsizetype end = open + 1;
        if (end >= text.size() || !nameStart(text.at(end)))
            continue;
        while (end < text.size() && nameChar(text.at(end)))
            ++end;
        if (writesOrDeletes(text, end))
            ++counts[text.mid(open + 1, end - open - 1)];
    }
    return counts;
}

}  // namespace

AnswerCoverage TextAnswerCoverage(const QString& commandFile, const QString& answerFile)
{
    return cover(writesByCommand(commandFile), writesByCommand(answerFile));
}

AnswerCoverage XmlAnswerCoverage(const QString& commandFile, const QString& answerFile)
{
    return cover(elementsWritten(commandFile), elementsWritten(answerFile));
}

}  // namespace talvero::transfer
