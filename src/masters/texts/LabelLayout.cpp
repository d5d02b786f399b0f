/*
 * Converts label layouts between database rows and the values a window shows, and loads or
 * replaces one such row. LoadLayout finds the row by department, article and label number, decodes
 * the alignment, date-format and underline words and returns them in one LayoutValues; SaveLayout
 * encodes the same words on the way back. Both take their column names from LayoutColumns, keyed
 * by field index, but SaveLayout also lists the indexes itself, so a new column has to be added in
 * both places.
 */
#include "masters/texts/LabelLayout.h"

#include "records/HexWord.h"
#include "db/Sql.h"
#include "masters/frame/OptionWord.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <limits>

namespace talvero::masters::texts {

namespace {

// Positions of the three codes in the date-format word (1 = highest bit of the first digit).
constexpr int kBestBefore = 8, kSellBy = 11, kPacking = 14;
// Positions of the underline bits in the underline word read as a number.
constexpr int kUnderBestBefore = 14, kUnderSellBy = 15, kUnderPacking = 16;

// Takes the bits highest first, doubling the value at each step: bits 1, 0, 1 give 1, then 2, then
// 5.
int readBits(const OptionWord& word, int first, int count)
{
    int value = 0;
    for (int position = first; position < first + count; ++position)
        value = value * 2 + (word.at(position) ? 1 : 0);
    return value;
}

// Mirror of readBits: the highest of the count bits lands at position first. The value 6 in three
// bits sets the first two positions and clears the third; bits above count are not written.
void writeBits(OptionWord& word, int first, int count, int value)
{
    for (int bit = count - 1, position = first; bit >= 0; --bit, ++position)
        word.set(position, (value >> bit) & 1);
}

// A stored word right-aligned in four digits ("40" is "0040"); the old 16-character form packed.
OptionWord storedWord(const basic::Variant& stored)
{
    // A Null turns into empty text and so into "0000", which gives three date codes of 0 and no
    // underline.
    const basic::Variant packed = records::FlagWord(stored);
    const QString text = packed.isNull() ? QString() : packed.toString().trimmed();
    return OptionWord::fromHex(text.rightJustified(4, QLatin1Char('0')));
}

// The number of a field as its LONG column takes it: a value beyond 32 bits fails the save, as the
// database refuses it, before the old row is touched.
int fieldNumber(const QString& text)
{
    const double value = basic::Val(text);
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw basic::BasicError(6, QStringLiteral("Overflow"));
    // The cast cuts a fraction off toward zero, so 12.7 is saved as 12.
    return static_cast<int>(value);
}

[[noreturn]] void invalid() { throw basic::BasicError(380, QStringLiteral("Valore della proprietà non valido")); }

// The keys are the Msk1 indexes of the window. 11, 14 and 17 are absent because the date-format
// codes share the DFLAGS word and have no column of their own.
const std::map<int, QString> kDepartmentColumns = {
    {1, QStringLiteral("TF1")},      {2, QStringLiteral("TF2")},      {3, QStringLiteral("TF3")},
    {4, QStringLiteral("TF4")},      {5, QStringLiteral("INGFONT")},  {6, QStringLiteral("ORGTEXT")},
    {8, QStringLiteral("ADVTEXT")},  {10, QStringLiteral("PCKTEXT")}, {13, QStringLiteral("SELTEXT")},
    {16, QStringLiteral("USETEXT")}, {12, QStringLiteral("SELOFF")},  {15, QStringLiteral("USEOFF")}};

// Starts from a copy of the department map, so a column added there is read for both tables.
std::map<int, QString> articleColumns()
{
    std::map<int, QString> columns = kDepartmentColumns;
    columns.insert({{7, QStringLiteral("NUTRI")},
                    {9, QStringLiteral("FIXWHT")},
                    {18, QStringLiteral("PLSWHT")},
                    {19, QStringLiteral("MI1WHT")},
                    {20, QStringLiteral("MI2WHT")},
                    {21, QStringLiteral("AVELEN")},
                    {22, QStringLiteral("SPLEN")},
                    {23, QStringLiteral("LBLPOS")}});
    return columns;
}

constexpr int kPackingField = 11, kSellByField = 14, kBestBeforeField = 17;

// Without the label the condition covers every row of the department or article; with it, one
// label number. Article 12 of department 3 with label 5 gives CODREP = 3 AND CODPLU = 12 AND
// LABELN = 5.
QString keyWhere(LayoutTable table, const LayoutKey& key, bool withLabel)
{
    db::Sql where(table == LayoutTable::Article ? "CODREP = %1 AND CODPLU = %2" : "CODREP = %1");
    where.number(key.department);
    if (table == LayoutTable::Article)
        where.number(key.article);
    QString text = where.sql();
    if (withLabel)
        text += db::Sql(" AND LABELN = %1").number(key.labelNumber).sql();
    return text;
}

QString tableName(LayoutTable table) { return table == LayoutTable::Article ? "ETIPLU" : "ETIREP"; }

}  // namespace

QString AlignmentWord(int option) { return QStringLiteral("000") + QString::number(option); }

// The upper bound matters to the window, which uses the result as an index into its three
// alignment options.
int ArticleAlignment(const basic::Variant& lflag)
{
    const double value = basic::Val(lflag);
    if (value < 0 || value > 2)
        invalid();
    return static_cast<int>(value);
}

// Raises no range error. The 3 saved when no alignment is chosen therefore comes back as 2.
int DepartmentAlignment(const basic::Variant& lflag)
{
    const double value = basic::Val(lflag);
    return value == 0 || value == 1 ? static_cast<int>(value) : 2;
}

// Best-before 2, sell-by 1 and packing 3 give 2 * 64 + 1 * 8 + 3 = 139, hex 8B. The mask keeps a
// larger code from spilling into its neighbour: 9 is written as 1.
QString DateFlagsWord(const DateCodes& codes)
{
    OptionWord word;
    writeBits(word, kBestBefore, 3, codes.bestBefore & 7);
    writeBits(word, kSellBy, 3, codes.sellBy & 7);
    writeBits(word, kPacking, 3, codes.packing & 7);
    return word.toHex();
}

DateCodes ReadDateFlags(const basic::Variant& dflags)
{
    const OptionWord word = storedWord(dflags);
    // The values follow the member order of DateCodes, packing first, which is the reverse of
    // their order in the word.
    return {readBits(word, kPacking, 3), readBits(word, kSellBy, 3), readBits(word, kBestBefore, 3)};
}

QString UnderlineWord(const Underlines& underline)
{
    // Each bool counts as 0 or 1, so the result lies between 0 and 7 and means the same in decimal
    // and in hex. ReadUnderline depends on that, because it parses the digit as a hex word.
    return QString::number(4 * underline.bestBefore + 2 * underline.sellBy + underline.packing);
}

Underlines ReadUnderline(const basic::Variant& dsflag)
{
    const OptionWord word = storedWord(dsflag);
    // A stored 5 is binary 101: positions 14 and 16 are set, so best-before and packing are ticked
    // and sell-by is not.
    return {word.at(kUnderPacking), word.at(kUnderSellBy), word.at(kUnderBestBefore)};
}

const std::map<int, QString>& LayoutColumns(LayoutTable table)
{
    // Built once, on the first call; the returned references stay valid for the rest of the
    // program.
    static const std::map<int, QString> article = articleColumns();
    return table == LayoutTable::Article ? article : kDepartmentColumns;
}

std::optional<LayoutValues> LoadLayout(LayoutTable table, const LayoutKey& key)
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM ") + tableName(table) + QStringLiteral(" WHERE ")
                                  + keyWhere(table, key, true));
    if (rs.eof())
        return std::nullopt;
    LayoutValues values;
    const basic::Variant lflag = rs.field(QStringLiteral("LFLAG"));
    if (table == LayoutTable::Article) {
        values.alignment = ArticleAlignment(lflag);
    } else {
        const int kind = rs.field(QStringLiteral("LABELT")).toLong();  // Null: error 94
        if (kind < 0 || kind > 3)
            invalid();
        values.labelKind = kind;
        values.alignment = DepartmentAlignment(lflag);
    }
    for (const auto& [index, column] : LayoutColumns(table)) {
        const basic::Variant value = rs.field(column);
        // One Null column fails the whole load, so a caller gets a complete layout or none.
        if (value.isNull())
            throw basic::BasicError(94, QStringLiteral("Utilizzo non valido di Null"));
        values.fields[index] = value.toString();
    }
    const DateCodes codes = ReadDateFlags(rs.field(QStringLiteral("DFLAGS")));
    values.fields[kBestBeforeField] = QString::number(codes.bestBefore);
    values.fields[kSellByField] = QString::number(codes.sellBy);
    values.fields[kPackingField] = QString::number(codes.packing);
    values.underline = ReadUnderline(rs.field(QStringLiteral("DSFLAG")));
    return values;
}

