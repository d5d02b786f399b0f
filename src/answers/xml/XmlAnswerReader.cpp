#include "answers/xml/XmlAnswerReader.h"

#include "answers/AnswerTransactions.h"
#include "answers/sales/SalesFields.h"
#include "answers/xml/XmlReaderState.h"
#include "common/TransferLogs.h"
#include "db/StepBatch.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileChecks.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "common/ErrorBox.h"

#include <QFile>
#include <QtAlgorithms>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace talvero::answers {

namespace xml {

double ReadsAs(const QString& value)
{
    // Most values are a few ASCII digits: their number is added up here, exactly as the
    // conversion below gives it up to fifteen digits.
    const QStringView digits = QStringView(value).trimmed();
    const bool negative = !digits.isEmpty() && digits[0] == u'-';
    qsizetype at = !digits.isEmpty() && (negative || digits[0] == u'+') ? 1 : 0;
    const qsizetype first = at;
    int64_t whole = 0;
    while (at < digits.size() && at - first < 15 && digits[at] >= u'0' && digits[at] <= u'9')
        whole = whole * 10 + (digits[at++].unicode() - u'0');
    if (at > first && (at == digits.size() || (digits[at] != u'.' && !digits[at].isDigit())))
        return negative ? -double(whole) : double(whole);
    const QString t = value.trimmed();
    qsizetype n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    while (n < t.size() && (t[n].isDigit() || t[n] == QLatin1Char('.')))
        ++n;
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? v : 0;
}

void WriteLogLine(XmlReaderState& s)
{
    if (ReadsAs(s.errorNumber) > 0)
        s.logText += QStringLiteral(" ERRORE ") + s.errorNumber + QLatin1Char(' ') + s.errorInfo;
    common::WriteAnswerLog(s.logText);
}

void StoreRow(XmlReaderState& s, const std::function<void()>& store)
{
    if (s.rows)
        s.rows->step(store);
    else
        store();
}

}  // namespace xml

