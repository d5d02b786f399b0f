/*
 * Ages the RTRC lots by date and by weight sold, through SQL updates built as text. Weights go
 * before dates, because closing an exhausted lot writes the DATA_VALID and DATA_REPAC that the
 * date step then reads. UpdateRTRCDates and UpdateRTRCWeights log a database error and return;
 * UpdateRTRCDatesInTransaction calls the same inner steps without a catch. LottiFilter and
 * UserLotsAnd turn the traceability level into conditions that other queries append.
 */
#include "lots/LotUpkeep.h"

#include "state/CurrentUser.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "state/LotState.h"
#include "state/Setup.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace talvero::lots {

namespace {

QString dateLiteral(const QDate& date)
{
    return QLatin1Char('#') + date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('#');
}

// Every date up to the end of today counts as past.
QString endOfToday(const QDate& today)
{
    return QLatin1Char('#') + today.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 23:59#");
}

long run(const QString& sql) { return db::Execute(sql); }

// A stop of the upkeep leaves the lots not yet done as they were; the log says so.
void logStop(const QString& procedure, const basic::BasicError& e)
{
    files::AppendTransferLog(QStringLiteral("%1: AGGIORNAMENTO LOTTI INTERROTTO, ERRORE %2 %3")
                                 .arg(procedure)
                                 .arg(e.number())
                                 .arg(e.description()));
}

// Row 0 holds the column titles and must not age. What is appended has to start with AND.
const QString kLive = QStringLiteral(" WHERE RIGA > 0 AND ") + db::FlagLive();

// Lots in use without dates get them from their loading day.
void fillMissingDates(int16_t primaSoglia, int16_t secondaSoglia)
{
    const QString query = QStringLiteral("SELECT SERIALNUMBER, DATA_CARICO FROM RTRC") + kLive
        + QStringLiteral(" AND STATUS < 4 AND DATA_VALID IS NULL AND DATA_CARICO IS NOT NULL");
    QList<QPair<long, QDate>> lots;
    for (db::Recordset rs = db::Select(query); !rs.eof(); rs.moveNext())
        lots.append({basic::CLng(rs.field(QStringLiteral("SERIALNUMBER"))),
                     basic::CDate(rs.field(QStringLiteral("DATA_CARICO"))).date()});
    // With thresholds 10 and 5, a lot loaded on the 1st gets DATA_VALID on the 11th and DATA_REPAC
    // on the 16th. The repeated NULL test spares a date entered since the read.
    for (const auto& [serial, loaded] : lots)
        run(QStringLiteral("UPDATE RTRC SET DATA_VALID = ") + dateLiteral(loaded.addDays(primaSoglia))
            + QStringLiteral(", DATA_REPAC = ") + dateLiteral(loaded.addDays(primaSoglia + secondaSoglia)) + kLive
            + QStringLiteral(" AND STATUS < 4 AND DATA_VALID IS NULL AND SERIALNUMBER = ") + QString::number(serial));
}

void dates(int16_t withWeights, int16_t primaSoglia, int16_t secondaSoglia, const QDate& today)
{
    if (primaSoglia != 0) {
        fillMissingDates(primaSoglia, secondaSoglia);
        // Comes after the filling, so that an old lot given its dates just now expires in the same
        // run.
        run(QStringLiteral("UPDATE RTRC SET FLAG = 1, STATUS = 4, FLGUPD = 1") + kLive
            + QStringLiteral(" AND STATUS < 4 AND DATA_VALID IS NOT NULL AND DATA_VALID <= ") + endOfToday(today));
    }
    // Weight closing also leaves repack dates to act on, so withWeights opens this step even with
    // both thresholds at 0. Expired lots already stand at STATUS 4, hence <= here.
    if (withWeights != 0 || primaSoglia != 0 || secondaSoglia != 0)
        run(QStringLiteral("UPDATE RTRC SET FLAG = 2, STATUS = 4") + kLive
            + QStringLiteral(
                " AND STATUS <= 4 AND DATA_VALID IS NOT NULL AND DATA_REPAC IS NOT NULL AND DATA_REPAC <= ")
            + endOfToday(today));
}

// The sales stored since the last run mark their lots changed.
void takeNewSales()
{
    // The value 10 sets this run's sales apart: one stored with 1 from here on waits for the next
    // run instead of being cleared unseen. Sales left at 10 by an error are taken up then too.
    run(QStringLiteral("UPDATE SHORTCODE SET FLGELAB = 10 WHERE FLGELAB = 1"));
    run(QStringLiteral("UPDATE RTRC SET FLGUPD = 1 WHERE STATUS < 10 AND SERIALNUMBER IN "
                       "(SELECT SERIALNUMBER FROM SHORTCODE WHERE FLGELAB = 10)"));
    run(QStringLiteral("UPDATE SHORTCODE SET FLGELAB = 0 WHERE FLGELAB = 10"));
}

struct LotWeights {
    long serial = 0;
    bool limitNull = true;  // no weighing or no sale yet
    double in = 0;
    double out = 0;
};

QList<LotWeights> lotsToWeigh()
{
    // SUM over no rows gives NULL, which becomes limitNull. With ChangedLotsOnly at 1 the list
    // depends on FLGUPD, so takeNewSales must have run before.
    const QString query = QStringLiteral("SELECT SERIALNUMBER, "
                                         "(SELECT SUM(PESOCL) FROM RTRC_REG WHERE RTRC_REG.SERIALNUMBER = "
                                         "RTRC.SERIALNUMBER AND TIPOPESO < 100) AS PESOIN, "
                                         "(SELECT SUM(TOTALEPESO) FROM SHORTCODE WHERE SHORTCODE.SERIALNUMBER = "
                                         "RTRC.SERIALNUMBER AND TIPOTRAN = 12) "
                                         "AS PESOOUT FROM RTRC WHERE RIGA > 0 AND STATUS < 4")
        + (ChangedLotsOnly == 1 ? QStringLiteral(" AND (%1 = 1 OR FLGUPD > 0)").arg(db::Flag()) : QString())
        + QStringLiteral(" ORDER BY RIGA");
    QList<LotWeights> lots;
    for (db::Recordset rs = db::Select(query); !rs.eof(); rs.moveNext()) {
        const basic::Variant in = rs.field(QStringLiteral("PESOIN"));
        const basic::Variant out = rs.field(QStringLiteral("PESOOUT"));
        lots.append({basic::CLng(rs.field(QStringLiteral("SERIALNUMBER"))), in.isNull() || out.isNull(),
                     in.isNull() ? 0 : std::round(basic::CDbl(in)), out.isNull() ? 0 : std::round(basic::CDbl(out))});
    }
    return lots;
}

// The weight that may still be sold; nullopt when the lot is passed over. A percentage limit
// that is not whole grams is taken down to the gram: never more than the share allowed.
std::optional<long> remainingWeight(const LotWeights& lot, int16_t percent)
{
    if (lot.in <= 0)
        return std::nullopt;
    const double allowed = std::floor(lot.in * percent / 100.0);
    // Weight did come in, so limitNull can only mean no sale yet: at 90 percent, 9000 of 10000 are
    // free.
    if (lot.limitNull)
        return static_cast<long>(percent > 0 ? allowed : lot.in);
    // 10000 in and 8500 out at 90 percent leave 9000 - 8500 = 500; with percent 0 the plain 1500
    // stands. Overselling gives a negative result, which applyRemaining treats as exhausted.
    double remaining = lot.in - lot.out;
    if (remaining > 1 && percent > 0)
        remaining = allowed - lot.out;
    // Rounding ends a lot up to half a point early: 8960 sold of 10000 is 89.6, taken as 90, so a
    // 90 percent limit gives 1 although 40 are left.
    const double sold = std::nearbyint(lot.out * 100.0 / lot.in);  // halves to the even one
    if (percent > 0 && sold > 0 && sold >= percent)
        remaining = 1;
    return static_cast<long>(remaining);
}

// Runs once per lot weighed, even when its UPDATE changed nothing; lots passed over enter neither
// counter.
void count(long changed)
{
    ++LottiVerificati;
    LottiAggiornati = static_cast<int16_t>(LottiAggiornati + changed);
}

void applyRemaining(const LotWeights& lot, long remaining, const QDate& today)
{
    const QString serial = QString::number(lot.serial);
    if (remaining >= 2) {
        const QString r = QString::number(remaining);
        // The LIMIT1 test keeps a lot whose remainder is unchanged from being marked for sending
        // again.
        count(run(QStringLiteral("UPDATE RTRC SET LIMIT1 = ") + r + QStringLiteral(", FLGUPD = 1 WHERE SERIALNUMBER = ")
                  + serial + QStringLiteral(" AND (LIMIT1 IS NULL OR LIMIT1 <> ") + r + QStringLiteral(")")));
        return;
    }
    // Below 2 the lot is exhausted. A second threshold of 5 puts DATA_REPAC five days ahead and
    // leaves FLAG 2 to dates() on that day; with 0, FLAG becomes 2 at once and FLGUPD is not
    // touched.
    const int16_t seconda = settings::setup().SecondaSogliaGiorni;
    const QString closing = seconda != 0 ? QStringLiteral("FLGUPD = 1") : QStringLiteral("FLAG = 2");
    count(run(QStringLiteral("UPDATE RTRC SET ") + closing + QStringLiteral(", LIMIT1 = 1, STATUS = 4, DATA_VALID = ")
              + dateLiteral(today) + QStringLiteral(", DATA_REPAC = ") + dateLiteral(today.addDays(seconda))
              + QStringLiteral(" WHERE SERIALNUMBER = ") + serial
              + (lot.limitNull ? QString() : QStringLiteral(" AND STATUS < 4"))));
}

// A lot with nothing registered is not sent for a weight change; the list goes in parts small
// enough for one statement.
void clearNoWeight(const QStringList& serials)
{
    constexpr int kPart = 500;
    for (qsizetype i = 0; i < serials.size(); i += kPart)
        run(QStringLiteral("UPDATE RTRC SET FLGUPD = 0 WHERE SERIALNUMBER IN (")
            + serials.mid(i, kPart).join(QLatin1Char(',')) + QLatin1Char(')'));
}

// The weight upkeep; its first database error reaches the caller.
void weighLots()
{
    const QDate today = clock::Today();
    // Zeroed before the LimitePeso test, so that a run without weight limits does not show the
    // previous counts.
    LottiVerificati = 0;
    LottiAggiornati = 0;
    const settings::Setup& s = settings::setup();
    if (s.LimitePeso != 1)
        return;
    takeNewSales();
    QStringList noWeight;
    for (const LotWeights& lot : lotsToWeigh()) {
        // Also takes a lot with sales but no weighing, whose mark from takeNewSales is thereby
        // removed again.
        if (lot.limitNull && lot.in <= 0) {
            noWeight << QString::number(lot.serial);
            continue;
        }
        if (const auto remaining = remainingWeight(lot, s.LimiteInPercentuale))
            applyRemaining(lot, *remaining, today);
    }
    if (!noWeight.isEmpty())
        clearNoWeight(noWeight);
}

}  // namespace

