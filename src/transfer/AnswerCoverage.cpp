#include "transfer/AnswerCoverage.h"

#include "platform/files/FileChecks.h"
#include "platform/files/TextFile.h"
#include "records/AnswerKeys.h"

#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QStringView>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace talvero::transfer {

namespace {

using Counts = QHash<QString, int>;

// The record of every line that writes or deletes, counted: a command whose records carry a key
// back (from column 17) by its department, scale and key, so that an answer covers only the
// record it names; any other by its command alone.
Counts writesByRecord(const QString& path)
{
    Counts counts;
    if (!files::FileExists(path))
        return counts;
    // A few commands over many lines: their key widths looked up once each.
    QHash<QString, int> keyWidths;
    files::ForEachLine(path, [&](QStringView line) {
        const QChar operation = line.size() >= 10 ? line.at(9) : QChar();
        if (operation != QLatin1Char('0') && operation != QLatin1Char('1') && operation != QLatin1Char('8'))
            return;
        const QString command = line.sliced(1, 5).toString();
        auto width = keyWidths.constFind(command);
        if (width == keyWidths.cend())
            width = keyWidths.insert(command, records::AnswerKeyWidth(command.toInt()));
        if (*width == 0) {
            ++counts[command];
            return;
        }
        ++counts[command + line.mid(10, 6 + *width).toString()];
    });
    return counts;
}

// Per record (or command), the answers up to the number sent: more answers of one record (a read
// of its command, an answer repeated) never stand in for those missing of another.
AnswerCoverage cover(const Counts& sent, const Counts& answered)
{
    AnswerCoverage coverage;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        coverage.sent += it.value();
        coverage.answered += std::min(it.value(), answered.value(it.key()));
    }
    return coverage;
}

bool nameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool nameChar(QChar c) { return nameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); }

// The command file's UTF-16 text, read in place.
struct Utf16Text {
    QStringView text;
    qsizetype size() const { return text.size(); }
    QChar at(qsizetype i) const { return text.at(i); }
    // Searched as bytes, where the library looks for the first one at its speed; a match must
    // start on a character. The word's bytes are those of a little-endian machine.
    qsizetype find(qsizetype from) const
    {
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the word's bytes are written little-endian");
        static constexpr std::string_view kMode("m\0o\0d\0e\0", 8);
        const std::string_view bytes(reinterpret_cast<const char*>(text.utf16()), size_t(text.size()) * 2);
        for (size_t at = bytes.find(kMode, size_t(from) * 2); at != std::string_view::npos; at = bytes.find(kMode, at + 1))
            if (at % 2 == 0)
                return qsizetype(at / 2);
        return -1;
    }
    QString name(qsizetype from, qsizetype size) const { return text.sliced(from, size).toString(); }
};

// The answer's Windows-1252 bytes, read without decoding: the names, the marks and the blanks the
// scan looks for are all Latin-1, and the bytes 0x80 to 0x9F stand for characters that are none
// of them (no blank among them), so they read here as a character that matches nothing.
struct CodePageText {
    QByteArrayView bytes;
    qsizetype size() const { return bytes.size(); }
    QChar at(qsizetype i) const
    {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        return byte >= 0x80 && byte < 0xA0 ? QChar(QChar::ReplacementCharacter) : QChar::fromLatin1(char(byte));
    }
    qsizetype find(qsizetype from) const
    {
        const size_t at = std::string_view(bytes.data(), size_t(bytes.size())).find("mode", size_t(from));
        return at == std::string_view::npos ? -1 : qsizetype(at);
    }
    QString name(qsizetype from, qsizetype size) const { return QString::fromLatin1(bytes.sliced(from, size)); }
};

// At `at` past the name of a start tag: blanks, mode, = and a quoted write, delete or deleteall.
template <typename Text>
bool writesOrDeletes(const Text& text, qsizetype at)
{
    const auto blanks = [&] {
        const qsizetype from = at;
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        return at > from;
    };
    const auto startsWith = [&](const char* w) {
        qsizetype i = at;
        for (; *w; ++w, ++i) {
            if (i >= text.size() || text.at(i) != QLatin1Char(*w))
                return false;
        }
        return true;
    };
    const auto word = [&](const char* w) {
        if (!startsWith(w))
            return false;
        at += qsizetype(qstrlen(w));
        return true;
    };
    if (!blanks() || !word("mode"))
        return false;
    blanks();
    if (!word("="))
        return false;
    blanks();
    if (!word("\""))
        return false;
    return startsWith("write\"") || startsWith("delete\"") || startsWith("deleteall\"");
}

// The elements written or deleted, counted by name: each "<name mode = "write"" (or delete,
// deleteall), blanks optional around the "=". Found from each "mode" back to its tag's "<": the
// word is rarer than the "<" of every tag, and the search skips most of the text between.
template <typename Text>
Counts elementsWritten(const Text& text)
{
    Counts counts;
    for (qsizetype at = text.find(0); at >= 0; at = text.find(at + 4)) {
        qsizetype nameEnd = at;
        while (nameEnd > 0 && text.at(nameEnd - 1).isSpace())
            --nameEnd;
        qsizetype nameStartsAt = nameEnd;
        while (nameStartsAt > 0 && nameChar(text.at(nameStartsAt - 1)))
            --nameStartsAt;
        if (nameEnd == at || nameStartsAt == 0 || text.at(nameStartsAt - 1) != QLatin1Char('<')
            || !nameStart(text.at(nameStartsAt)) || !writesOrDeletes(text, nameEnd))
            continue;
        ++counts[text.name(nameStartsAt, nameEnd - nameStartsAt)];
    }
    return counts;
}

// A file's elements: UTF-16 with its mark, else Windows-1252; a missing file holds none.
Counts elementsWritten(const QString& path)
{
    QFile file(path);
    if (!files::FileExists(path) || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xFF\xFE"))
        return elementsWritten(
            Utf16Text{QStringView(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)});
    return elementsWritten(CodePageText{bytes});
}

}  // namespace

AnswerCoverage TextAnswerCoverage(const QString& commandFile, const QString& answerFile)
{
    return cover(writesByRecord(commandFile), writesByRecord(answerFile));
}

AnswerCoverage XmlAnswerCoverage(const QString& commandFile, const QString& answerFile)
{
    return cover(elementsWritten(commandFile), elementsWritten(answerFile));
}

}  // namespace talvero::transfer
