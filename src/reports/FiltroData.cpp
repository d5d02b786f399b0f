/*
 * Builds a per-computer register of lot movements in RP_HALVO from three sources: loads, sales and
 * justifications. FiltroData() resets the shared filter globals, lets the window fill them and
 * calls BuildLotRegister(), which does the rebuild in one transaction. loads() and sales() each
 * turn the filter into a Condition, group their source by lot and day and pass the rows to
 * insertMovements(). justifications() comes last, because it only updates rows that are already in
 * the register.
 */
#include "reports/FiltroData.h"

#include "common/ComputerName.h"
#include "common/ErrorBox.h"
#include "common/NumberText.h"
#include "state/CurrentUser.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/ReportRange.h"
#include "state/Setup.h"

#include <cmath>

namespace talvero::reports {

namespace {

using basic::Variant;

// A WHERE clause and the values bound to its places, in order.
struct Condition {
    // period() has to open the text: its first clause has no AND, while the clauses added later
    // bring their own.
    QString text;
    QList<Variant> values;
    // An empty value means that the clause has no place to fill, as in the STATUS < 10 test, so
    // the values still line up with the question marks.
    void add(const QString& clause, const Variant& value = {})
    {
        text += clause;
        if (!value.isEmpty())
            values << value;
    }
};

QString isoDay(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// The period on a date column, compared by day, so a time stored with a date does not push it out.
Condition period(const QString& column)
{
    // Both ends are included: with a last day of 2024-03-31, a stored "2024-03-31 18:45" is cut to
    // its first ten characters and still matches. ISO days sort as text in date order.
    Condition c;
    c.add(QStringLiteral("substr(%1,1,10) >= ?").arg(column), Variant(isoDay(DataInizio)));
    c.add(QStringLiteral(" AND substr(%1,1,10) <= ?").arg(column), Variant(isoDay(DataFine)));
    return c;
}

// One lot: by its identification code when one was typed, else by its short code when above 0.
void lotFilter(Condition& c, const QString& idColumn, const QString& codeColumn)
{
    // Trimming only decides whether a code was typed; the comparison takes the text with its
    // blanks. With neither code, no lot clause is added.
    if (!CodiceIdentificazione.trimmed().isEmpty())
        c.add(QStringLiteral(" AND %1 = ?").arg(idColumn), Variant(CodiceIdentificazione));
    else if (CodiceBreve > 0)
        c.add(QStringLiteral(" AND %1 = ?").arg(codeColumn), Variant(int32_t(CodiceBreve)));
}

int64_t numberOf(const QString& digits) { return int64_t(basic::Val(Variant(digits))); }
int64_t numberOf(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : int64_t(std::llround(v.toDouble())); }
QString textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

// "A" active, "R" in its last days (state 4 to 9), "E" closed or no longer in RTRC.
QString stateLetter(const Variant& status)
{
    // A lot without an RTRC row has a null status after the LEFT JOIN. Null is tested first,
    // because numberOf() would read it as 0 and the lot would get "A".
    if (status.isNull() || status.isEmpty() || numberOf(status) >= 10)
        return QStringLiteral("E");
    return numberOf(status) >= 4 ? QStringLiteral("R") : QStringLiteral("A");
}

// Inserts one register row per row of `movements`: a load (0) or a sale (1).
int32_t insertMovements(db::Recordset movements, const QString& name, int movement, const QString& weightField)
{
    int32_t count = 0;
    for (; !movements.eof(); movements.moveNext()) {
        const Variant lot = movements.field(QStringLiteral("LOT"));
        const Variant pqc = movements.field(QStringLiteral("PQC"));
        const Variant status = movements.field(QStringLiteral("STATUS"));
        const QString key = textOf(movements.field(QStringLiteral("IDK")));
        // A day that does not parse is stored as null, and no justification reaches that row,
        // since DATE1 = ? is not true for null.
        const QDate day = QDate::fromString(textOf(movements.field(QStringLiteral("DATA_OP"))), QStringLiteral("yyyy-MM-dd"));
        // TEXT3 and TEXT4 start as a blank and are filled by justifications(), which finds the row
        // by VAL1 (serial number), VAL2 (movement) and DATE1; changing what goes into these three
        // breaks that match. A missing status is stored as 10, the lowest value that gives "E".
        db::Execute(QStringLiteral("INSERT INTO RP_HALVO (COMPUTERNAME, DATE1, CODE1, TEXT1, TEXT2, TEXT3, TEXT4, TEXT5, "
                                   "TEXT6, TEXT7, VAL1, VAL2, VAL3, VAL4) VALUES (?, ?, ?, ?, ?, ' ', ' ', ?, ?, ?, ?, ?, ?, ?)"),
                    {Variant(name), day.isValid() ? Variant(day) : Variant::null(), lot,
                     Variant(key.isEmpty() ? textOf(lot) : key),
                     Variant(common::FormatPeso(QString::number(numberOf(movements.field(weightField))))),
                     Variant(movement == 0 ? QStringLiteral("I") : QStringLiteral("U")), Variant(stateLetter(status)),
                     Variant(numberOf(pqc) != 0 ? QStringLiteral("P") : QStringLiteral("N")),
                     movements.field(QStringLiteral("SER")), Variant(int32_t(movement)), Variant(numberOf(pqc)),
                     Variant(status.isNull() || status.isEmpty() ? int64_t(10) : numberOf(status))});
        ++count;
    }
    return count;
}

int32_t loads(const QString& name)
{
    Condition c = period(QStringLiteral("RG.DATAOP"));
    lotFilter(c, QStringLiteral("RG.IDKEY"), QStringLiteral("RG.RIGA"));
    // Department and group are tested here even when they are 0, so 0 selects the rows stored with
    // 0; in sales() a 0 lifts the filter instead.
    c.add(QStringLiteral(" AND RG.CODREP = ?"), Variant(std::max<int64_t>(numberOf(RepartoLotti), 0)));
    // This also drops lots without an RTRC row: their status is null after the LEFT JOIN, and null
    // < 10 is not true.
    if (SoloLottiAttivi == 1)
        c.add(QStringLiteral(" AND RTRC.STATUS < 10"));
    c.add(QStringLiteral(" AND RG.CODGM = ?"), Variant(numberOf(GruppoLotti)));
    // By day: every weighing of a lot on one day is one load row.
    return insertMovements(
        db::Select(QStringLiteral("SELECT RG.SERIALNUMBER AS SER, RG.RIGA AS LOT, RG.IDKEY AS IDK, substr(RG.DATAOP,1,10) "
                                  "AS DATA_OP, RG.PQCCOL AS PQC, SUM(RG.PESOCL) AS PESOIN, RTRC.STATUS AS STATUS "
                                  "FROM RTRC_REG RG LEFT JOIN RTRC ON (RG.SERIALNUMBER = RTRC.SERIALNUMBER) WHERE ")
                       + c.text
                       + QStringLiteral(" GROUP BY RG.SERIALNUMBER, RG.RIGA, RG.IDKEY, RG.CODREP, RG.CODGM, "
                                        "substr(RG.DATAOP,1,10), RG.PQCCOL, RTRC.STATUS "
                                        "ORDER BY substr(RG.DATAOP,1,10), RG.RIGA, RG.SERIALNUMBER"),
                   c.values),
        name, 0, QStringLiteral("PESOIN"));
}

int32_t sales(const QString& name)
{
    Condition c = period(QStringLiteral("SH.DATA"));
    lotFilter(c, QStringLiteral("SH.IDKEY"), QStringLiteral("SH.LOTTO"));
    // General traceability takes the sales of every department, the user's only.
    if (numberOf(RepartoLotti) > 0)
        c.add(QStringLiteral(" AND SH.REPARTO = ?"), Variant(numberOf(RepartoLotti)));
    // An empty text means that there is no limit to add; the clause has no places, so nothing is
    // bound for it.
    if (const QString mine = settings::userDepartments().in(QStringLiteral("SH.REPARTO")); !mine.isEmpty())
        c.add(QStringLiteral(" AND ") + mine);
    if (SoloLottiAttivi == 1)
        c.add(QStringLiteral(" AND RTRC.STATUS < 10"));
    if (numberOf(GruppoLotti) > 0)
        c.add(QStringLiteral(" AND SH.GMERCE = ?"), Variant(numberOf(GruppoLotti)));
    if (settings::setup().ViewRiconf == 0)
        c.add(QStringLiteral(" AND SH.TIPOTRAN < 100"));
    // Two sales of 300 and 450 with the same lot, code and day become one row of 750. PQCCOL comes
    // from RTRC here, so a lot without a row there gets "N" and 0.
    return insertMovements(
        db::Select(QStringLiteral("SELECT SH.SERIALNUMBER AS SER, SH.LOTTO AS LOT, SH.IDKEY AS IDK, substr(SH.DATA,1,10) "
                                  "AS DATA_OP, RTRC.PQCCOL AS PQC, SUM(SH.TOTALEPESO) AS PESOOUT, RTRC.STATUS AS STATUS "
                                  "FROM SHORTCODE SH LEFT JOIN RTRC ON (SH.SERIALNUMBER = RTRC.SERIALNUMBER) WHERE ")
                       + c.text
                       + QStringLiteral(" GROUP BY SH.SERIALNUMBER, SH.LOTTO, SH.IDKEY, substr(SH.DATA,1,10), RTRC.PQCCOL, "
                                        "RTRC.STATUS ORDER BY substr(SH.DATA,1,10), SH.LOTTO, SH.SERIALNUMBER"),
                   c.values),
        name, 1, QStringLiteral("PESOOUT"));
}

// The cause and note of each justification go into the register rows of its lot, movement and
// day, on every workstation: they all read the one GIUSTIFICO.
int32_t justifications()
{
    Condition c = period(QStringLiteral("DATAOP"));
    lotFilter(c, QStringLiteral("IDKEY"), QStringLiteral("RIGA"));
    c.add(QStringLiteral(" AND CODREP = ?"), Variant(numberOf(RepartoLotti)));
    c.add(QStringLiteral(" AND CODGM = ?"), Variant(std::max<int64_t>(numberOf(GruppoLotti), 0)));
    int32_t count = 0;
    for (db::Recordset rows = db::Select(QStringLiteral("SELECT *, substr(DATAOP,1,10) AS DAY_OP FROM GIUSTIFICO WHERE ")
                                             + c.text,
                                         c.values);
         !rows.eof(); rows.moveNext()) {
        const auto orBlank = [&](const char* column) {
            const QString t = textOf(rows.field(QString::fromLatin1(column)));
            return Variant(t.isEmpty() ? QStringLiteral(" ") : t);
        };
        const QDate day = QDate::fromString(textOf(rows.field(QStringLiteral("DAY_OP"))), QStringLiteral("yyyy-MM-dd"));
        db::Execute(QStringLiteral("UPDATE RP_HALVO SET TEXT3 = ?, TEXT4 = ? WHERE VAL1 = ? AND VAL2 = ? AND DATE1 = ?"),
                    {orBlank("CAUSALE"), orBlank("NOTEOP"), rows.field(QStringLiteral("SERIALNUMBER")),
                     rows.field(QStringLiteral("MOV")), day.isValid() ? Variant(day) : Variant::null()});
        ++count;
    }
    return count;
}

}  // namespace

int32_t BuildLotRegister()
{
    const QString name = common::ComputerName();
    // One transaction: a failed build leaves this computer's rows of the run before. No events run
    // inside it, so no window can write into it meanwhile.
    db::Transaction build;
    db::Execute(QStringLiteral("DELETE FROM RP_HALVO WHERE COMPUTERNAME = ?"), {Variant(name)});
    int32_t count = loads(name);
    count += sales(name);
    count += justifications();
    build.commit();
    ui::DoEvents();
    return count;
}

int32_t FiltroData(bool dateOrderBox, const std::function<void(bool)>& showSeldate4)
{
    // Cleared first, so that the test below can tell a window left without a period from one that
    // set it; the dates of an earlier run would otherwise start a build.
    DataInizio = DataFine = QDate();
    GruppoLotti = QStringLiteral("0");
    showSeldate4(dateOrderBox);
    // Read after the window, where the department is chosen. The "0" is matched literally by
    // loads() and means no department filter in sales().
    RepartoLotti = RepartoTracciabilita > 0 ? QString::number(RepartoTracciabilita) : QStringLiteral("0");
    if (!DataInizio.isValid() || !DataFine.isValid())
        return 0;
    try {
        // Lives inside the try block, so the hourglass has ended before the error box opens.
        ui::HourglassScope busy;
        return BuildLotRegister();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Description().titled(QStringLiteral("Error in FiltroData()")), {}, e);
        return -1;
    }
}

}  // namespace talvero::reports