int16_t UpdateRTRCDates(int16_t withWeights, int16_t primaSoglia, int16_t secondaSoglia, int16_t withDates)
{
    const QDate today = clock::Today();
    if (withWeights == 1)
        UpdateRTRCWeights();
    if (withDates == 1) {
        try {
            dates(withWeights, primaSoglia, secondaSoglia, today);
        } catch (const basic::BasicError& e) {
            logStop(QStringLiteral("UpdateRTRCDates"), e);
        }
    }
    ui::DoEvents();
    return 0;
}

void UpdateRTRCWeights()
{
    try {
        weighLots();
    } catch (const basic::BasicError& e) {
        logStop(QStringLiteral("UpdateRTRCWeights"), e);
    }
}

void UpdateRTRCDatesInTransaction(int16_t withWeights, int16_t primaSoglia, int16_t secondaSoglia)
{
    const QDate today = clock::Today();
    // Not through UpdateRTRCWeights, which would catch the error and let the caller commit half an
    // upkeep.
    if (withWeights == 1)
        weighLots();
    dates(withWeights, primaSoglia, secondaSoglia, today);
}

QString LottiFilter()
{
    const settings::Setup& s = settings::setup();
    const QString upTo = QStringLiteral(" RIGA <= ") + QString::number(s.MaxShortcode) + QLatin1Char(' ');
    const int16_t level = s.LivelloTracciabilita;
    if (level == 0)
        return QStringLiteral(" AND CODREP = -1 AND CODGM = -1 ");
    // Level 1 reads the lots under department 0 and group 0, level 2 those with a department only,
    // level 3 those with both. Above 3 the row limit no longer applies.
    if (level < 2)
        return QStringLiteral(" AND CODREP = 0 AND CODGM = 0 AND") + upTo;
    if (level == 2)
        return QStringLiteral(" AND CODREP > 0 AND CODGM = 0 AND") + upTo + UserLotsAnd();
    if (level == 3)
        return QStringLiteral(" AND CODREP > 0 AND CODGM > 0 AND") + upTo + UserLotsAnd();
    return UserLotsAnd();
}

QString UserLotsAnd() { return settings::setup().LivelloTracciabilita >= 2 ? settings::userDepartments().andIn() : QString(); }

}  // namespace talvero::lots
