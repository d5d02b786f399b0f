#include "platform/registry/Registry.h"

#include "platform/files/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QStringList>

namespace talvero::registry {

namespace {

// The text of an export: UTF-16 with its byte-order mark (registry editor 5), UTF-8 with one, or
// single-byte (REGEDIT4).
QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return files::FromWindows1252(bytes);
}

// A quoted text at `at` with the export's escapes (\\ and \"); `at` moves past its end.
std::optional<QString> quoted(const QString& line, qsizetype& at)
{
    if (at >= line.size() || line.at(at) != u'"')
        return std::nullopt;
    QString text;
    for (++at; at < line.size(); ++at) {
        const QChar c = line.at(at);
        if (c == u'\\' && at + 1 < line.size()) {
            text.append(line.at(++at));
        } else if (c == u'"') {
            ++at;
            return text;
        } else {
            text.append(c);
        }
    }
    return std::nullopt;
}

bool isKeyOf(const QString& header, const QString& app, const QString& section)
{
    const QString suffix = u'\\' + app + u'\\' + section;
    return header.endsWith(suffix, Qt::CaseInsensitive);
}

std::optional<QString> valueInExport(const QString& text, const QString& app, const QString& section,
                                     const QString& name)
{
    bool inKey = false;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inKey = line.endsWith(u']') && isKeyOf(line.mid(1, line.size() - 2), app, section);
            continue;
        }
        if (!inKey)
            continue;
        qsizetype at = 0;
        const std::optional<QString> valueName = quoted(line, at);
        if (!valueName || valueName->compare(name, Qt::CaseInsensitive) != 0)
            continue;
        while (at < line.size() && line.at(at) == u' ')
            ++at;
        if (at >= line.size() || line.at(at) != u'=')
            continue;
        ++at;
        while (at < line.size() && line.at(at) == u' ')
            ++at;
        if (const std::optional<QString> value = quoted(line, at))
            return value;  // only text values: the old settings were all texts
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> RegExportStore::value(const QString& app, const QString& section, const QString& name) const
{
    const QDir dir(folder_);
    for (const QString& entry : dir.entryList({QStringLiteral("*.reg")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(entry));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (std::optional<QString> found = valueInExport(decode(file.readAll()), app, section, name))
            return found;
    }
    return std::nullopt;
}

}  // namespace talvero::registry
