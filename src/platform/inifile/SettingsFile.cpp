#include "platform/inifile/SettingsFile.h"

#include "platform/files/NativePath.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSaveFile>

#include <sys/stat.h>

namespace talvero::inifile {

namespace {

QString fromAnsi(const QByteArray& bytes) { return files::FromWindows1252(bytes); }
QByteArray toAnsi(const QString& text) { return files::ToWindows1252(text); }

// Blanks and tabs around names and values do not count; other control characters do.
QByteArray trimBlanks(const QByteArray& raw)
{
    qsizetype start = 0, end = raw.size();
    while (start < end && (raw[start] == ' ' || raw[start] == '\t'))
        ++start;
    while (end > start && (raw[end - 1] == ' ' || raw[end - 1] == '\t'))
        --end;
    return raw.mid(start, end - start);
}

QString foldName(const QByteArray& raw) { return fromAnsi(trimBlanks(raw)).toCaseFolded(); }

// One line of the file as far as the layout goes.
struct Line {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QString name;  // folded section or key name
    QByteArray raw;  // the line's bytes without its line end
    QByteArray eol = "\r\n";  // the line end as found; new lines end CR LF
};

Line classify(const QByteArray& raw)
{
    Line line;
    line.raw = raw;
    const QByteArray t = trimBlanks(raw);
    if (t.startsWith(';'))
        return line;  // a comment, whatever it holds
    if (t.startsWith('[')) {
        const qsizetype close = t.indexOf(']');
        line.kind = Line::Kind::Section;
        line.name = foldName(close < 0 ? t.mid(1) : t.mid(1, close - 1));
        return line;
    }
    const qsizetype eq = t.indexOf('=');
    if (eq >= 0) {
        line.kind = Line::Kind::Key;
        line.name = foldName(t.left(eq));
    }
    return line;
}

// The value of a key line: trimmed, one pair of enclosing double quotes removed.
QString valueOf(const QByteArray& raw)
{
    QByteArray v = trimBlanks(raw.mid(raw.indexOf('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.mid(1, v.size() - 2);
    return fromAnsi(v);
}

// Lines end with CR LF, LF or a CR alone.
QList<Line> splitLines(const QByteArray& bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n' && (next == end || bytes[end] == '\r'))
            ++next;
        lines.append(classify(bytes.mid(start, end - start)));
        lines.back().eol = bytes.mid(end, next - end);
        start = next;
    }
    return lines;
}

// Section -> key -> value, the first occurrence of each kept.
using Parsed = QHash<QString, QHash<QString, QString>>;

Parsed parse(const QList<Line>& lines)
{
    Parsed parsed;
    QHash<QString, QString>* current = nullptr;
    QHash<QString, bool> seenSection;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Section) {
            // A repeated section header opens nothing new: its keys are never read.
            current = seenSection.contains(line.name) ? nullptr : &parsed[line.name];
            seenSection.insert(line.name, true);
        } else if (line.kind == Line::Kind::Key && current && !current->contains(line.name)) {
            current->insert(line.name, valueOf(line.raw));
        }
    }
    return parsed;
}

// Modification time to the nanosecond, size and inode: a file changed behind the cache is seen.
struct Stamp {
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 size = -1;
    qint64 inode = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size, static_cast<qint64>(st.st_ino)};
}

struct CacheEntry {
    Stamp stamp;
    Parsed parsed;
};

QMutex cacheMutex;
QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> entries;
    return entries;
}

QString cacheKey(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

// The file as the Windows functions find it: a settings path made native, its name matched
// without regard to letter case.
QString locate(const QString& file) { return files::ResolveFileNoCase(files::NativePath(file)); }

}  // namespace

