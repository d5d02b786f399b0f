#include "justification/Justification.h"

#include "common/ComputerName.h"
#include "common/IniAccess.h"
#include "db/Sql.h"
#include "db/SqlQuote.h"
#include "lots/LotRow.h"
#include "platform/basic/Variant.h"
#include "platform/files/ProgramFolder.h"
#include "state/ReportRange.h"

#include <cmath>

namespace talvero::justification {

namespace {

using basic::Variant;

int64_t numberOf(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : int64_t(std::llround(v.toDouble())); }
QString textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }
QString trimmedEnd(const QString& t)
{
    int n = int(t.size());
    while (n > 0 && t.at(n - 1).isSpace())
        --n;
    return t.left(n);
}
QDate dayOf(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QDate() : v.toDate().date();
}

const QString kRowColumns = QStringLiteral("SELECT CODE1, VAL1, VAL2, VAL3, VAL4, DATE1, TEXT1, TEXT2, TEXT3, TEXT4 "
                                          "FROM RP_HALVO WHERE COMPUTERNAME = ? ");

JustificationRow rowOf(const db::Recordset& rs)
{
    JustificationRow r;
    r.lot = int32_t(numberOf(rs.field(0)));
    r.serial = int32_t(numberOf(rs.field(1)));
    r.movement = numberOf(rs.field(2)) == 0 ? 0 : 1;
    r.pqcValue = int32_t(numberOf(rs.field(3)));
    r.pqc = r.pqcValue != 0;
    r.status = int32_t(numberOf(rs.field(4)));
    r.day = dayOf(rs.field(5));
    r.idKey = textOf(rs.field(6));
    r.weight = textOf(rs.field(7));
    r.cause = textOf(rs.field(8));
    r.note = textOf(rs.field(9));
    return r;
}

// RIGA1 to RIGA30 of the first row the statement selects.
std::optional<QStringList> traceColumns(const QString& where, const QList<Variant>& values)
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT %1 FROM RTRC WHERE %2 ORDER BY +rowid")
                                      .arg(lots::LotRow::textColumns().join(QStringLiteral(", ")), where),
                                  values);
    if (rs.eof())
        return std::nullopt;
    QStringList texts;
    for (int i = 0; i < 30; ++i)
        texts << textOf(rs.field(i));
    return texts;
}

}  // namespace

QList<JustificationRow> JustificationRows()
{
    QList<JustificationRow> rows;
    for (db::Recordset rs = db::Select(kRowColumns + QStringLiteral("ORDER BY CODE1, DATE1, VAL1, VAL2"),
                                       {Variant(common::ComputerName())});
         !rs.eof(); rs.moveNext())
        rows << rowOf(rs);
    return rows;
}

std::optional<JustificationRow> JustificationRowOf(int32_t serial, int16_t movement, const QDate& day)
{
    db::Recordset rs = db::Select(kRowColumns + QStringLiteral("AND VAL1 = ? AND VAL2 = ? AND substr(DATE1,1,10) = ?"),
                                  {Variant(common::ComputerName()), Variant(serial), Variant(int32_t(movement)),
                                   Variant(day.toString(QStringLiteral("yyyy-MM-dd")))});
    if (rs.eof())
        return std::nullopt;
    return rowOf(rs);
}

std::optional<QStringList> LotColumnTitles()
{
    return traceColumns(QStringLiteral("RIGA = 0 AND CODREP = ? AND CODGM = ?"),
                        {Variant(int32_t(reports::RepartoLotti.toInt())), Variant(int32_t(reports::GruppoLotti.toInt()))});
}

std::optional<QStringList> LotColumnValues(int32_t serial)
{
    return traceColumns(QStringLiteral("SERIALNUMBER = ?"), {Variant(serial)});
}

QString JustificationState(int32_t status)
{
    if (status >= 10)
        return QStringLiteral("E");
    return status >= 4 ? QStringLiteral("R") : QStringLiteral("A");
}

