/*
 * Builds the load/unload register of one day and department as rows in the work table RP_HALVO,
 * then prints them. mnuRapCaSca_Click settles the day and department, checks that the title row
 * exists and calls BuildLoadRegister, which picks the lots and writes their rows. The two halves
 * meet in the table and the computer name: the builder stamps the name on its rows and the
 * report's selection formula filters on it. An empty register ends the run before printing.
 */
#include "mainwin/LoadRegister.h"

#include "common/ComputerName.h"
#include "common/ErrorBox.h"
#include "common/NumberText.h"
#include "db/Sql.h"
#include "lots/LotRow.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"

namespace talvero::mainwin {

namespace {

namespace mb = ui::mb;
using basic::Variant;

QString textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

// Takes the first ten characters as a day, trying year-first text and then day-first, so a stored
// time part is ignored; text that fits neither gives an empty string rather than an error.
QString dayOfStored(const Variant& v)
{
    const QString t = textOf(v).left(10);
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? reports::ShortDate(d) : QString();
}

// A null weight, such as a SUM over no rows, counts as 0; a fraction of a gram is cut off before
// formatting, so 1250.9 is formatted as 1250.
QString grams(const Variant& v) { return common::FormatPeso(QString::number(v.isNull() ? 0 : qint64(v.toDouble()))); }

// The lot's description: a line per filled text column, after its title unless the title is ".".
QString description(const db::Recordset& lot, const db::Recordset& titles)
{
    // Each column of the lot is paired with the same column of row 0, which holds the titles, so
    // `titles` must stand on a row. With titles "Nato in" and "." and values "Italia" and "A12"
    // the text is "Nato in Italia", a line break, then "A12".
    QString text;
    for (int n = 1; n <= 30; ++n) {
        const QString column = lots::LotRow::textColumn(n);
        const QString value = textOf(lot.field(column));
        if (value.trimmed().isEmpty())
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        const QString title = textOf(titles.field(column));
        if (title != QLatin1String("."))
            text += title + QLatin1Char(' ');
        text += value;
    }
    return text;
}

}  // namespace

int32_t BuildLoadRegister(const QDate& day, int32_t department)
{
    const QString name = common::ComputerName();
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    db::Recordset titles =
        db::Select(QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0 AND CODREP = ? ORDER BY +rowid"),
                   {Variant(int64_t(department))});
    // Clears this computer's rows from the last run, which would otherwise print again with the
    // new ones; rows of other stations stay.
    db::Execute(QStringLiteral("DELETE FROM RP_HALVO WHERE COMPUTERNAME = ?"), {Variant(name)});
    // The search starts from SHORTCODE, so a lot chosen by its end of validity also needs at least
    // one row there with TIPOTRAN below 100. The condition on CODREP drops rows for which the left
    // join found no lot. Grouping leaves one row per lot, however many sales it has.
    db::Recordset lots = db::Select(
        QStringLiteral("SELECT RTRC.RIGA AS LOT_NO, RTRC.SERIALNUMBER AS LOT_SN FROM SHORTCODE AS SH LEFT JOIN RTRC "
                       "ON SH.SERIALNUMBER = RTRC.SERIALNUMBER WHERE (substr(SH.DATA,1,10) = ? OR "
                       "(RTRC.DATA_VALID IS NOT NULL AND substr(RTRC.DATA_VALID,1,10) = ? AND RTRC.STATUS >= 4)) "
                       "AND SH.TIPOTRAN < 100 AND RTRC.CODREP = ? GROUP BY RTRC.RIGA, RTRC.SERIALNUMBER "
                       "ORDER BY RTRC.RIGA, RTRC.SERIALNUMBER DESC"),
        {Variant(date), Variant(date), Variant(int64_t(department))});
    int32_t count = 0;
    for (; !lots.eof(); lots.moveNext()) {
        const Variant serial = lots.field(QStringLiteral("LOT_SN"));
        db::Recordset lot = db::Select(QStringLiteral("SELECT * FROM RTRC WHERE SERIALNUMBER = ?"), {serial});
        if (lot.eof())
            continue;
        // A lot without register rows has no view row: no load date, nothing loaded.
        db::Recordset reg = db::Select(QStringLiteral("SELECT * FROM RTRC_REG_IN_VIEW WHERE SERIALNUMBER = ?"), {serial});
        const Variant loadDate = reg.eof() ? Variant::null() : reg.field(QStringLiteral("DATAOP0"));
        const Variant loaded = reg.eof() ? Variant::null() : reg.field(QStringLiteral("PESOCL0"));
        const auto first = db::SelectField(
            db::Sql("SELECT MIN(DATA) AS DATA0 FROM SHORTCODE WHERE SERIALNUMBER = %1").number(serial.toString()),
            QStringLiteral("DATA0"));
        db::Recordset sold = db::Select(
            QStringLiteral("SELECT SUM(TOTALEPESO) AS TOTALEPESO1 FROM SHORTCODE WHERE SERIALNUMBER = ? AND "
                           "substr(DATA,1,10) = ? AND TIPOTRAN < 100"),
            {serial, Variant(date)});
        ++count;
        if (!BatchReport)
            ui::ui().setStatusText(3, QStringLiteral("Recupero dati %1 ...").arg(count));
        reports::LetEventsRun();
        const int status = lot.field(QStringLiteral("STATUS")).isNull() ? 0 : lot.field(QStringLiteral("STATUS")).toLong();
        const Variant valid = lot.field(QStringLiteral("DATA_VALID"));
        // Below status 4 the validity is a single blank, whatever DATA_VALID holds; from 4 up a
        // null date is spelled out as NON DEFINITA. A null STATUS was read as 0 and so gives the
        // blank.
        const QString validity = status < 4 ? QStringLiteral(" ")
            : valid.isNull()                ? QStringLiteral("NON DEFINITA")
                                            : dayOfStored(valid);
        db::Execute(QStringLiteral("INSERT INTO RP_HALVO (COMPUTERNAME, DATE1, CODE1, TEXT1, TEXT2, TEXT3, TEXT4, "
                                   "TEXT5, TEXT6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {Variant(name), loadDate, lot.field(QStringLiteral("RIGA")),
                     Variant(textOf(lot.field(QStringLiteral("IDKEY")))), Variant(description(lot, titles)),
                     Variant(grams(loaded)), Variant(grams(sold.eof() ? Variant::null() : sold.field(QStringLiteral("TOTALEPESO1")))),
                     Variant(first ? dayOfStored(*first) : QString()), Variant(validity)});
    }
    return count;
}

void mnuRapCaSca_Click()
{
    using namespace reports;
    const QString name = common::ComputerName();
    reports::ResetSpool();
    auto& spool = SPOOL();
    spool.ReportFileName = reports::ReportPath(QStringLiteral("TrcRegCaSca.RPT"));
    QDate day;
    int32_t department = 0;
    if (BatchReport) {
        day = clock::Today();
    } else {
        // Emptied first so that a day left by an earlier report can't be taken for an answer: if
        // the window sets none, the day stays invalid and the handler returns below.
        DataInizio = QDate();
        if (!reports::WindowAvailable(bool(parameterWindows().SELDATE1), QStringLiteral("SELDATE1")))
            return;
        parameterWindows().SELDATE1({QStringLiteral("Selezione data"), true, true, false});
        // A negative department falls back to 0, the same one a batch run uses.
        department = RepartoTracciabilita < 0 ? 0 : RepartoTracciabilita;
        day = DataInizio;
    }
    if (!day.isValid())
        return;
    const auto& s = settings::setup();
    int32_t count = 0;
    try {
        // Row 0 supplies the column titles that BuildLoadRegister reads for its lots, so a
        // department without it stops here, before the old rows are deleted.
        if (!db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM RTRC WHERE RIGA = 0 AND CODREP = %1").arg(department),
                             QStringLiteral("N"))
                 ->toLong()) {
            ui::MsgBox(QStringLiteral("Manca riga 0 della tracciabilità %1").arg(department), mb::Critical,
                       QStringLiteral("ERRORE"));
            return;
        }
        if (!BatchReport)
            ui::ui().setStatusText(3, QStringLiteral("Recupero dati ..."));
        count = BuildLoadRegister(day, department);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Description().titled(QStringLiteral("Error in mnuRapCaSca_Click")), {}, e);
        return;
    }
    reports::LetEventsRun();
    if (!BatchReport)
        ui::ui().setStatusText(3, QString());
    if (count == 0) {
        // In a batch run this flag is the handler's only sign of an empty register, as the message
        // box is for interactive use.
        NothingToReport = true;
        if (!BatchReport)
            ui::MsgBox(s.TitoloTrcRegCaSca + QStringLiteral("\r\n\r\nIl registro del ") + reports::ShortDate(day)
                           + QStringLiteral(" è vuoto."),
                       mb::Information, QStringLiteral("REPORT"));
        return;
    }
    // The computer name goes into the formula as a text the parser binds, its apostrophes doubled.
    spool.SelectionFormula = QStringLiteral(" {RP_HALVO.COMPUTERNAME} = '%1'").arg(QString(name).replace(u'\'', QStringLiteral("''")));
    spool.setParameterField(0, QStringLiteral("DataRegistro; ") + reports::ShortDate(day) + QStringLiteral(";TRUE"));
    spool.WindowTitle = QStringLiteral("Talvero Report - Registro carico/scarico");
    spool.ReportTitle = s.TitoloTrcRegCaSca + QStringLiteral("        Nome Pdv: ") + s.PuntoVendita;
    spool.Destination = reports::TraceDestination();
    reports::LetEventsRun(2);
    reports::PrintAndCheck(QStringLiteral("mnuRapCaSca RPT"));
}

}  // namespace talvero::mainwin