std::optional<QString> readValue(const QString& settingsFile, const QString& section, const QString& key)
{
    const QString file = locate(settingsFile);
    const std::optional<Stamp> stamp = stampOf(file);
    if (!stamp)
        return std::nullopt;
    const QString path = cacheKey(file);

    QMutexLocker lock(&cacheMutex);
    auto it = cache().find(path);
    if (it == cache().end() || !(it->stamp == *stamp)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        it = cache().insert(path, {*stamp, parse(splitLines(f.readAll()))});
    }
    const auto sec = it->parsed.constFind(section.trimmed().toCaseFolded());
    if (sec == it->parsed.constEnd())
        return std::nullopt;
    const auto value = sec->constFind(key.trimmed().toCaseFolded());
    if (value == sec->constEnd())
        return std::nullopt;
    return *value;
}

bool fitsOneLine(const QString& text) { return !text.contains(u'\r') && !text.contains(u'\n'); }

bool isSafeKey(const QString& key)
{
    const QString name = key.trimmed();
    return !name.isEmpty() && fitsOneLine(name) && !name.contains(u'=') && !name.contains(u'[')
        && !name.startsWith(u';');
}

bool writeValue(const QString& settingsFile, const QString& section, const QString& key, const QString& value)
{
    // What cannot stand as one line would add keys or sections of its own: nothing is written.
    const QString sectionName = section.trimmed();
    if (sectionName.isEmpty() || !fitsOneLine(sectionName) || sectionName.contains(u']') || !isSafeKey(key)
        || !fitsOneLine(value))
        return false;
    const QString file = locate(settingsFile);
    QByteArray bytes;
    {
        QFile f(file);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return false;
            bytes = f.readAll();
        }
    }
    QList<Line> lines = splitLines(bytes);
    const QString wantSection = section.trimmed().toCaseFolded();
    const QString wantKey = key.trimmed().toCaseFolded();
    const QByteArray keyLine = toAnsi(key.trimmed()) + '=' + toAnsi(value);

    qsizetype sectionAt = -1;
    for (qsizetype i = 0; i < lines.size() && sectionAt < 0; ++i)
        if (lines[i].kind == Line::Kind::Section && lines[i].name == wantSection)
            sectionAt = i;

    if (sectionAt < 0) {
        lines.append(classify('[' + toAnsi(section.trimmed()) + ']'));
        lines.append(classify(keyLine));
    } else {
        qsizetype insertAt = sectionAt + 1;
        bool replaced = false;
        for (qsizetype i = sectionAt + 1; i < lines.size() && lines[i].kind != Line::Kind::Section; ++i) {
            if (lines[i].kind != Line::Kind::Key)
                continue;
            if (lines[i].name == wantKey) {
                const QByteArray eol = lines[i].eol;
                lines[i] = classify(keyLine);
                if (!eol.isEmpty())
                    lines[i].eol = eol;
                replaced = true;
                break;
            }
            insertAt = i + 1;
        }
        if (!replaced)
            lines.insert(insertAt, classify(keyLine));
    }

    // Untouched lines keep their own ends; a last line without one gets CR LF when lines follow.
    QByteArray out;
    out.reserve(bytes.size() + keyLine.size() + section.size() + 8);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i].raw;
        out += (lines[i].eol.isEmpty() && i + 1 < lines.size()) ? QByteArray("\r\n") : lines[i].eol;
    }

    // Without room for the temporary file beside it the file is written in place, as the
    // operating system's writer does.
    QSaveFile save(file);
    save.setDirectWriteFallback(true);
    if (!save.open(QIODevice::WriteOnly) || save.write(out) != out.size() || !save.commit())
        return false;

    QMutexLocker lock(&cacheMutex);
    cache().remove(cacheKey(file));
    return true;
}

QString writeFailureReason(const QString& settingsFile)
{
    const QFileInfo file(locate(settingsFile));
    const QFileInfo folder(file.absolutePath());
    if (file.exists() && !file.isFile())
        return QStringLiteral("al suo posto c'è una cartella o un altro oggetto");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("il file è di sola lettura");
    if (!folder.isDir())
        return QStringLiteral("la cartella non esiste");
    if (!file.exists() && !folder.isWritable())
        return QStringLiteral("la cartella è di sola lettura");
    return QStringLiteral("la scrittura non è riuscita (disco pieno o file in uso?)");
}

void clearCache()
{
    QMutexLocker lock(&cacheMutex);
    cache().clear();
}

}  // namespace talvero::inifile
