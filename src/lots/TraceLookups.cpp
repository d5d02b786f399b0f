#include "lots/TraceLookups.h"

#include "common/lookups/LookupQuery.h"
#include "db/Sql.h"
#include "lots/LotRow.h"
#include "platform/basic/BasicError.h"
#include "state/Setup.h"

namespace talvero::lots {

using basic::Variant;
using lookups::Pointer;
using lookups::requireWholeNumber;
using lookups::lookup;
using lookups::textOf;

namespace {

// The rows of a lot row number, the first written first: a short code keeps several rows (of
// departments, groups, closed lots) and these look-ups read the first. Narrowed further (by
// department), the order is a sort of the few rows its index finds ("+rowid" keeps the planner
// from walking every row of the number to save that sort).
QString selectRtrc(const QString& row, const QString& narrowing = {})
{
    return QStringLiteral("SELECT * FROM RTRC WHERE RIGA = ") + row + narrowing
        + (narrowing.isEmpty() ? QStringLiteral(" ORDER BY rowid") : QStringLiteral(" ORDER BY +rowid"));
}

// One data-item code of a header or lot row: 1 (lot code) and 3 (ear tag) identify the lot.
enum class Code { LotColumn, Other, Stop };

Code classify(const Variant& code)
{
    if (code.isNull())
        return Code::Other;
    try {
        const double value = code.toDouble();
        return value == 1 || value == 3 ? Code::LotColumn : Code::Other;
    } catch (const basic::BasicError&) {
        return Code::Stop;  // a blank or a letter ends the search
    }
}

// The lot column of the current row: CODICEn, else BCODICEn, for n = 1..30; 0 when none.
int16_t lotColumn(const db::Recordset& row)
{
    for (int n = 1; n <= lots::LotRow::kColumns; ++n) {
        for (const QString& field : {lots::LotRow::codeColumn(n), lots::LotRow::secondCodeColumn(n)}) {
            switch (classify(row.field(field))) {
            case Code::LotColumn: return static_cast<int16_t>(n);
            case Code::Stop: return 0;
            case Code::Other: break;
            }
        }
    }
    return 0;
}

// Runs sql and gives the first row's lot column, 0 when no row.
int16_t lotColumnOf(const QString& sql)
{
    db::Recordset rows = db::Select(sql);
    return rows.eof() ? int16_t(0) : lotColumn(rows);
}

QString columnName(int16_t column) { return lots::LotRow::textColumn(column); }

}  // namespace

QString GetTestoRTRC(const QString& row, int16_t column)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        return textOf(db::SelectField(selectRtrc(requireWholeNumber(row)), columnName(column)));
    });
}

QString GetTestoRTRCGenerale(const QString& row, int16_t column)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        const QString sql =
            selectRtrc(requireWholeNumber(row), QStringLiteral(" AND STATUS < 10 AND CODREP = 0 AND CODGM = 0"));
        return textOf(db::SelectField(sql, columnName(column)));
    });
}

QString GetCampoRTRC(const QString& row, int16_t selector)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        db::Recordset rows = db::Select(selectRtrc(requireWholeNumber(row)));
        if (rows.eof())
            return QString();
        switch (selector) {
        case 11: return rows.field(QStringLiteral("DATA_CARICO")).toString();
        case 12: return rows.field(QStringLiteral("IDKEY")).toString();
        default: return QString();
        }
    });
}

QString GetLottoRTRC(const QString& row, const QString& department)
{
    return lookup<QString>(Pointer::Busy, {}, [&] {
        const QString owner =
            settings::setup().LivelloTracciabilita == 2 ? requireWholeNumber(department) : QStringLiteral("0");
        db::Recordset rows =
            db::Select(selectRtrc(requireWholeNumber(row), QStringLiteral(" AND STATUS < 10 AND CODREP = ") + owner));
        if (rows.eof())
            return QString();
        const int16_t column = lotColumn(rows);
        if (column == 0)
            return QString();
        const Variant text = rows.field(columnName(column));
        return text.isNull() ? QString() : text.toString();
    });
}

int16_t GetColonnaLotto()
{
    return lookup<int16_t>(Pointer::Busy, 0, [] { return lotColumnOf(selectRtrc(QStringLiteral("0"))); });
}

int16_t GetColonnaLottoRep(const QString& department, const QString& group)
{
    return lookup<int16_t>(Pointer::Untouched, 0, [&] {
        return lotColumnOf(selectRtrc(QStringLiteral("0"), QStringLiteral(" AND CODREP = ") + requireWholeNumber(department)
                                                               + QStringLiteral(" AND CODGM = ") + requireWholeNumber(group)));
    });
}

}  // namespace talvero::lots
