/*
 * Holds the table of the importer's file kinds and answers from it which kind a file is, which
 * database version it needs and how many records it has. ChooseKind tries the switch word and then
 * the length of the file's first line; the kind number it gives leads back to the row through
 * KindOf, as CalcRec does to find the record length. The rows are built once and never change, so
 * a new kind needs its number and a row here, with a switch word or first-line length that no
 * other row uses.
 */
#include "importer/shell/ImportKinds.h"

#include "importer/shell/ImporterFiles.h"

#include <cmath>

namespace talvero::importer {

namespace {

// Despite its name this leaves rejectedDuring off: rejected records show at the end, not while the
// file is read. Kinds that show them during the import spell out their counters.
constexpr KindCounters kAll{.importedDuring = true, .rejectedAtEnd = true, .resultLine = true};
constexpr KindCounters kResultOnly{.resultLine = true};

// A field left out of a row keeps its default, and the default has a meaning: no switchWord or a
// firstLine of 0 means the kind is not chosen that way, and a recordLength of 0 that it is not
// counted. Names may repeat, as for kinds 1 and 4; the number tells such rows apart.
std::vector<ImportKind> makeKinds()
{
    using enum RecordShape;
    using enum Generation;
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    return {
        {.kind = kinds::None},
        {.kind = kinds::PluSeq130, .name = s("4PLU-SEQ"), .firstLine = 130, .recordLength = 130, .shape = Text,
         .counters = kAll},
        {.kind = kinds::TrcSeq, .name = s("4TRC-SEQ"), .firstLine = 204, .recordLength = 204, .shape = Fixed,
         .counters = kAll},
        {.kind = kinds::TrbSeq, .name = s("4TRB-SEQ"), .firstLine = 245, .recordLength = 245, .shape = Fixed,
         .counters = kAll},
        {.kind = kinds::PluSeq128, .name = s("4PLU-SEQ"), .firstLine = 128, .recordLength = 128, .shape = Text,
         .counters = kAll},
        {.kind = kinds::PluCorl, .name = s("PLUCORL"), .firstLine = 68, .recordLength = 68, .shape = Fixed,
         .counters = {.importedDuring = true}},
        {.kind = kinds::ManBil, .name = s("MANBIL"), .switchWord = s("/MANBIL"), .firstLine = 665, .recordLength = 665,
         .gate = From30000, .shape = Fixed, .counters = kAll},
        {.kind = kinds::Lista5Acq, .name = s("LISTA5"), .switchWord = s("/LISTA5.ACQ"), .recordLength = 779,
         .shape = Fixed, .counters = {.importedDuring = true, .resultLine = true}},
        {.kind = kinds::Lista5Dat, .name = s("LISTA5"), .switchWord = s("/LISTA5.DAT"), .recordLength = 779,
         .shape = Fixed, .counters = {.importedDuring = true, .resultLine = true}},
        {.kind = kinds::Lista2Acq, .name = s("LISTA2"), .switchWord = s("/LISTA2.ACQ"), .recordLength = 779,
         .shape = Fixed, .counters = {.importedDuring = true, .resultLine = true}},
        {.kind = kinds::Lista2Dat, .name = s("LISTA2"), .switchWord = s("/LISTA2.DAT"), .recordLength = 779,
         .shape = Fixed, .counters = {.importedDuring = true, .resultLine = true}},
        {.kind = kinds::Bz00Varp, .name = s("BZ00VARP"), .switchWord = s("/BZ00VARP"), .firstLine = 101,
         .recordLength = 101, .gate = From30000, .shape = Fixed,
         .counters = {.importedDuring = true, .rejectedDuring = true, .rejectedAtEnd = true, .resultLine = true}},
        {.kind = kinds::Bz00Vate, .name = s("BZ00VATE"), .switchWord = s("/BZ00VATE"), .firstLine = 524,
         .recordLength = 524, .shape = Fixed, .counters = kAll},
        {.kind = kinds::VarBizPdv, .name = s("VARBIZPDV"), .switchWord = s("/VARBIZPDV"), .shape = Text,
         .counters = kResultOnly},
        {.kind = kinds::VarBizTPdv, .name = s("VARBIZTPDV"), .switchWord = s("/VARBIZTPDV"), .shape = Text,
         .counters = kResultOnly},
        {.kind = kinds::QkLotti, .name = s("QKLOTTI"), .switchWord = s("/QKLOTTI"), .gate = From40000, .shape = Comma,
         .counters = kResultOnly},
        {.kind = kinds::VdLotti, .name = s("VDLOTTI"), .switchWord = s("/VDLOTTI"), .gate = From40000, .shape = Files},
        {.kind = kinds::TastiPlu, .name = s("TASTIPLU"), .switchWord = s("/TASTIPLU"), .firstLine = 11,
         .recordLength = 11, .gate = From30000, .shape = Fixed,
         .counters = {.importedDuring = true, .rejectedDuring = true, .rejectedAtEnd = true, .resultLine = true}},
    };
}

}  // namespace

int32_t ImportKind::lengthFor(bool xelFormat) const
{
    // Only the record length changes with the format; the choice by first line still compares with
    // 101.
    return kind == kinds::Bz00Varp && xelFormat ? 104 : recordLength;
}

int32_t ImportKind::minimumVersion() const
{
    switch (gate) {
    case Generation::From30000: return 30000;
    case Generation::From40000: return 40000;
    case Generation::Any: break;
    }
    return 0;
}

QString ImportKind::refusal() const
{
    // Any gate other than From30000 gets the 4.0.0 wording, so the text fits only a kind whose
    // minimumVersion() is not 0.
    return gate == Generation::From30000
        ? name + QStringLiteral(" Errore: Non supportato con database Talvero 2.x.x")
        : name + QStringLiteral(" Errore: Non supportato con database Talvero inferiori alla 4.0.0");
}

const std::vector<ImportKind>& ImportKinds()
{
    // Built at the first call and kept for the run of the program, so the row pointers KindOf()
    // gives stay valid.
    static const std::vector<ImportKind> kinds = makeKinds();
    return kinds;
}

const ImportKind* KindOf(int16_t kind)
{
    for (const ImportKind& k : ImportKinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

int16_t KindFromSwitch(const QString& jobSwitch)
{
    // "/lista5.acq" gives kind 7, while "/LISTA5" gives 0, since a part of a word does not match.
    const QString word = jobSwitch.toUpper();
    for (const ImportKind& k : ImportKinds())
        if (!k.switchWord.isEmpty() && k.switchWord == word)
            return k.kind;
    return kinds::None;
}

int16_t KindFromFirstLine(const QString& path, bool noControl)
{
    const int32_t length = RecordLenght(path);
    // A firstLine of 0 means "none", so a length of 0 is answered before the comparison and does
    // not depend on which such row stands first.
    if (length == 0)
        return kinds::None;
    for (const ImportKind& k : ImportKinds())
        if (k.firstLine == length && (k.kind != kinds::PluSeq128 || noControl))
            return k.kind;
    return kinds::None;
}

int16_t ChooseKind(const QString& jobSwitch, const QString& path, bool noControl)
{
    // Kind 0 counts as false, so an unknown or empty switch falls through to the file. When the
    // switch decides, the file is not looked at.
    if (const int16_t bySwitch = KindFromSwitch(jobSwitch))
        return bySwitch;
    return KindFromFirstLine(path, noControl);
}

int32_t CalcRec(const QString& path, int16_t kind, bool xelFormat)
{
    const ImportKind* k = KindOf(kind);
    const int32_t length = k ? k->lengthFor(xelFormat) : 0;
    // Covers an unknown kind and one without a record length, and keeps the division below from
    // dividing by 0.
    if (length <= 0)
        return 0;
    const qint64 bytes = FileLength(path);
    if (bytes < 0)
        return 0;
    // With records of 130 bytes, 325 bytes are 2.5 records and give 2, while 455 bytes are 3.5 and
    // give 4.
    const double count = std::nearbyint(double(bytes) / length);  // the default rounding: half to even
    // The limit is applied while the count is still a double, because converting one beyond the
    // 32-bit range is undefined.
    return count > INT32_MAX ? INT32_MAX : int32_t(count);
}

}  // namespace talvero::importer
