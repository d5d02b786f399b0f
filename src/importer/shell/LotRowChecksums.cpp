/*
 * Computes the checksums by which lots of the same content are recognised, leaving the arithmetic
 * to the lots functions. The 32-bit form draws on two parts of ImporterState: the Riga0 flags and
 * codes choose the columns, LotColumns gives their texts. Both must be loaded before the call, and
 * two results compare only under the same row-0 choice and the same IngresVincoloData setting.
 */
#include "importer/shell/LotRowChecksums.h"

#include "common/ErrorBox.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "lots/LotChecksums.h"

#include <QStringList>
#include <array>
#include <optional>

namespace talvero::importer {

namespace {

// n counts from 1. In "0100" pair 1 is set and pair 2 is not; pair 3 lies past the end, reads as
// empty and so counts as set.
bool pairSet(const QString& flags, int n) { return flags.mid(2 * (n - 1), 2) != QLatin1String("00"); }

// The columns of row 0 that the checksum reads. Row 0 changes with the department only, so the
// choice is made again only when its flags or codes differ from those it was made of.
const std::array<bool, 30>& selectedColumns(const ImporterState& s)
{
    struct Choice {
        QString norm, maci;
        std::array<QString, 30> codes, secondCodes;
        std::array<bool, 30> selected{};
    };
    // One choice per thread. The reference handed out points into it, so it must be used before a
    // later call replaces the choice.
    thread_local std::optional<Choice> last;
    if (!last || last->norm != s.Riga0NORM || last->maci != s.Riga0MACI || last->codes != s.Riga0CODICE
        || last->secondCodes != s.Riga0BCODICE) {
        std::array<bool, 30> selected{};
        for (int n = 1; n <= 30; ++n)
            selected[size_t(n - 1)] =
                lots::ColumnSelected(pairSet(s.Riga0NORM, n) || pairSet(s.Riga0MACI, n),
                                     lots::ColumnCode(s.Riga0CODICE[n - 1]), lots::ColumnCode(s.Riga0BCODICE[n - 1]));
        last.emplace(Choice{s.Riga0NORM, s.Riga0MACI, s.Riga0CODICE, s.Riga0BCODICE, selected});
    }
    return last->selected;
}

}  // namespace

QString InitRTRC_Checksum(const db::Recordset& rs)
{
    try {
        return lots::RowChecksum16(rs);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("InitRTRC_Checksum"), e);
        return {};
    }
}

QString InitRTRC_Checksum10(const QString& col1, const QString& col2, const QString& col3, const QString& col4,
                            const QString& col5, const QString& col6, const QString& col7, const QString& col8,
                            const QString& col9, const QString& col10)
{
    return lots::LotChecksum16({col1, col2, col3, col4, col5, col6, col7, col8, col9, col10});
}

QString Checksum32_400(const QString& DataCheck, const QString& PQCCol, const QString& CodRep, const QString& CodGm)
{
    const ImporterState& s = Importer();
    const std::array<bool, 30>& columns = selectedColumns(s);
    QStringList selected;
    for (size_t n = 0; n < columns.size(); ++n)
        if (columns[n])
            selected << basic::Trim(s.LotColumns[n]);
    QStringList tail;
    // With the date in, the same content loaded on two days gives different input, so
    // CheckExistRTRC_400 is not given the earlier day's checksum; without it, a later load can
    // find the open row.
    if (settings::setup().IngresVincoloData != 0)
        tail << DataCheck;
    // These go in as texts, not numbers, and in this order: a group "07" is other input than "7".
    tail << PQCCol << CodRep << CodGm;
    return lots::LotChecksum32(selected, tail);
}

}  // namespace talvero::importer
