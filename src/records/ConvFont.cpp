/*
 * Loads the two font translation tables held in transfer::FontMapB and FontMapU and answers
 * lookups in them. LoadConvFont resets both and passes each usable row to addRow, which grows a
 * table as needed; ConvFontB and ConvFontU then read through mapped. Lookups never load, so they
 * give the index itself until a load has filled the tables.
 */
#include "records/ConvFont.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/TransferState.h"
#include "platform/files/FileChecks.h"

#include <vector>

namespace talvero::records {

namespace {

// A font index that lies beyond the end of a table maps to itself.
int mapped(const std::vector<int16_t>& table, int16_t index)
{
    // The index must not be negative: -1 would pass the size test and read outside the table. Both
    // callers return early for that.
    return index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : index;
}

// Entries up to `from` are added as identity before it is set: on table {0}, "B,3,7" gives {0, 1,
// 2, 7}.
void addRow(std::vector<int16_t>& table, const QString& from, const QString& to)
{
    const int16_t k = basic::CInt(basic::Val(from));  // error 6 beyond 16 bits
    const int16_t code = basic::CInt(basic::Val(to));
    // The error leaves the loop in LoadConvFont, so later rows are not read.
    if (k < 0)
        throw basic::BasicError(9, QStringLiteral("Indice non compreso nell'intervallo"));
    for (auto i = static_cast<int>(table.size()); i <= k; ++i)
        table.push_back(static_cast<int16_t>(i));
    table[static_cast<size_t>(k)] = code;
}

}  // namespace

void LoadConvFont()
{
    transfer::FontMapB = {0};
    transfer::FontMapU = {0};
    const QString path = files::ProgramFile(QStringLiteral("CONVFONT.CSV"));
    if (!files::FileExists(path))
        return;
    try {
        for (const QString& line : files::ReadLines(path)) {
            const QStringList fields = line.split(QLatin1Char(','));
            if (fields.size() < 3 || fields[0].isEmpty())
                continue;
            const QChar kind = fields[0].at(0).toUpper();
            if (kind == QLatin1Char('B'))
                addRow(transfer::FontMapB, fields[1], fields[2]);
            else if (kind == QLatin1Char('U'))
                addRow(transfer::FontMapU, fields[1], fields[2]);
        }
    } catch (const basic::BasicError&) {
        // The rows read so far stay in effect.
    }
}

QString ConvFontB(int16_t index)
{
    if (index < 0)
        return QStringLiteral("00");
    const int font = mapped(transfer::FontMapB, index);
    if (font >= 0 && font < 100) {  // every font of a label: its two digits, written at once
        const QChar digits[2] = {QChar(u'0' + font / 10), QChar(u'0' + font % 10)};
        return QString(digits, 2);
    }
    // Keeps the last two characters: 123 gives "23".
    return (QStringLiteral("00") + QString::number(font)).right(2);
}

QString ConvFontU(int16_t index)
{
    if (index < 0)
        return QStringLiteral("0");
    return QString::number(mapped(transfer::FontMapU, index));
}

}  // namespace talvero::records
