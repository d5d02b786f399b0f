// Stand-in for the settings-file access until the shared reader is merged: enough of ReadIni and
// WriteIni for these tests (sections and keys without regard to case, quoted values unquoted).
#include "common/IniAccess.h"

#include <QFile>
#include <QStringList>

namespace talvero::common {

namespace {

QStringList readLines(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isSection(const QString& line, const QString& section)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.endsWith(u']') && t.mid(1, t.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
}

bool isKey(const QString& line, const QString& key)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString CutAtControlChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() <= 12)
            return text.left(i);
    return text;
}

QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    bool in = false;
    for (const QString& line : readLines(file)) {
        if (line.trimmed().startsWith(u'[')) {
            in = isSection(line, section);
            continue;
        }
        if (in && isKey(line, key)) {
            QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
            if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
                v = v.mid(1, v.size() - 2);
            return v.isEmpty() ? defaultValue : CutAtControlChar(v);
        }
    }
    return defaultValue;
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file)
{
    const QString stored = value.trimmed().isEmpty() ? QStringLiteral("\"\"") : value;
    QStringList lines = readLines(file);
    qsizetype sectionAt = -1, insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(u'[')) {
            if (sectionAt >= 0 && insertAt < 0)
                insertAt = i;
            if (isSection(lines[i], section) && sectionAt < 0)
                sectionAt = i;
            continue;
        }
        if (sectionAt >= 0 && insertAt < 0 && isKey(lines[i], key)) {
            lines[i] = key + u'=' + stored;
            insertAt = -2;
            break;
        }
    }
    if (insertAt != -2) {
        if (sectionAt < 0) {
            lines << u'[' + section + u']';
            insertAt = lines.size();
        } else if (insertAt < 0) {
            insertAt = lines.size();
        }
        lines.insert(insertAt, key + u'=' + stored);
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return true;
}

}  // namespace talvero::common
