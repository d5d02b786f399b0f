/*
 * Fills the work tables REPFAS and OPEFAS with one day's sales, split into hour or half-hour slots
 * per department or per operator. RepFas and OpeFas only describe their table; buildSlots does the
 * work for both. It empties the table, runs one grouped query per slot and inserts a row for each
 * department or operator that sold something in it. Errors do not leave buildSlots: they are noted
 * for LastBuildError, and the result is false.
 */
#include "reports/DepartmentSlots.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "reports/BuildOutcome.h"
#include "reports/BuildWrites.h"

namespace talvero::reports {

namespace {

using basic::Variant;

// A SUM whose CASE matches no line is Null, for example PESO for a department that sold only
// pieces; it counts as 0.
double num(const Variant& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// The hour in the first two characters of an hour field (padded to four with leading zeros).
int hourOf(const QString& field, const QString& caption)
{
    // "830" becomes "0830" and gives 8, an empty field gives 0, and 24 wraps to 0.
    return int(NumberOfField(field.rightJustified(4, u'0').left(2), caption) % 24);
}

// 830 gives "08:30"; the end of the slot that starts at 23 is 2400 and gives "24:00".
QString clockText(int hhmm) { return QStringLiteral("%1:%2").arg(hhmm / 100, 2, 10, QChar(u'0')).arg(hhmm % 100, 2, 10, QChar(u'0')); }

struct Slot {
    int low, high, start, end;  // ORANR bounds; start and end as HHMM
};

// The bounds are inclusive and reach up to 99, so no value falls between two slots. Hour 8 gives
// 800 to 899, or with half hours 800 to 829 and 830 to 899. The end shown is the start of the next
// slot. If first is greater than last the list is empty.
QList<Slot> slotsOfDay(int first, int last, bool halfHours)
{
    QList<Slot> list;
    for (int h = first; h <= last; ++h) {
        if (!halfHours) {
            list.append({h * 100, h * 100 + 99, h * 100, (h + 1) * 100});
            continue;
        }
        list.append({h * 100, h * 100 + 29, h * 100, h * 100 + 30});
        list.append({h * 100 + 30, h * 100 + 99, h * 100 + 30, (h + 1) * 100});
    }
    return list;
}

// What differs between the departments' and the operators' slots.
struct SlotTable {
    QString table, key;
    int piecesKind;
    bool receiptCounts;
    QString fromDepartment, toDepartment;  // the captions of the window's department fields
};

// Weight and pieces come from different lines, told apart by PESOPEZZO; the money sums take both.
// The key column is put into the text because a column name cannot be bound, while the day, hours
// and departments are bound in the order of the question marks.
QString slotTotals(const SlotTable& t)
{
    return QStringLiteral(
               "SELECT %1 AS KEYCODE, SUM(CASE WHEN PESOPEZZO = 0 THEN TOTALEPESO END) AS PESO, "
               "SUM(CASE WHEN PESOPEZZO = %2 THEN TOTALEARTICOLI END) AS PEZZI, SUM(MARGINE) AS UTILE, SUM(COSTOPLU) AS "
               "COSTO, SUM(IMPORTO_NETTO) AS IMPNET, SUM(TOTALE) AS IMPORTO, COUNT(PLU) AS NUMART FROM SCONTRINO "
               "WHERE substr(DATA,1,10) = ? AND ORANR >= ? AND ORANR <= ? AND REPARTO >= ? AND REPARTO <= ? AND TIPOTRAN >= 0 "
               "AND TIPOTRAN <= 1 GROUP BY %1 ORDER BY %1")
        .arg(t.key)
        .arg(t.piecesKind);
}

// Distinct receipts of a slot's department closed with `type`.
Variant receipts(const QString& iso, const Slot& s, const Variant& dep, int type)
{
    const auto n = db::SelectField(QStringLiteral("SELECT COUNT(DISTINCT SCONTRINO) AS N FROM SCONTRINO WHERE substr(DATA,1,10) "
                                                  "= '%1' AND REPARTO = %2 AND ORANR >= %3 AND ORANR <= %4 AND TIPOTRAN = %5")
                                       .arg(iso)
                                       .arg(int64_t(num(dep)))
                                       .arg(s.low)
                                       .arg(s.high)
                                       .arg(type),
                                   QStringLiteral("N"));
    return n ? *n : Variant(int64_t(0));
}

bool buildSlots(const SlotTable& t, const QDate& day, const QString& fromHour, const QString& toHour, bool halfHours,
                const QString& repDa, const QString& repA)
{
    ui::HourglassScope hourglass;
    try {
        // The four fields are read before the table is touched, so a field without a number leaves
        // the previous rows in place.
        const int first = hourOf(fromHour, QStringLiteral("Da ora")), last = hourOf(toHour, QStringLiteral("A ora"));
        const int64_t depFrom = NumberOfField(repDa, t.fromDepartment), depTo = NumberOfField(repA, t.toDepartment);
        // Declared inside the try block, so when an error is thrown its destructor commits the
        // rows written so far before the handler below runs.
        BuildWrites writes;
        writes.execute(QStringLiteral("DELETE FROM ") + t.table);
        const QDate d = day.isValid() ? day : QDate(1899, 12, 30);
        const QString iso = d.toString(QStringLiteral("yyyy-MM-dd"));
        for (const Slot& s : slotsOfDay(first, last, halfHours)) {
            db::Recordset rs = db::Select(slotTotals(t), {Variant(iso), Variant(int64_t(s.low)), Variant(int64_t(s.high)),
                                                          Variant(depFrom), Variant(depTo)});
            for (; !rs.eof(); rs.moveNext()) {
                const Variant key = rs.field(QStringLiteral("KEYCODE"));
                const double amount = num(rs.field(QStringLiteral("IMPORTO")));
                // The key's takings over the whole day, not just the chosen hours, within the same
                // departments. A slot of 50 in a day of 200 gets INCTOT 25.
                const auto dayTotal = db::SelectField(
                    QStringLiteral("SELECT SUM(TOTALE) AS SOMMA FROM SCONTRINO WHERE substr(DATA,1,10) = '%1' AND %2 = %3 "
                                   "AND TIPOTRAN >= 0 AND TIPOTRAN <= 1 AND REPARTO >= %4 AND REPARTO <= %5")
                        .arg(iso, t.key)
                        .arg(int64_t(num(key)))
                        .arg(depFrom)
                        .arg(depTo),
                    QStringLiteral("SOMMA"));
                const double total = dayTotal ? num(*dayTotal) : 0.0;
                // A day total of 0 or less against positive slot takings (negative lines) has no share: 0.
                const double share = amount > 0 && total > 0 ? Share(amount, total) : 0.0;
                const double cost = num(rs.field(QStringLiteral("COSTO"))) / 10.0;  // tenths, returns too
                // The order has to match the column list below, including the key in third place.
                // Weight, pieces and net amount lose their decimals, share and cost are rounded,
                // and IMPORTO and UTILE keep theirs.
                QList<Variant> values{Variant(clockText(s.start)), Variant(clockText(s.end)), key,
                                      Variant(d.toString(QStringLiteral("dd/MM/yyyy"))),
                                      Variant(int64_t(num(rs.field(QStringLiteral("PESO"))))), Variant(amount),
                                      Variant(num(rs.field(QStringLiteral("UTILE")))),
                                      Variant(int64_t(basic::Round(Variant(share), 0))),
                                      Variant(int64_t(num(rs.field(QStringLiteral("PEZZI"))))),
                                      Variant(int64_t(basic::Round(Variant(cost), 0))),
                                      Variant(int64_t(num(rs.field(QStringLiteral("IMPNET")))))};
                QString columns = QStringLiteral("ORAST,ORAEN,%1,DATA,PESO,IMPORTO,UTILE,INCTOT,PEZZI,COSTO,IMPORTO_NETTO").arg(t.key);
                if (t.receiptCounts) {
                    columns += QStringLiteral(",NUMCLI,NUMART,CLIETI");
                    // Follows the order NUMCLI, NUMART, CLIETI: receipts closed with type 3, the
                    // line count, then receipts closed with type 1.
                    values << receipts(iso, s, key, 3) << rs.field(QStringLiteral("NUMART")) << receipts(iso, s, key, 1);
                }
                QStringList marks;
                for (int i = 0; i < values.size(); ++i)
                    marks << QStringLiteral("?");
                writes.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.table, columns, marks.join(u',')), values);
            }
        }
        // Committing here and not in the destructor lets a failed commit reach the handler and be
        // reported.
        writes.commit();
        return true;
    } catch (const std::exception& e) {
        NoteBuildError(e);
        return false;
    }
}

}  // namespace

bool RepFas(const QDate& day, const QString& fromHour, const QString& toHour, bool halfHours, const QString& repDa,
            const QString& repA)
{
    return buildSlots({QStringLiteral("REPFAS"), QStringLiteral("REPARTO"), 2, true, QStringLiteral("Da reparto"),
                       QStringLiteral("A reparto")},
                      day, fromHour, toHour, halfHours, repDa,
                      repA);
}

// Groups by operator, but the range still limits departments. Slots are whole hours, pieces are
// the lines with PESOPEZZO 1, and no receipts are counted.
bool OpeFas(const QDate& day, const QString& fromHour, const QString& toHour, const QString& repDa, const QString& repA)
{
    return buildSlots({QStringLiteral("OPEFAS"), QStringLiteral("OPERATORE"), 1, false, QStringLiteral("Da Reparto"),
                       QStringLiteral("A Reparto")},
                      day, fromHour, toHour, false, repDa,
                      repA);
}

}  // namespace talvero::reports
