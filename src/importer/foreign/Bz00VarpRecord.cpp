/*
 * Cuts the BZ00VARP article record by two fixed layouts, one of 101 bytes and one of 104 used
 * under XelFormat, and works out which of its fields the import takes over. Both kinds end up in
 * the 101-byte buffer: LoadBz00Record converts a 104-byte record through a map of shared field
 * names. InizializzaRecordFlagBZ00 has to run once the format is known and before the first record
 * is loaded, because the mask file passes through the same buffers as the records. The flags it
 * leaves in Importer().Bz00Varp are what Bz00On answers from.
 */
#include "importer/foreign/Bz00VarpRecord.h"

#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QFile>

namespace talvero::importer {

namespace {

using Off = records::RecordLayout::Offset;

// The fields the two layouts share at the same places, the font and joining bytes apart.
QList<Off> tail()
{
    // Both layouts reach this point at byte 72: the 104-byte one lacks the two font bytes but has
    // the two-byte F070 instead, so one set of offsets serves both.
    return {{bz00::UseOff, 72, 4},
            {bz00::Tara, 76, 6},
            {QStringLiteral("F082"), 82, 1},
            {QStringLiteral("F083"), 83, 2},
            {bz00::Tracc, 85, 2},
            {bz00::Testo, 87, 1},
            {bz00::Iva, 88, 1},
            {bz00::Prefisso, 89, 1},
            {QStringLiteral("F090"), 90, 1},
            {bz00::TipoPrezzo, 91, 1},
            {QStringLiteral("F092"), 92, 6}};
}

QList<Off> head() { return {{bz00::Articolo, 0, 6}, {bz00::Gruppo, 6, 4}, {bz00::Prezzo, 10, 6}, {bz00::Ean, 16, 13}}; }

const QString kJoin = QStringLiteral("Unione"), kCrLf = QStringLiteral("CrLf");

// Each flag's mask field: in the 101-byte buffer, the key's in the 104-byte one.
struct FlagField {
    Bz00Flag flag;
    const QString* field;
    // The flag's state when DefaultSN is not 1 and no mask file is read; applies() can still turn
    // it off.
    bool builtIn;
};

const QList<FlagField>& flagFields()
{
    static const QList<FlagField> fields = {
        {Bz00Flag::Group, &bz00::Gruppo, true},    {Bz00Flag::Price, &bz00::Prezzo, true},
        {Bz00Flag::Ean, &bz00::Ean, true},         {Bz00Flag::Font1, &bz00::Font1, false},
        {Bz00Flag::Font2, &bz00::Font2, false},    {Bz00Flag::Line1, &bz00::Riga1, true},
        {Bz00Flag::Line2, &bz00::Riga2, true},     {Bz00Flag::UseBy, &bz00::UseOff, true},
        {Bz00Flag::Tare, &bz00::Tara, true},       {Bz00Flag::Trace, &bz00::Tracc, true},
        {Bz00Flag::Text, &bz00::Testo, true},      {Bz00Flag::Vat, &bz00::Iva, false},
        {Bz00Flag::Prefix, &bz00::Prefisso, true}, {Bz00Flag::PriceType, &bz00::TipoPrezzo, true},
        {Bz00Flag::Key, &bz00::Tasto, true},
    };
    return fields;
}

// Fonts only for the 101-byte layout, the key only for the 104-byte one.
bool applies(Bz00Flag flag, bool xel)
{
    if (flag == Bz00Flag::Font1 || flag == Bz00Flag::Font2)
        return !xel;
    return flag != Bz00Flag::Key || xel;
}

[[noreturn]] void maskFileError() { basic::raiseError(basic::err::PathFileAccess); }

}  // namespace

const records::RecordLayout& Bz00Varp()
{
    static const records::RecordLayout layout = [] {
        QList<Off> fields = head();
        fields << Off{bz00::Font1, 29, 1} << Off{bz00::Font2, 30, 1} << Off{bz00::Riga1, 31, 20} << Off{kJoin, 51, 1}
               << Off{bz00::Riga2, 52, 20} << tail() << Off{bz00::Cancella, 98, 1} << Off{kCrLf, 99, 2};
        return records::RecordLayout::fromOffsets(QStringLiteral("Bz00Varp"), 101, fields);
    }();
    return layout;
}

const records::RecordLayout& Bz00VarpXEL()
{
    static const records::RecordLayout layout = [] {
        QList<Off> fields = head();
        fields << Off{bz00::Riga1, 29, 20} << Off{kJoin, 49, 1} << Off{bz00::Riga2, 50, 20}
               << Off{QStringLiteral("F070"), 70, 2} << tail() << Off{bz00::Tasto, 98, 3} << Off{bz00::Cancella, 101, 1}
               << Off{kCrLf, 102, 2};
        return records::RecordLayout::fromOffsets(QStringLiteral("Bz00VarpXEL"), 104, fields);
    }();
    return layout;
}

const QList<std::pair<QString, QString>>& Bz00VarpXelMap()
{
    // Every field of the 104-byte record whose name the 101-byte one holds too: the description's
    // parts become lines 1 and 2, the deletion mark and the line end move back three bytes.
    static const QList<std::pair<QString, QString>> map = [] {
        // F070 and Tasto have no namesake in the 101-byte layout and drop out. A new field is
        // copied only if both layouts give it the same name.
        QList<std::pair<QString, QString>> m;
        for (const records::FieldSpec& f : Bz00VarpXEL().fields())
            if (Bz00Varp().field(f.name))
                m.append({f.name, f.name});
        return m;
    }();
    return map;
}

QString DefaultBz00MaskXel()
{
    const auto n = [](int count, char c) { return QString(count, QLatin1Char(c)); };
    // The runs follow the 104-byte offsets: 70 S cover bytes 0 to 69, two N cover F070, ten S
    // cover UseOff and Tara from 72 to 81, and so on. The counts and the CR LF must add up to 104.
    // Iva at byte 88 is N, in step with its built-in flag.
    return n(70, 'S') + n(2, 'N') + n(10, 'S') + n(3, 'N') + n(3, 'S') + n(1, 'N') + n(1, 'S') + n(1, 'N') + n(1, 'S')
        + n(6, 'N') + n(4, 'S') + QStringLiteral("\r\n");
}

QString DefaultBz00Mask()
{
    // Starting from all N leaves the two font bytes at N, since the conversion does not touch
    // them.
    QString record(101, QLatin1Char('N'));
    return Bz00VarpFromXel(DefaultBz00MaskXel(), record);
}

QString Bz00VarpFromXel(const QString& xel, QString record)
{
    const records::RecordLayout& from = Bz00VarpXEL();
    const records::RecordLayout& to = Bz00Varp();
    // Both texts are padded or cut to full length first, so the replacements below neither run
    // past a short record nor change its length.
    record = record.leftJustified(to.length(), QLatin1Char(' '), true);
    const QString source = xel.leftJustified(from.length(), QLatin1Char(' '), true);
    for (const auto& [f, t] : Bz00VarpXelMap()) {
        const records::FieldSpec* a = from.field(f);
        const records::FieldSpec* b = to.field(t);
        // The positions in first count from 1, hence the - 1: Cancella moves from offset 101 to
        // 98. The two pointers need no null check because the map holds only names found in both
        // layouts.
        record.replace(b->first - 1, b->width, source.mid(a->first - 1, a->width));
    }
    return record;
}

void Copy_Bz00Varp_from_Bz00VarpXEL()
{
    Bz00VarpState& s = Importer().Bz00Varp;
    s.Record = Bz00VarpFromXel(s.RecordXel, s.Record);
}

void LoadBz00Record(const QString& raw)
{
    Bz00VarpState& s = Importer().Bz00Varp;
    if (Importer().XelFormat) {
        s.RecordXel = raw;
        Copy_Bz00Varp_from_Bz00VarpXEL();
    } else {
        s.Record = raw;
    }
}

void sRecordFlagBZ00()
{
    Bz00VarpState& s = Importer().Bz00Varp;
    const bool xel = Importer().XelFormat;
    const QHash<QString, QString> record = Bz00Varp().cut(s.Record);
    const QHash<QString, QString> recordXel = Bz00VarpXEL().cut(s.RecordXel);
    for (const FlagField& f : flagFields()) {
        // The key's mask comes from the 104-byte buffer because Tasto is not copied over. One S
        // anywhere in a field is enough: NNNS in the four bytes of Gruppo turns the group on.
        const QString& mask = f.flag == Bz00Flag::Key ? recordXel.value(*f.field) : record.value(*f.field);
        s.Flags[size_t(f.flag)] = applies(f.flag, xel) && mask.contains(QLatin1Char('S'), Qt::CaseInsensitive);
    }
}

void InizializzaRecordFlagBZ00()
{
    const ForeignSettings& settings = Importer().Foreign;
    Bz00VarpState& s = Importer().Bz00Varp;
    const bool xel = Importer().XelFormat;
    if (settings.DefaultSN != 1) {
        for (const FlagField& f : flagFields())
            s.Flags[size_t(f.flag)] = f.builtIn && applies(f.flag, xel);
        return;
    }
    QFile file(ImporterFile(settings.FileSN));
    // ReadWrite also creates a missing file, which then has size 0 and gets the default mask
    // below.
    if (!file.open(QIODevice::ReadWrite))
        maskFileError();
    const int length = xel ? Bz00VarpXEL().length() : Bz00Varp().length();
    if (file.size() == 0) {
        const QByteArray mask = files::ToWindows1252(xel ? DefaultBz00MaskXel() : DefaultBz00Mask());
        // The position goes back to 0 so that the read below returns the mask just written.
        if (file.write(mask) != mask.size() || !file.flush() || !file.seek(0))
            maskFileError();
    }
    const QByteArray bytes = file.read(length);
    if (bytes.isEmpty())
        maskFileError();
    // Positions beyond the end of a short mask are not taken.
    LoadBz00Record(files::FromWindows1252(bytes).leftJustified(length, QLatin1Char('N')));
    sRecordFlagBZ00();
}

bool Bz00On(Bz00Flag flag) { return Importer().Bz00Varp.Flags[size_t(flag)]; }

}  // namespace talvero::importer