namespace {

using namespace xml;

// A start tag's own actions and then those of every start tag of its element ("<name"): a start
// tag without attributes finds both under its one key.
bool isOpeningKey(const QString& key) { return key.size() >= 2 && key[0] == u'<' && key[1] != u'/' && !key.endsWith(u'>'); }

const TagTable& vocabulary()
{
    static const TagTable table = [] {
        TagTable t;
        AddValueTags(t);
        AddAcknowledgementTags(t);
        AddArticleTags(t);
        AddReceiptTags(t);
        QList<std::pair<QString, TagAction>> openings;
        for (const auto& [key, action] : t)
            if (isOpeningKey(key))
                openings.append({key + QLatin1Char('>'), action});
        for (const auto& [tag, action] : openings)
            Chain(t, tag, action);
        return t;
    }();
    return table;
}

// The vocabulary's tags in an open-addressed array of a power-of-two size, for the look-up of every
// tag of the answer: the tag hashed once, its slot found by a mask, a stored hash compared before
// the characters. The keys are views into the vocabulary, which lives as long as the program.
class TagIndex final {
public:
    explicit TagIndex(const TagTable& table)
    {
        size_t size = 16;
        while (size < table.size() * 4)
            size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        for (const auto& [key, action] : table) {
            const size_t hash = TagHash{}(key);
            size_t at = hash & mask_;
            while (slots_[at].action)
                at = (at + 1) & mask_;
            slots_[at] = {hash, key, &action};
        }
    }
    // The actions of the tag, nullptr when the vocabulary has none.
    const TagAction* find(QStringView tag) const
    {
        const size_t hash = TagHash{}(tag);
        for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.action)
                return nullptr;
            if (slot.hash == hash && slot.key.size() == tag.size()
                && std::memcmp(slot.key.utf16(), tag.utf16(), size_t(tag.size()) * sizeof(char16_t)) == 0)
                return slot.action;
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        QStringView key;
        const TagAction* action = nullptr;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

const TagIndex& tagIndex()
{
    static const TagIndex index(vocabulary());
    return index;
}

// The value of the first `mode *= *"[a-z]*"` in the tag; empty when none is there.
QStringView modeValue(QStringView tag)
{
    const std::u16string_view text(tag.utf16(), tag.size());
    const auto skipBlanks = [&](size_t at) { return std::min(text.find_first_not_of(u' ', at), text.size()); };
    for (size_t word = text.find(u"mode"); word != std::u16string_view::npos; word = text.find(u"mode", word + 1)) {
        size_t at = skipBlanks(word + 4);
        if (at == text.size() || text[at] != u'=')
            continue;
        at = skipBlanks(at + 1);
        if (at == text.size() || text[at] != u'"')
            continue;
        const size_t first = ++at;
        while (at < text.size() && text[at] >= u'a' && text[at] <= u'z')
            ++at;
        if (at < text.size() && text[at] == u'"')
            return tag.sliced(qsizetype(first), qsizetype(at - first));
    }
    return {};
}

// One piece of the answer, up to and with its '>': the text before its tag and the tag (the whole
// piece when no tag starts after its first character), seen in the answer without a copy.
struct Piece {
    QStringView value, tag;
    bool assigns = false;  // the tag holds an "=": only then can it carry a mode
    qsizetype next = 0;  // where the next piece starts
};

// The lanes of the four characters of `word` (the first in its low bits) that are '<', '=', '>'
// or '?' (which shares their upper bits), by the zero-lane test on each lane masked and compared
// with '<': bit 15 is set in the first such lane, and perhaps in lanes after it, never before.
uint64_t markupLanes(uint64_t word)
{
    const uint64_t lanes = (word & 0xFFFCFFFCFFFCFFFCull) ^ 0x003C003C003C003Cull;
    return (lanes - 0x0001000100010001ull) & ~lanes & 0x8000800080008000ull;
}

// The piece from `from` on, found in one pass over its characters; nullopt when no '>' follows.
// The characters are read four at a time, from one that may be markup to the next.
std::optional<Piece> pieceAt(QStringView text, qsizetype from)
{
    const char16_t* c = text.utf16();
    const qsizetype n = text.size();
    qsizetype lt = -1;
    bool equalsInPiece = false, equalsInTag = false;
    for (qsizetype i = from; i < n;) {
        qsizetype at = i;
        if (i + 4 <= n) {
            const uint64_t found = markupLanes(qFromLittleEndian<quint64>(c + i));
            if (!found) {
                i += 4;
                continue;
            }
            at += qCountTrailingZeroBits(found) / 16;
        }
        i = at + 1;
        switch (c[at]) {
        case u'>':
            if (lt > from)
                return Piece{text.sliced(from, lt - from), text.sliced(lt, at + 1 - lt), equalsInTag, at + 1};
            return Piece{{}, text.sliced(from, at + 1 - from), equalsInPiece, at + 1};
        case u'<':
            if (lt < 0)
                lt = at;
            break;
        case u'=':
            equalsInPiece = true;
            equalsInTag = lt >= 0;
            break;
        default: break;
        }
    }
    return std::nullopt;
}

// The mode attribute, with or without blanks around its "=": the assignment element of the short
// codes is written (and answered) as mode = "write", and its line must not continue the previous one.
// The operation's text follows the mode; nothing else sets either.
void applyMode(XmlReaderState& s, const Piece& piece)
{
    const QStringView tag = piece.tag;
    static const std::pair<const char*, Mode> modes[] = {
        {"write", Mode::Write}, {"read", Mode::Read}, {"delete", Mode::Delete}, {"readall", Mode::ReadAll}};
    // Most pieces carry no mode: the attribute is looked for only where an "=" and the word are.
    if (!piece.assigns || std::u16string_view(tag.utf16(), tag.size()).find(u"mode") == std::u16string_view::npos)
        return;
    const QStringView found = modeValue(tag);
    for (const auto& [name, mode] : modes) {
        if (found == QLatin1String(name)) {
            s.mode = mode;
            s.sentElements = s.sentElements || mode == Mode::Write || mode == Mode::Delete;
            s.logText.clear();
            s.errorInfo.clear();
            s.errorNumber = QStringLiteral("0");
            s.closed.clear();
        }
    }
    switch (s.mode) {
    case Mode::None:
    case Mode::Write: s.operationText = QStringLiteral("INSERITO/MODIFICATO"); break;
    case Mode::Read: s.operationText = QStringLiteral("LETTURA"); break;
    case Mode::Delete: s.operationText = QStringLiteral("CANCELLAZIONE"); break;
    case Mode::ReadAll: s.operationText = QStringLiteral("LETTURA GLOBALE"); break;
    }
}

// The debug trace of Debug_RX5: one line per opening and closing of the answer file.
void debugLine(const char* what)
{
    QFile f(files::ProgramFile(QStringLiteral("DebugRX5.txt")));
    if (!f.open(QIODevice::Append))
        return;
    const QString line = clock::Now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) + QLatin1String(what)
        + QStringLiteral("1\r\n");
    f.write(files::ToWindows1252(line));
}

bool debugOn() { return ReadsAs(settings::setup().Debug_RX5) > 0; }

void debugBox(const QString& tag, const QString& value)
{
    if (debugOn())
        common::Show(common::ErrorBoxForm::Engine(), QStringLiteral("TAG:") + tag + QStringLiteral(" VALORE ") + value);
}

bool isEndTag(QStringView tag) { return tag.size() >= 2 && tag[0] == u'<' && tag[1] == u'/'; }

// "<name" of a start tag, with or without attributes: the key of the actions that every start tag
// of the element takes ("" for an end tag, an empty element or no tag, which no key matches).
QStringView openingOf(QStringView tag)
{
    const qsizetype n = tag.size();
    if (n < 2 || tag[0] != u'<' || tag[1] == u'/' || tag[n - 1] != u'>' || tag[n - 2] == u'/')
        return {};
    // The name ends at a blank, a '>' or a '/'; a printable ASCII character other than those two
    // (the name's own characters) is passed over without the full test of a blank.
    qsizetype end = 1;
    for (; end < n; ++end) {
        const char16_t c = tag[end].unicode();
        if (c > u' ' && c < 0x7F && c != u'>' && c != u'/')
            continue;
        if (c == u'>' || c == u'/' || QChar(c).isSpace())
            break;
    }
    return tag.first(end);
}

// The value of the tag about to be handled. Most values are one character (the line break before
// a start tag, a one-digit number): those come from a table made once instead of being allocated.
void setValue(XmlReaderState& s, QStringView value)
{
    static const auto oneCharacter = [] {
        std::array<QString, 128> texts;
        for (char16_t c = 0; c < texts.size(); ++c)
            texts[c] = QString(QChar(c));
        return texts;
    }();
    if (value.isEmpty())
        s.value.clear();
    else if (value.size() == 1 && value[0].unicode() < oneCharacter.size())
        s.value = oneCharacter[value[0].unicode()];
    else
        s.value = value.toString();
}

// The whole answer as one text, its bytes decoded as they come through a buffer of a megabyte
// (one byte is one character: a cut between two reads splits no character).
QString readAnswer(QFile& in)
{
    QString text;
    text.reserve(qsizetype(in.size()));
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    for (qint64 got; (got = in.read(chunk.data(), chunk.size())) > 0;)
        files::AppendFromWindows1252(text, QByteArrayView(chunk.constData(), qsizetype(got)));
    return text;
}

bool passedOver(const basic::BasicError& e)
{
    return e.number() == basic::err::FileNotFound || sales::IsDuplicateKey(e);
}

}  // namespace

