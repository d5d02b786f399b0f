#include "reports/SalesRetention.h"

#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"

#include <QDate>
#include <QTime>
#include <map>
#include <vector>

namespace talvero::reports {

namespace {

QString isoDay(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString isoDateTime(const basic::Variant& value)
{
    return basic::CDate(value).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Receipt lines and movements by date, the scale report rows, evening-close days and scanned
// label codes by day number.
void deleteOldSales(const QDate& cutOff)
{
    for (const char* table : {"SCONTRINO", "MOVIMENTI"})
        db::Execute(db::Sql("DELETE FROM %1 WHERE DATA < %2").identifier(QLatin1String(table)).date(isoDay(cutOff)));
    const qint64 day = basic::DayNumber(cutOff);
    for (const char* table : {"CLSSERALE", "TRCREAD", "RP_GEN", "RP_OPE", "RP_GRP", "RP_DEP", "RP_VAT", "RP_PLU"})
        db::Execute(db::Sql("DELETE FROM %1 WHERE DATANR < %2").identifier(QLatin1String(table)).number(day));
}

// Closed lots loaded before the cut-off, older short-code rows and those of lots that are gone.
void deleteOldLots(const QDate& cutOff)
{
    db::Execute(db::Sql("DELETE FROM RTRC WHERE RIGA > 0 AND STATUS = 10 AND DATA_CARICO < %1").date(isoDay(cutOff)));
    db::Execute(db::Sql("DELETE FROM SHORTCODE WHERE DATA < %1").date(isoDay(cutOff)));
    db::Execute(QStringLiteral("DELETE FROM SHORTCODE WHERE NOT EXISTS "
                               "(SELECT * FROM RTRC R1 WHERE R1.SERIALNUMBER = SHORTCODE.SERIALNUMBER)"));
}

// One group of detail rows, as the grouped query gives it.
struct SalesGroup {
    basic::Variant data, datanr, tipotran, reparto, lotto, idkey, serial, desshort, weight;
};

// The summary rows share SCONTRINO, ORA, BILANCIA and PLU, so their place in the unique index of
// SHORTCODE is (DATA, REPARTO, LOTTO) and the time: the n-th row of one place takes 23:59:00 plus
// n-1 seconds, past the rows an earlier run left there.
class SummaryTimes final {
public:
    explicit SummaryTimes(const QString& cutOff)
    {
        db::Recordset rs = db::Select(db::Sql("SELECT DATA, REPARTO, LOTTO, MAX(ORA) AS ULTIMA FROM SHORTCODE "
                                              "WHERE PLU = 0 AND SCONTRINO = 0 AND BILANCIA = 0 AND DATA < %1 "
                                              "GROUP BY DATA, REPARTO, LOTTO")
                                          .date(cutOff));
        for (; !rs.eof(); rs.moveNext()) {
            const basic::Variant last = rs.field(QStringLiteral("ULTIMA"));
            if (last.isNull())
                continue;
            const QTime time = basic::CDate(last).time();
            if (time >= kFirst)
                next_[key(rs.field(QStringLiteral("DATA")), rs.field(QStringLiteral("REPARTO")),
                          rs.field(QStringLiteral("LOTTO")))] = time.addSecs(1);
        }
    }
    QString take(const SalesGroup& g)
    {
        QTime& slot = next_.try_emplace(key(g.data, g.reparto, g.lotto), kFirst).first->second;
        const QTime time = slot;
        slot = slot.addSecs(1);
        return time.toString(QStringLiteral("hh:mm:ss"));
    }

private:
    static QString key(const basic::Variant& data, const basic::Variant& reparto, const basic::Variant& lotto)
    {
        return isoDateTime(data) + QLatin1Char('|') + reparto.toString() + QLatin1Char('|') + lotto.toString();
    }
    static inline const QTime kFirst{23, 59, 0};
    std::map<QString, QTime> next_;
};

std::vector<SalesGroup> detailGroups(const QString& cutOff)
{
    db::Recordset rs = db::Select(
        db::Sql("SELECT DATA,DATANR,TIPOTRAN,REPARTO,LOTTO,IDKEY,SERIALNUMBER,DESSHORT,SUM(TOTALEPESO) AS TOTALEPESOAS "
                "FROM SHORTCODE WHERE PLU > 0 AND DATA < %1 "
                "GROUP BY DATA,DATANR,TIPOTRAN,REPARTO,LOTTO,IDKEY,SERIALNUMBER,DESSHORT ORDER BY DATA,SERIALNUMBER")
            .date(cutOff));
    std::vector<SalesGroup> groups;
    for (; !rs.eof(); rs.moveNext()) {
        const auto f = [&](const char* name) { return rs.field(QLatin1String(name)); };
        groups.push_back({f("DATA"), f("DATANR"), f("TIPOTRAN"), f("REPARTO"), f("LOTTO"), f("IDKEY"),
                          f("SERIALNUMBER"), f("DESSHORT"), f("TOTALEPESOAS")});
    }
    return groups;
}

db::SqlRow& numberOrNull(db::SqlRow& row, const QString& column, const basic::Variant& value)
{
    return value.isNull() ? row.null(column) : row.number(column, qint64(basic::CLng(value)));
}

QString textOrEmpty(const basic::Variant& value) { return value.isNull() ? QString() : value.toString(); }

QString summaryRow(const SalesGroup& g, const QString& time)
{
    db::SqlRow row(QStringLiteral("SHORTCODE"));
    row.number(QStringLiteral("SCONTRINO"), 0).date(QStringLiteral("DATA"), isoDateTime(g.data));
    numberOrNull(row, QStringLiteral("DATANR"), g.datanr).date(QStringLiteral("ORA"), time);
    numberOrNull(row, QStringLiteral("REPARTO"), g.reparto);
    for (const char* zero : {"BILANCIA", "OPERATORE", "TRANSAZIONE"})
        row.number(QLatin1String(zero), 0);
    numberOrNull(row, QStringLiteral("TIPOTRAN"), g.tipotran);
    for (const char* zero : {"PESOPEZZO", "TOTALEARTICOLI"})
        row.number(QLatin1String(zero), 0);
    row.number(QStringLiteral("TOTALEPESO"), g.weight.isNull() ? qint64(0) : qint64(basic::CLng(g.weight)))
        .number(QStringLiteral("TOTALE"), 0)
        .number(QStringLiteral("PLU"), 0);
    numberOrNull(row, QStringLiteral("LOTTO"), g.lotto)
        .text(QStringLiteral("DESPLU"), QStringLiteral("RIEPILOGO GIORNALIERO"))
        .text(QStringLiteral("DESSHORT"), textOrEmpty(g.desshort))
        .number(QStringLiteral("GMERCE"), 0)
        .text(QStringLiteral("IDKEY"), textOrEmpty(g.idkey));
    numberOrNull(row, QStringLiteral("SERIALNUMBER"), g.serial).number(QStringLiteral("REPARTOSCO"), 0);
    return row.insert();
}

// The detail rows (PLU above 0) before the cut-off become one summary row per group; the inserts
// and the delete of the detail rows stand or fall together.
void condense(const QDate& cutOff)
{
    const QString day = isoDay(cutOff);
    const std::vector<SalesGroup> groups = detailGroups(day);
    if (groups.empty())
        return;
    SummaryTimes times(day);
    db::Transaction transaction;
    for (const SalesGroup& g : groups)
        db::Execute(summaryRow(g, times.take(g)));
    db::Execute(db::Sql("DELETE FROM SHORTCODE WHERE PLU > 0 AND DATA < %1").date(day));
    transaction.commit();
}

}  // namespace

void ApplRetention()
{
    const settings::Setup& s = settings::setup();
    const QDate today = clock::Today();
    mainwin::RetentionFailure.clear();
    try {
        if (s.Retention > 0)
            deleteOldSales(today.addDays(-s.Retention));
        lots::UpdateRTRCDates(s.LimitePeso, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1);
        if (s.Retention_lotti > 0)
            deleteOldLots(today.addDays(-s.Retention_lotti));
        if (s.Retention_lottiAnalitico > 0)
            condense(today.addDays(-s.Retention_lottiAnalitico));
    } catch (const basic::BasicError& e) {
        // The close goes on without it; the reason is kept for the job's line and the log, so a
        // retention that fails every night does not pass unseen while the tables grow.
        mainwin::RetentionFailure = e.description();
        files::AppendTransferLog(QStringLiteral("conservazione dei dati di vendita non riuscita: ") + e.description());
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("ApplRetention"), e);
    }
}

}  // namespace talvero::reports