void SaveLayout(LayoutTable table, const LayoutKey& key, const LayoutValues& values, int mode)
{
    // The label kind is checked for departments only, because an article row gets no LABELT and
    // its kind stays at -1.
    if (key.labelNumber.trimmed().isEmpty()
        || (table == LayoutTable::Department && (values.labelKind < 0 || values.labelKind > 3)))
        throw basic::BasicError(5, QStringLiteral("Chiamata di routine o argomento non validi"));
    // A field missing from the values counts as empty text, where at() would throw.
    const auto field = [&values](int index) {
        const auto it = values.fields.find(index);
        return it == values.fields.end() ? QString() : it->second;
    };
    db::SqlRow row(tableName(table));
    row.number(QStringLiteral("CODREP"), key.department);
    if (table == LayoutTable::Article)
        row.number(QStringLiteral("CODPLU"), key.article);
    row.number(QStringLiteral("LABELN"), key.labelNumber);
    if (table == LayoutTable::Department)
        row.number(QStringLiteral("LABELT"), values.labelKind);
    row.text(QStringLiteral("LFLAG"), AlignmentWord(values.alignment));
    // The number columns in the order of the statement: the character sets, the texts, the offsets.
    for (int index : {1, 2, 3, 4, 5, 6, 8, 10, 13, 16, 12, 15})
        row.number(LayoutColumns(table).at(index), qint64(fieldNumber(field(index))));
    // The braces fill DateCodes by position: packing, sell-by, best-before. Swapping two of them
    // still compiles but stores the codes in the wrong places.
    row.text(QStringLiteral("DFLAGS"), DateFlagsWord({fieldNumber(field(kPackingField)),
                                                      fieldNumber(field(kSellByField)),
                                                      fieldNumber(field(kBestBeforeField))}));
    row.number(QStringLiteral("DSFLAG"), UnderlineWord(values.underline));
    // These indexes exist in the article map alone; at() would throw on the department map.
    if (table == LayoutTable::Article)
        for (int index : {7, 9, 18, 19, 20, 21, 22, 23})
            row.number(LayoutColumns(table).at(index), qint64(fieldNumber(field(index))));
    // The window passes 1 to save and 2 to delete, so a deleted department layout stays in the
    // table as a row with FLAG 2.
    row.number(QStringLiteral("FLAG"), qint64(mode));
    const bool withLabel = table == LayoutTable::Department;  // an article keeps one row
    db::ReplaceRow(QStringLiteral("DELETE FROM ") + tableName(table) + QStringLiteral(" WHERE ")
                       + keyWhere(table, key, withLabel),
                   row.insert());
}

}  // namespace talvero::masters::texts
