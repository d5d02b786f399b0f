#include "transfer/AnswerCoverage.h"

#include "platform/files/FileChecks.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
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

// The elements written or deleted, counted by name.
Counts elementsWritten(const QString& path)
{
    static const QRegularExpression start(QStringLiteral("<([A-Za-z_][A-Za-z0-9_]*)\\s+mode\\s*=\\s*\"(?:write|delete|deleteall)\""));
    Counts counts;
    const QString text = fileText(path);
    for (auto it = start.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured(1)];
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