bool InterpretXmlCmd(const QString& path, int16_t& inChiusuraSerale)
{
    if (inChiusuraSerale < 0)
        inChiusuraSerale = 1;
    ui::HourglassScope hourglass;
    common::WriteAnswerLog(QStringLiteral("INIZIO TRANSAZIONE"));
    const QString file = files::ResolveFileNoCase(files::NativePath(path));
    QFile in(file);
    if (!files::FileExists(file) || !in.open(QIODevice::ReadOnly)) {
        common::WriteAnswerReadError(path, QStringLiteral("file di risposta non trovato"));
        return false;
    }
    if (debugOn())
        debugLine(" Handle file apertura:");
    const QString text = readAnswer(in);
    in.close();

    XmlReaderState s;
    s.eveningClose = inChiusuraSerale;
    // The rows in transactions of many rows: a commit waits for the disk. What was stored before a
    // reading that fails stays; a failed commit leaves its rows to the next reading.
    db::StepBatch rows(kLinesPerTransaction);
    s.rows = &rows;
    const auto storeRows = [&] {
        try {
            rows.commit();
            return true;
        } catch (const std::exception& e) {
            common::WriteAnswerReadError(path, QString::fromUtf8(e.what()));
            return false;
        }
    };
    QString buffer;
    QStringView tag, value;
    const TagIndex& index = tagIndex();
    ui::PacedEvents events;
    // Piece by piece, each up to and with its '>'; what follows the last one stays in the buffer.
    for (qsizetype from = 0; from < text.size();) {
        events();
        const std::optional<Piece> piece = pieceAt(text, from);
        if (!piece) {
            buffer = text.mid(from);
            break;
        }
        value = piece->value;
        tag = piece->tag;
        from = piece->next;
        applyMode(s, *piece);
        if (isEndTag(tag))
            s.closed.add(tag.sliced(2, tag.size() - 3));
        const TagAction* own = index.find(tag);
        // A start tag with attributes: the actions of every start tag of its element too.
        const QStringView opening = openingOf(tag);
        const TagAction* element = opening.size() > 0 && opening.size() + 1 < tag.size() ? index.find(opening) : nullptr;
        if (!own && !element)
            continue;
        setValue(s, value);
        try {
            if (own)
                (*own)(s);
            if (element)
                (*element)(s);
        } catch (const basic::BasicError& e) {
            if (s.inReceipt && !passedOver(e)) {
                // A value of a receipt that cannot be read: that receipt's row is skipped.
                s.receiptFault = tag.toString() + QLatin1Char(' ') + s.value + QStringLiteral(" - ") + e.description();
            } else if (!passedOver(e)) {
                common::WriteAnswerReadError(tag.toString() + QLatin1Char(' ') + s.value, e.description());
                debugBox(tag.toString(), s.value);
                storeRows();
                return false;
            }
        }
    }
    setValue(s, value);
    if (!storeRows())
        return false;
    common::WriteAnswerLog(QStringLiteral("FINE TRANSAZIONE"));
    // A scale that did not take a send is a lost link of the network, as on the text networks.
    if (s.silentScale && s.sentElements && transfer::CurrentCommand != 0)
        transfer::LinkErrorFlag = 1;
    if (debugOn()) {
        debugLine(" Handle file chiusura:");
        debugBox(buffer, s.value);
    }
    return true;
}

}  // namespace talvero::answers