CauseChoice JustificationCauses(int16_t pqcValue, int16_t movement, const QString& storedCause)
{
    CauseChoice c;
    const bool pqc = pqcValue == 1;
    const bool output = movement != 0;
    c.caption = output ? (pqc ? QStringLiteral("Uscita PQC") : QStringLiteral("Uscita NON PQC"))
                       : (pqc ? QStringLiteral("Ingresso PQC") : QStringLiteral("Ingresso non PQC"));
    const QString value = common::ReadIni(files::ProgramFile(QStringLiteral("TALVERO.INI")),
                                          output ? QStringLiteral("USCITA") : QStringLiteral("INGRESSO"),
                                          pqc ? QStringLiteral("pqc") : QStringLiteral("nonpqc"),
                                          output ? QStringLiteral("Errore Etichettatura")
                                                 : QStringLiteral("Errore Inserimento"));
    c.items << QStringLiteral("None");
    for (const QString& piece : value.split(QLatin1Char(','))) {
        const QString cause = piece.trimmed();
        if (cause.isEmpty())
            continue;
        c.items << cause;
        if (!storedCause.isEmpty() && cause == storedCause && !c.locked) {
            c.selected = int(c.items.size()) - 1;
            c.locked = true;
        }
    }
    if (!storedCause.isEmpty() && !c.locked) {
        c.items << storedCause;
        c.selected = int(c.items.size()) - 1;
        c.locked = true;
    }
    return c;
}

void SaveJustification(const Justification& j)
{
    const QString cause = db::QuoteSqlWrap(trimmedEnd(j.cause));
    const QString note = db::QuoteSqlWrap(j.note);
    const QList<Variant> triple{Variant(j.serial), Variant(int32_t(j.movement)), Variant(j.day)};
    db::Transaction save;
    db::Execute(QStringLiteral("UPDATE RP_HALVO SET TEXT4 = %1%2 WHERE VAL1 = ? AND VAL2 = ? AND DATE1 = ?")
                    .arg(note, j.causeLocked ? QString() : QStringLiteral(", TEXT3 = ") + cause),
                triple);
    const bool found = !db::Select(QStringLiteral("SELECT SERIALNUMBER FROM GIUSTIFICO WHERE SERIALNUMBER = ? AND MOV = ? "
                                                  "AND substr(DATAOP,1,10) = ?"),
                                   {triple[0], triple[1], Variant(j.day.toString(QStringLiteral("yyyy-MM-dd")))})
                            .eof();
    if (found) {
        db::Execute(QStringLiteral("UPDATE GIUSTIFICO SET NOTEOP = %1%2 WHERE SERIALNUMBER = ? AND MOV = ? "
                                   "AND substr(DATAOP,1,10) = ?")
                        .arg(note, j.causeLocked ? QString() : QStringLiteral(", CAUSALE = ") + cause),
                    {triple[0], triple[1], Variant(j.day.toString(QStringLiteral("yyyy-MM-dd")))});
    } else {
        db::Execute(QStringLiteral("INSERT INTO GIUSTIFICO (SERIALNUMBER, DATAOP, CODREP, CODGM, RIGA, IDKEY, PQC, MOV, "
                                   "CAUSALE, NOTEOP) VALUES (?, ?, ?, ?, ?, %1, ?, ?, %2, %3)")
                        .arg(db::QuoteSqlWrap(j.idKey.trimmed()), cause, note),
                    {triple[0], Variant(j.day), Variant(int32_t(reports::RepartoLotti.toInt())),
                     Variant(int32_t(reports::GruppoLotti.toInt())), Variant(j.lot), Variant(int32_t(j.pqc ? 1 : 0)),
                     triple[1]});
    }
    save.commit();
}

QString ReminderFormula(int32_t serial, int16_t movement, const QDate& day)
{
    return QStringLiteral(" {RP_HALVO.COMPUTERNAME} = '%1' AND {RP_HALVO.VAL1} = %2 AND {RP_HALVO.VAL2} = %3 AND "
                          "{RP_HALVO.DATE1} = Date(%4,%5,%6)")
        .arg(QString(common::ComputerName()).replace(u'\'', QStringLiteral("''")))
        .arg(serial)
        .arg(movement)
        .arg(day.year())
        .arg(day.month())
        .arg(day.day());
}

}  // namespace talvero::justification
