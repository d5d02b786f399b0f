/*
 * Loads and saves two configuration rows of a scale, each found by department and scale: SCALECONF
 * with sizes and packed option flags, and BILANCE_TOVA with its fields and a flag text. Loading
 * fills the caller's record and leaves its values alone where no row exists. Saving deletes the
 * row and inserts a new one, so flags that no control shows survive only through the record; load
 * it before changing and saving it. BasicError never leaves the load and save functions, which
 * return false instead.
 */
#include "masters/scales/ScaleConfig.h"

#include "db/Sql.h"
#include "masters/frame/OptionWord.h"
#include "platform/basic/BasicError.h"

namespace talvero::scales {

namespace {

// Positions in CNFFLG of Check1(0) ... Check1(7); 1, 2, 14 and 15 are shown by no control.
constexpr int kOptionPositions[kScaleOptions] = {16, 13, 12, 11, 10, 5, 4, 3};
// Each pair of positions holds one choice: first off and second on means by shift.
constexpr int kSelfServicePair = 8;  // and 9
constexpr int kPrepackPair = 6;  // and 7

// Same order as record.sizes: loading and saving both match column and value by index, so a change
// here must be made in the record's users too.
const char* const kSizeColumns[kScaleSizes] = {"NPLU", "NARTG", "NSALLV", "NCHKS", "NCOLS",
                                               "NCST", "NSPO",  "NPCH",   "NPTX"};
// Same order as TovaRecord::fields. SaveData279 also relies on NODELC and NODELE being the first
// two.
const char* const kTovaColumns[kTovaFields] = {"NODELC", "NODELE", "INGLEN", "DTLINES", "DTCOLS", "DTLLEN", "NSHORT"};

// True for off/on alone; off/off, on/off and on/on all give false.
bool ByShift(const masters::OptionWord& word, int pair) { return !word.at(pair) && word.at(pair + 1); }

// The row of the department and scale; both are parsed, so a text that is no number fails.
db::Recordset RowOf(const char* table, const QString& department, const QString& scale)
{
    // Two rounds of substitution: arg() puts in the table name and turns %2 and %3 into %1 and %2,
    // giving "SELECT * FROM SCALECONF WHERE CODREP = %1 AND CODBIL = %2", which number() then
    // fills.
    return db::Select(db::Sql(QStringLiteral("SELECT * FROM %1 WHERE CODREP = %2 AND CODBIL = %3")
                                  .arg(QString::fromLatin1(table), QStringLiteral("%1"), QStringLiteral("%2")))
                          .number(department)
                          .number(scale));
}

QString DeleteOf(const char* table, const QString& department, const QString& scale)
{
    return db::Sql(QStringLiteral("DELETE FROM %1 WHERE CODREP = %2 AND CODBIL = %3")
                       .arg(QString::fromLatin1(table), QStringLiteral("%1"), QStringLiteral("%2")))
        .number(department)
        .number(scale);
}

// Runs a replacement; every failure, a field that is no number included, gives false.
template <typename Compose>
bool Replace(const char* table, const QString& department, const QString& scale, Compose compose)
{
    try {
        db::SqlRow row{QString::fromLatin1(table)};
        row.number(QStringLiteral("CODREP"), department).number(QStringLiteral("CODBIL"), scale);
        compose(row);
        // Both statements are composed before ReplaceRow is called, so a text that is no number
        // fails while the stored row is still there. Columns that compose doesn't set are not
        // carried over from the old row.
        db::ReplaceRow(DeleteOf(table, department, scale), row.insert());
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace

QString PackScaleFlags(const ScaleConfigRecord& record)
{
    // Starting from the loaded flags keeps positions 1, 2, 14 and 15, which no option sets.
    masters::OptionWord word = masters::OptionWord::fromHex(record.flags);
    for (int i = 0; i < kScaleOptions; ++i)
        word.set(kOptionPositions[i], record.options[i]);
    // A pair is rewritten only after a choice was made; otherwise its loaded state stays, on/off
    // included. Choosing by shift sets 8 off and 9 on, which ByShift reads back as true.
    if (record.selfServiceChosen) {
        word.set(kSelfServicePair, false);
        word.set(kSelfServicePair + 1, record.selfServiceByShift);
    }
    if (record.prepackChosen) {
        word.set(kPrepackPair, false);
        word.set(kPrepackPair + 1, record.prepackByShift);
    }
    return word.toHex();
}

bool LoadData201(const QString& department, const QString& scale, ScaleConfigRecord& record)
{
    try {
        db::Recordset rs = RowOf("SCALECONF", department, scale);
        // A missing row is no failure: the record keeps what the caller put in it, and null
        // columns below do the same.
        if (rs.eof())
            return true;
        for (int i = 0; i < kScaleSizes; ++i) {
            const basic::Variant value = rs.field(QString::fromLatin1(kSizeColumns[i]));
            if (!value.isNull())
                record.sizes[i] = value.toString();
        }
        const basic::Variant flags = rs.field(QStringLiteral("CNFFLG"));
        if (!flags.isNull())
            record.flags = flags.toString();
        const masters::OptionWord word = masters::OptionWord::fromHex(record.flags);
        for (int i = 0; i < kScaleOptions; ++i)
            record.options[i] = word.at(kOptionPositions[i]);
        // Loading leaves selfServiceChosen and prepackChosen alone; it reports the by-shift state
        // without marking a choice.
        record.selfServiceByShift = ByShift(word, kSelfServicePair);
        record.prepackByShift = ByShift(word, kPrepackPair);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

bool SaveData201(const QString& department, const QString& scale, const ScaleConfigRecord& record)
{
    return Replace("SCALECONF", department, scale, [&](db::SqlRow& row) {
        for (int i = 0; i < kScaleSizes; ++i)
            row.number(QString::fromLatin1(kSizeColumns[i]), record.sizes[i]);
        row.text(QStringLiteral("CNFFLG"), PackScaleFlags(record));
    });
}

bool LoadData279(const QString& department, const QString& scale, TovaRecord& record)
{
    try {
        db::Recordset rs = RowOf("BILANCE_TOVA", department, scale);
        if (rs.eof())
            return true;
        for (int i = 0; i < kTovaFields; ++i) {
            const basic::Variant value = rs.field(QString::fromLatin1(kTovaColumns[i]));
            if (!value.isNull())
                record.fields[i] = value.toString();
        }
        const basic::Variant flag = rs.field(QStringLiteral("FLAG"));
        const QString word = flag.isNull() ? QString() : flag.toString();
        // The scanner is the fourth character: "0101" gives scanner on and flagHead "010". A null
        // FLAG counts as an empty word, so the scanner is off.
        record.scanner = word.mid(3, 1) == QLatin1String("1");
        // What the scales sent before the scanner character is written back; a word too short to
        // hold the scanner character has nothing to keep.
        if (word.size() >= 4)
            record.flagHead = word.left(3);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

bool SaveData279(const QString& department, const QString& scale, const TovaRecord& record)
{
    return Replace("BILANCE_TOVA", department, scale, [&](db::SqlRow& row) {
        row.number(QStringLiteral("NODELC"), record.fields[0]).number(QStringLiteral("NODELE"), record.fields[1]);
        // flagHead must hold three characters for the scanner to land fourth, where LoadData279
        // looks for it: "010" with the scanner on is saved as "0101".
        row.text(QStringLiteral("FLAG"), record.flagHead + (record.scanner ? QLatin1Char('1') : QLatin1Char('0')));
        // Starts at 2 because fields 0 and 1 were already set ahead of FLAG.
        for (int i = 2; i < kTovaFields; ++i)
            row.number(QString::fromLatin1(kTovaColumns[i]), record.fields[i]);
    });
}

}  // namespace talvero::scales
