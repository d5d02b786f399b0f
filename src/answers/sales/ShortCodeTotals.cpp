/*
 * Handles one 289 line in two independent steps: it passes the line to the pending-command marks,
 * then books the totals of its short code. The second step first updates the earliest and latest
 * weighing kept in memory, then looks for the day's RPSHS row of the code; without one, insertRow
 * writes the line's figures with the open lot's data, otherwise updateRow writes the increased
 * totals and the wider booking span. Dates travel as dd/mm/yy text and are compared as day
 * numbers, with kNoDate standing for a missing one.
 */
#include "answers/sales/ShortCodeTotals.h"

#include "answers/AnswerLine.h"
#include "answers/sales/ReceiptRows.h"
#include "answers/sales/SalesFields.h"
#include "lots/TraceLookups.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "state/AnswerState.h"
#include "state/ProgramState.h"
#include "state/Setup.h"
#include "transfer/PendingSql.h"

#include <exception>
#include <optional>

namespace talvero::answers {

using namespace sales;

namespace {

// The day number "00/00/00" gives (30 November 1999): no date.
constexpr qint64 kNoDate = 36494;

// dd/mm/yy of a ddmmyy field, hh:mm of an hhmm field.
QString dateText(const QString& ddmmyy) { return ddmmyy.mid(0, 2) + '/' + ddmmyy.mid(2, 2) + '/' + ddmmyy.mid(4, 2); }
// 0930 becomes 09:30.
QString timeText(const QString& hhmm) { return hhmm.mid(0, 2) + ':' + hhmm.mid(2, 2); }

// The day number of a dd/mm/yy text, the two-digit years 00-29 meaning 2000-2029.
std::optional<qint64> dayOfText(const QString& text)
{
    // Cut by position, so the separators are skipped without being checked: 05/03/24 gives 5, 3
    // and 24.
    const auto d = FieldValue(text.mid(0, 2)), m = FieldValue(text.mid(3, 2)), y = FieldValue(text.mid(6, 2));
    if (!d || !m || !y || text.size() != 8)
        return std::nullopt;
    try {
        // DateSerial carries parts out of range over instead of refusing them: month 0 of 2000 is
        // December 1999 and day 0 the day before its first. 00/00/00 therefore yields kNoDate and
        // not nullopt, and callers treat both alike.
        return DayNumberOf(basic::DateSerial(int(*y), int(*m), int(*d)));
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}

// A booking instant of the 2000s from ddmmyy and hhmm; invalid when the fields are no numbers.
QDateTime bookingInstant(const QString& ddmmyy, const QString& hhmm)
{
    const auto d = FieldValue(ddmmyy.mid(0, 2)), m = FieldValue(ddmmyy.mid(2, 2)), y = FieldValue(ddmmyy.mid(4, 2));
    const auto h = FieldValue(hhmm.mid(0, 2)), n = FieldValue(hhmm.mid(2, 2));
    if (!d || !m || !y || !h || !n)
        return {};
    try {
        const QDate date = basic::DateSerial(2000 + int(*y), int(*m), int(*d));
        // The time is added as seconds, 0930 as 34200, so an hour of 24 moves on to the next day
        // instead of being refused.
        return QDateTime(date, QTime(0, 0)).addSecs(*h * 3600 + *n * 60);
    } catch (const basic::BasicError&) {
        return {};
    }
}

void keepBookings(const QString& line, qint64 shortCode)
{
    // The field has three columns and can hold up to 999, but bookings are kept for codes 0 to 99
    // only; others still get their totals stored.
    if (shortCode < 0 || shortCode > 99)
        return;
    const auto i = static_cast<size_t>(shortCode);
    // A day of 00, or one that is no number, means that the line has no booking, and the kept
    // instant stays.
    if (FieldValue(Cols(line, 34, 35)).value_or(0) > 0) {
        const QDateTime first = bookingInstant(Cols(line, 34, 39), Cols(line, 40, 43));
        // An invalid entry is an empty slot and takes whatever comes first; after that only an
        // earlier instant replaces it. The last booking below works the other way round.
        if (first.isValid() && (!PrimaPesataShort[i].isValid() || first < PrimaPesataShort[i]))
            PrimaPesataShort[i] = first;
    }
    if (FieldValue(Cols(line, 44, 45)).value_or(0) > 0) {
        const QDateTime last = bookingInstant(Cols(line, 44, 49), Cols(line, 50, 53));
        if (last.isValid() && (!UltimaPesataShort[i].isValid() || last > UltimaPesataShort[i]))
            UltimaPesataShort[i] = last;
    }
}

// The defaults stand for "no open lot" and are written to the row as they are.
struct LotData {
    qint64 pesoIn = 0, pesoCl = 0, insman = 0, pqccol = 0;
    QString dataCarico, idKey;
};

// The LEFT JOIN in readLot leaves the view's columns Null when a lot has no loading entry.
qint64 longOr0(const basic::Variant& v) { return v.isNull() ? 0 : v.toLong(); }

// Several open lots may match; the one with the lowest rowid supplies the data. For department the
// caller passes 0 below traceability level 2.
LotData readLot(qint64 shortCode, qint64 department)
{
    LotData lot;
    try {
        db::Recordset rs = db::Select(
            db::Sql("SELECT RTRC.IDKEY AS IDKEY, RTRC.INSMAN AS INSMAN, RTRC.PQCCOL AS PQCCOL, V.LORDO0 AS LORDO,"
                    " V.PESOCL0 AS PESOCL, V.DATAOP0 AS DATA_CARICO FROM RTRC LEFT JOIN RTRC_REG_IN_VIEW AS V"
                    " ON RTRC.SERIALNUMBER = V.SERIALNUMBER WHERE RTRC.RIGA = %1 AND RTRC.CODREP = %2"
                    " AND RTRC.STATUS < 10 ORDER BY +RTRC.rowid")
                .number(shortCode)
                .number(department));
        if (rs.eof())
            return lot;
        lot.pesoIn = longOr0(rs.field(QStringLiteral("LORDO")));
        lot.pesoCl = longOr0(rs.field(QStringLiteral("PESOCL")));
        const auto loaded = rs.field(QStringLiteral("DATA_CARICO"));
        // A lot without a loading date gets today's.
        const QDate day = loaded.isNull() ? clock::Today() : loaded.toDate().date();
        lot.dataCarico = day.toString(QStringLiteral("dd/MM/yy"));
        const auto key = rs.field(QStringLiteral("IDKEY"));
        lot.idKey = key.isNull() ? QString() : key.toString();
        lot.insman = longOr0(rs.field(QStringLiteral("INSMAN")));
        lot.pqccol = longOr0(rs.field(QStringLiteral("PQCCOL")));
    } catch (const std::exception&) {
        // A failure part way gives back an empty LotData, never one that is half filled.
        return {};
    }
    return lot;
}

struct Record {
    QString department;  // columns 11-14 as they stand
    qint64 shortCode = 0, weight = 0, units = 0;
    QString firstDate, firstTime, lastDate, lastTime;  // dd/mm/yy, hh:mm
};

void insertRow(const Record& r, const LotData& lot, qint64 today)
{
    // Unreadable dates and 00/00/00 both end up as kNoDate and are then replaced by 99999 for the
    // first booking and 0 for the last. A row without bookings thus has a first day after any real
    // one and a last day before any real one.
    qint64 dataPr = dayOfText(r.firstDate).value_or(kNoDate), dataEr = dayOfText(r.lastDate).value_or(kNoDate);
    if (dataPr == kNoDate)
        dataPr = 99999;
    if (dataEr == kNoDate)
        dataEr = 0;
    const QString lotText = lots::GetLottoRTRC(QString::number(r.shortCode), r.department);
    db::Execute(db::SqlRow(QStringLiteral("RPSHS"))
                    .date(QStringLiteral("DATA_ACQUIS"), DateValue(clock::Today()))
                    .number(QStringLiteral("SHCODE"), r.shortCode)
                    .number(QStringLiteral("DATANR"), today)
                    .number(QStringLiteral("IEURO"), qint64(mainwin::ModoLire))
                    .number(QStringLiteral("SHWHT"), r.weight)
                    .number(QStringLiteral("SHUNT"), r.units)
                    .text(QStringLiteral("DFBOOK"), r.firstDate, 8)
                    .text(QStringLiteral("TFBOOK"), r.firstTime, 6)
                    .text(QStringLiteral("DLBOOK"), r.lastDate, 8)
                    .text(QStringLiteral("TLBOOK"), r.lastTime, 6)
                    .number(QStringLiteral("PESOIN"), lot.pesoIn)
                    .number(QStringLiteral("PESOCL"), lot.pesoCl)
                    .number(QStringLiteral("PERSFRIDO"), qint64(0))
                    .text(QStringLiteral("DESCRI"), lotText, 20)
                    .number(QStringLiteral("RETE"), qint64(0))
                    .number(QStringLiteral("DATAPR"), dataPr)
                    .number(QStringLiteral("DATAER"), dataEr)
                    .text(QStringLiteral("DATA_CARICO"), lot.dataCarico, 10)
                    .text(QStringLiteral("IDKEY"), lot.idKey, 100)
                    .number(QStringLiteral("INSMAN"), lot.insman)
                    .number(QStringLiteral("PQCCOL"), lot.pqccol)
                    .insert());
}

// A booking (date text and hh:mm) stored in the row against the record's; `earlier` picks the
// earlier of the two, else the later. A record without a date keeps the stored one.
struct Booking {
    QString date, time;
    qint64 day = kNoDate;
};
// The order of the checks matters: a record without a date must not displace a stored one, and a
// stored entry without a date must give way before the two are compared.
Booking pick(const Booking& stored, const Booking& record, bool earlier)
{
    if (record.date == QLatin1String("00/00/00") || record.day == kNoDate)
        return stored;
    if (stored.day == kNoDate)
        return record;
    // Day and time form one number: 5 March 2024 at 09:30 is day 45356 and gives 453560930. The
    // time stays below 10000, so the day decides first. On a tie the stored booking is kept.
    const qint64 s = stored.day * 10000 + LeadingValue(QString(stored.time).remove(':'));
    const qint64 r = record.day * 10000 + LeadingValue(QString(record.time).remove(':'));
    return (earlier ? r < s : r > s) ? record : stored;
}

// weight and units are the new totals, already summed by the caller, and are written as they come.
// Only the bookings are merged here, against the row read again.
void updateRow(const Record& r, qint64 today, qint64 weight, qint64 units)
{
    db::Recordset rs = db::Select(
        db::Sql("SELECT * FROM RPSHS WHERE SHCODE = %1 AND DATANR = %2").number(r.shortCode).number(today));
    if (rs.eof())
        return;
    // An empty or Null column falls back to the current date or time, so such a row takes part in
    // the comparison as if it had been booked now.
    const auto text = [&](const char* column, const QString& fallback) {
        const auto v = rs.field(QLatin1String(column));
        return v.isNull() || v.toString().isEmpty() ? fallback : v.toString();
    };
    const QString todayText = clock::Today().toString(QStringLiteral("dd/MM/yy"));
    const QString nowText = clock::Now().toString(QStringLiteral("hh:mm"));
    Booking storedFirst{text("DFBOOK", todayText), text("TFBOOK", nowText)};
    Booking storedLast{text("DLBOOK", todayText), text("TLBOOK", nowText)};
    storedFirst.day = dayOfText(storedFirst.date).value_or(kNoDate);
    storedLast.day = dayOfText(storedLast.date).value_or(kNoDate);
    const Booking first = pick(storedFirst, {r.firstDate, r.firstTime, dayOfText(r.firstDate).value_or(kNoDate)}, true);
    const Booking last = pick(storedLast, {r.lastDate, r.lastTime, dayOfText(r.lastDate).value_or(kNoDate)}, false);
    // The texts needed are copied out by now; the lambda reads from rs and must not be called
    // after this.
    rs.close();
    // Both dates come before both times, unlike the column order of the insert, and the chained
    // values have to keep that order. Days are replaced by 99999 and 0 as in insertRow.
    db::Execute(db::Sql("UPDATE RPSHS SET SHWHT = %1, SHUNT = %2, DFBOOK = '%3', DLBOOK = '%4', TFBOOK = '%5',"
                        " TLBOOK = '%6', DATAPR = %7, DATAER = %8 WHERE SHCODE = %9 AND DATANR = %10")
                    .number(weight)
                    .number(units)
                    .text(first.date, 8)
                    .text(last.date, 8)
                    .text(first.time, 6)
                    .text(last.time, 6)
                    .number(first.day == kNoDate ? qint64(99999) : first.day)
                    .number(last.day == kNoDate ? qint64(0) : last.day)
                    .number(r.shortCode)
                    .number(today));
}

}  // namespace

void StoreShortCodeTotals(const QString& line)
{
    // Has its own try so that a failing mark does not keep the totals from being stored.
    try {
        if (basic::DigitsNumber(Cols(line, 11, 14)) && basic::DigitsNumber(Cols(line, 17, 19))) {
            int32_t slot = 6;
            transfer::PendingCmd_MarkLine(slot, Cols(line, 7, 7), Cols(line, 10, 10), line);
        }
    } catch (const std::exception&) {}
    try {
        Record r;
        r.shortCode = FieldNumber(Cols(line, 17, 19));
        // Comes before the two returns below, so the first and last weighing are kept even for
        // lines whose totals are not stored.
        keepBookings(line, r.shortCode);
        if (Cols(line, 10, 10) == QLatin1String("1"))
            return;
        const int16_t level = settings::setup().LivelloTracciabilita;
        // Above level 2 no RPSHS row is written.
        if (level > 2)
            return;
        r.department = Cols(line, 11, 14);
        r.weight = FieldNumber(Cols(line, 20, 26));
        r.units = FieldNumber(Cols(line, 27, 33));
        r.firstDate = dateText(Cols(line, 34, 39));
        r.firstTime = timeText(Cols(line, 40, 43));
        r.lastDate = dateText(Cols(line, 44, 49));
        r.lastTime = timeText(Cols(line, 50, 53));
        // Taken once and used for the lookup, the insert and the update, so that all three address
        // the same day's row.
        const qint64 today = DayNumberOf(clock::Today());
        // At level 2 the lot is the department's: a department that is no number loses the lot
        // data only, the totals are stored all the same.
        const std::optional<qint64> department = level == 2 ? basic::DigitsNumber(r.department) : qint64(0);
        const LotData lot = department ? readLot(r.shortCode, *department) : LotData{};
        const auto stored = db::SelectField(
            db::Sql("SELECT * FROM RPSHS WHERE SHCODE = %1 AND DATANR = %2").number(r.shortCode).number(today),
            QStringLiteral("SHWHT"));
        // No value means that the day has no row for this code yet. A row whose SHWHT is Null does
        // have a value and goes on to the update, where it counts as 0.
        if (!stored) {
            insertRow(r, lot, today);
            return;
        }
        const auto units = db::SelectField(
            db::Sql("SELECT * FROM RPSHS WHERE SHCODE = %1 AND DATANR = %2").number(r.shortCode).number(today),
            QStringLiteral("SHUNT"));
        // Unlike the RP_* totals, these add up: a stored weight of 1200 and a line with 300 give
        // 1500.
        updateRow(r, today, longOr0(*stored) + r.weight, (units ? longOr0(*units) : 0) + r.units);
    } catch (const std::exception&) {}
}

}  // namespace talvero::answers
