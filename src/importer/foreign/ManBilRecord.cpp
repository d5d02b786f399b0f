/*
 * Describes the fixed-width MANBIL record and answers which of its fields and text lines are
 * switched on. One table, kFields, feeds both the record layout and the places of the presence
 * flags, so the two cannot drift apart. The flags are shared state in Importer().ManBilFlags:
 * InizializzaRecordFlag sets the defaults, sRecordFlag replaces them from a flag record, and
 * ManBilOn and ManBilLineOn read them for the records that follow. The code conversions work on
 * Windows-1252 bytes, not on decoded characters.
 */
#include "importer/foreign/ManBilRecord.h"

#include "importer/shell/RecordReader.h"
#include "platform/basic/Conversions.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QHash>

namespace talvero::importer {

namespace {

// One field of the sheet. Only flagged fields take a place in the flag state; the others always
// count as on.
struct ManBilField {
    const char* name;
    int offset;
    int width;
    bool flagged;
};

// The record sheet, in its order; the flagged fields' places are those of ManBilFlagState.
constexpr ManBilField kFields[] = {
    {"Reparto", 0, 1, true},      {"CodAlfa", 1, 3, true},    {"F004", 4, 4, true},        {"Iva", 8, 2, true},
    {"F010", 10, 2, true},        {"TipoVendita", 12, 1, true}, {"Gruppo", 13, 1, true},   {"Prezzo", 14, 6, true},
    {"Tara", 20, 4, true},        {"F024", 24, 1, false},     {"F025", 25, 1, true},       {"F026", 26, 5, true},
    {"F031", 31, 3, true},        {"F034", 34, 3, true},      {"NumeroPlu", 37, 6, true},  {"F043", 43, 1, true},
    {"Etichetta", 44, 2, true},   {"F046", 46, 5, true},      {"F051", 51, 2, true},       {"F053", 53, 2, true},
    {"F055", 55, 2, true},        {"F057", 57, 2, true},      {"F059", 59, 6, true},       {"UseOff", 65, 6, true},
    {"SelOff", 71, 6, true},      {"Testo", 77, 510, true},   {"F587", 587, 1, false},     {"F588", 588, 4, false},
    {"F592", 592, 1, true},       {"Ean", 593, 12, true},     {"F605", 605, 1, true},      {"F606", 606, 3, true},
    {"F609", 609, 3, true},       {"F612", 612, 3, true},     {"F615", 615, 3, true},      {"F618", 618, 1, true},
    {"F619", 619, 6, true},       {"F625", 625, 6, true},     {"F631", 631, 6, true},      {"F637", 637, 6, true},
    {"F643", 643, 6, true},       {"Tracc", 649, 6, true},    {"F655", 655, 6, true},      {"F661", 661, 2, true},
    {"CrLf", 663, 2, false},
};

// The place of each flagged field in ManBilFlagState::fields.
const QHash<QString, int>& flagPlaces()
{
    // A place is the number of flagged fields before this one: Tara is 8, and F025 is 9 because
    // F024 between them has no flag. Adding, removing or moving a flagged row shifts the places
    // after it, and ManBilFlagState::fields must have room for all of them.
    static const QHash<QString, int> places = [] {
        QHash<QString, int> p;
        for (const ManBilField& f : kFields)
            if (f.flagged)
                p.insert(QString::fromLatin1(f.name), int(p.size()));
        return p;
    }();
    return places;
}

QStringList defaultLineFlags()
{
    // The eleventh, empty flag is off but still counts as a line, so a text with ten separators
    // stays within the flag count.
    QStringList lines(10, QStringLiteral("S"));
    lines << QString();
    return lines;
}

}  // namespace

const records::RecordLayout& ManBil()
{
    // Built once, at the first call. The length 665 is the end of the last field, 663 + 2.
    static const records::RecordLayout layout = [] {
        QList<records::RecordLayout::Offset> fields;
        for (const ManBilField& f : kFields)
            fields.append({QString::fromLatin1(f.name), f.offset, f.width});
        return records::RecordLayout::fromOffsets(QStringLiteral("ManBil"), 665, fields);
    }();
    return layout;
}

QString CodAlfaToNum(const QString& text)
{
    // Without the unsigned cast, bytes above 127 would be negative where char is signed and end up
    // as "0".
    const int c = text.isEmpty() ? 0 : static_cast<unsigned char>(files::ToWindows1252(text.left(1)).at(0));
    if (c < '0')
        return QStringLiteral("0");
    // The signs between "9" and "A" take the letter branch too: ":" is byte 58 and gives 3.
    if (c <= 'Z')
        return QString::number(c <= '9' ? c - '0' : c - 55);
    // Small letters split here: "c" stays 99, while "d" is byte 100 and gives 0.
    return QString::number(c >= 100 && c <= 199 ? c - 100 : c);
}

int16_t CodAlfa3ToNum(const QString& text)
{
    // Missing places and bytes below "0" count as "0": "  7" is 7, but a lone "7" is 700.
    const QByteArray bytes = files::ToWindows1252(text.left(3));
    const auto at = [&](int i) {
        const int c = i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : 0;
        return c < '0' ? int('0') : c;
    };
    // Only the first place maps letters to 10 and up. Elsewhere the byte less 48 is used, so "1A2"
    // is 100 + 170 + 2 = 272. Three bytes of 255 give 22277, which still fits 16 bits.
    const int a = at(0) > '9' ? at(0) - 55 : at(0) - '0';
    return int16_t(a * 100 + (at(1) - '0') * 10 + (at(2) - '0'));
}

double BlanksAsZeros(const QString& field)
{
    // Inner blanks keep their place value: " 1 50" is read as 01050, so 1050 and not 150.
    return basic::Val(basic::Variant(QString(field).replace(QLatin1Char(' '), QLatin1Char('0'))));
}

void InizializzaRecordFlag()
{
    ManBilFlagState& s = Importer().ManBilFlags;
    s.fields.fill(true);
    // With NumeroPlu off, the article number comes from CodAlfa until a flag record says
    // otherwise.
    s.fields[size_t(flagPlaces().value(manbil::NumeroPlu))] = false;
    s.lines = defaultLineFlags();
}

void sRecordFlag(const ImportRecord& record)
{
    ManBilFlagState& s = Importer().ManBilFlags;
    const QHash<QString, int>& places = flagPlaces();
    // Every flagged field is set anew, so a field without an S goes off even if it was on by
    // default. The order of the hash does not matter, as each field has its own place.
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        s.fields[size_t(it.value())] = record.field(it.key()).contains(QLatin1Char('S'), Qt::CaseInsensitive);
    const QStringList lines = record.field(manbil::Testo).split(kGroupSeparator);
    // Ten separators make eleven pieces. With fewer, the default line flags come back, not those
    // of an earlier flag record.
    s.lines = lines.size() < 11 ? defaultLineFlags() : lines;
}

bool ManBilOn(const QString& field)
{
    const auto place = flagPlaces().constFind(field);
    // A name without a place counts as on.
    return place == flagPlaces().cend() || Importer().ManBilFlags.fields[size_t(*place)];
}

bool ManBilLineOn(int k)
{
    const QStringList& lines = Importer().ManBilFlags.lines;
    return k >= 1 && k <= lines.size() && lines.at(k - 1).contains(QLatin1Char('S'), Qt::CaseInsensitive);
}

// Counts the switched-off lines too; the text split and the merges use it as their upper limit.
int ManBilLineFlagCount() { return int(Importer().ManBilFlags.lines.size()); }

}  // namespace talvero::importer
