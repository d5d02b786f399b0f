/*
 * Writes the sales, movement and short-code export files as fixed-width lines and tracks in FLGEXP
 * which rows have gone out. An export that selects by mark moves the waiting rows to taken, groups
 * and sums them, turns the groups into lines through a RecordLayout, then moves the taken rows to
 * done; an export of one day selects by date and leaves the marks alone. runExport wraps this in a
 * transaction and turns the result into JobOutcome, while the format settings are checked before
 * it starts. The switch bodies installed at the end run the exports as batch jobs.
 */
#include "mainwin/Exports.h"

#include "records/RecordLayout.h"
#include "common/ExportMark.h"
#include "common/MarkerFiles.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "rooms/JobLog.h"
#include "rooms/SwitchBodies.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "records/RecordFields.h"

#include <QFileInfo>
#include <cmath>

namespace talvero::mainwin {

namespace {

using basic::Variant;
using records::FieldSpec;
using records::RecordLayout;
using records::Stored;

// The export ends on every way out with JobRunning cleared, so the job that waits for it ends.
struct JobRunningClear {
    // The destructor covers early returns as well, so a refused setting also clears the flag; that
    // is why the exports declare this object first.
    ~JobRunningClear() { JobRunning = false; }
};

QString zeroPad(qint64 value, int width) { return records::PadZero(Variant(QString::number(value)), width); }
QString lastDigits(qint64 value, int width) { return records::LastDigits(Variant(QString::number(value)), width); }
QString blanks(int count) { return QString(count, QLatin1Char(' ')); }
QString yearMonthDay(const QDate& day) { return day.toString(QStringLiteral("yyyyMMdd")); }

// Null, as a SUM over nothing but nulls gives, counts as 0; fractions are rounded to the nearest
// whole, halves away from zero.
qint64 whole(const Variant& value) { return value.isNull() ? 0 : std::llround(basic::Val(value)); }

FieldSpec fixed(int first, const QString& text)
{
    // The position goes into the name, so a layout with several fillers gets distinct names such
    // as fill15 and fill40.
    return records::Fixed(first, QStringLiteral("fill%1").arg(first), text);
}

// The four numbers of a sales record in one layout: each number's width and its form.
struct SalesNumberForm {
    int width;
    QString (*form)(qint64);
};

SalesNumberForm salesNumberForm(int16_t layout)
{
    // The plus sign is a constant and its place depends on the layout: 1250 becomes 00000001250+
    // in layout 0, +0000001250 in layout 1 and +00000001250 in layout 2. The digits must be one
    // fewer than the width.
    switch (layout) {
    case 0: return {12, [](qint64 v) { return zeroPad(v, 11) + QLatin1Char('+'); }};
    case 1: return {11, [](qint64 v) { return QLatin1Char('+') + zeroPad(v, 10); }};
    default: return {12, [](qint64 v) { return QLatin1Char('+') + zeroPad(v, 11); }};
    }
}

RecordLayout salesLayout(int width, const char* name)
{
    // The key fields take columns 1 to 31 and the four numbers follow. With width 12 they end at
    // 79 and 49 blanks fill 80 to 128; with width 11 they end at 75 and 53 blanks follow.
    const int end = 32 + 4 * width;
    return RecordLayout(QString::fromLatin1(name), 128,
                        {Stored(1, 4, "DEP"), Stored(5, 6, "PLU"), Stored(11, 8, "DAY"), Stored(19, 13, "SAN"),
                         Stored(32, width, "AMOUNT"), Stored(32 + width, width, "WEIGHT"),
                         Stored(32 + 2 * width, width, "ITEMS"), Stored(32 + 3 * width, width, "MARGIN"),
                         fixed(end, blanks(129 - end))});
}

const RecordLayout* salesLayoutOf(int16_t layout)
{
    static const RecordLayout layouts[3] = {salesLayout(12, "4VPLU-SQ 0"), salesLayout(11, "4VPLU-SQ 1"),
                                            salesLayout(12, "4VPLU-SQ 2")};
    // Null marks a layout number the program cannot write; VarnoExp uses it to refuse the setting
    // before a mark moves or a file is touched.
    return layout >= 0 && layout <= 2 ? &layouts[layout] : nullptr;
}

const RecordLayout& movementLayout()
{
    // The positions must run on without a gap: the filler at 40 covers 13 columns up to NOWEIGHT
    // at 53, and the two-character filler at 60 closes the 61-column line.
    static const RecordLayout layout(
        QStringLiteral("WINMOVP.dat"), 61,
        {Stored(1, 8, "DAY"), Stored(9, 3, "DEP"), Stored(12, 3, "PLU"), fixed(15, QStringLiteral("0")),
         Stored(16, 8, "WEIGHT"), Stored(24, 6, "ITEMS"), Stored(30, 10, "AMOUNT"),
         fixed(40, QStringLiteral("0000000000000")), Stored(53, 2, "NOWEIGHT"), Stored(55, 4, "GROUP"),
         Stored(59, 1, "KIND"), fixed(60, QStringLiteral("01"))});
    return layout;
}

RecordLayout shortCodeLayout(int16_t layout)
{
    QList<FieldSpec> fields{Stored(1, 3, "LOT"), Stored(4, 4, "DEP"), Stored(8, 6, "PLU"), Stored(14, 8, "DAY"),
                            fixed(22, QStringLiteral("0000"))};
    // Layout 0 puts a blank between weight and count and ends at 64. Layout 1 puts a plus before
    // each, which moves both one column right and, with 13 blanks instead of 16, ends at 62.
    if (layout == 0)
        fields << Stored(26, 11, "WEIGHT") << fixed(37, QStringLiteral(" ")) << Stored(38, 11, "COUNT")
               << fixed(49, blanks(16));
    else
        fields << fixed(26, QStringLiteral("+")) << Stored(27, 11, "WEIGHT") << fixed(38, QStringLiteral("+"))
               << Stored(39, 11, "COUNT") << fixed(50, blanks(13));
    return RecordLayout(QStringLiteral("4VTRC-SQ %1").arg(layout), layout == 0 ? 64 : 62, fields);
}

const RecordLayout* shortCodeLayoutOf(int16_t layout)
{
    static const RecordLayout layouts[2] = {shortCodeLayout(0), shortCodeLayout(1)};
    return layout == 0 || layout == 1 ? &layouts[layout] : nullptr;
}

QString programFile(const char* name) { return files::ProgramFile(QString::fromLatin1(name)); }

// A setting the export cannot write: logged, the job fails, no mark moves.
bool refuse(const QString& key, int value, const QString& allowed)
{
    JobOutcome = QStringLiteral("impostazione %1 = %2 non valida (ammessi %3): nessuna esportazione eseguita")
                     .arg(key)
                     .arg(value)
                     .arg(allowed);
    rooms::WriteJobLog(JobOutcome);
    return false;
}

// Moves the export mark of `table`'s rows (those `also` narrows) from one state to the next.
void moveMark(const char* table, int from, int to, const QString& also = {})
{
    // The text of also is appended as it stands, so it has to begin with a blank and AND to extend
    // the WHERE clause.
    db::Execute(QStringLiteral("UPDATE %1 SET FLGEXP = %2 WHERE FLGEXP = %3").arg(QLatin1String(table)).arg(to).arg(from)
                + also);
}

// "#mm/dd/yyyy#" of a day number.
QString dayLiteral(int32_t dayNumber)
{
    return db::DateLiteral(basic::DateFromDayNumber(dayNumber).toString(QStringLiteral("MM/dd/yyyy")));
}

// A sales total of the receipts or of the scale totals; the codes must fit their fields.
SalesTotal salesTotal(const db::Recordset& rs, bool receipts)
{
    // Both sources fill the same SalesTotal: f takes the receipt column or the scale-total column
    // of the pair, by the receipts flag.
    auto f = [&](const char* receipt, const char* total) {
        return rs.field(QString::fromLatin1(receipts ? receipt : total));
    };
    SalesTotal row;
    row.department = f("REPARTO", "DEP_CODE").toString();
    row.article = f("PLU", "PLU_CODE").toString();
    // Receipts hold a date, scale totals a day number, so the two need different conversions.
    row.day = receipts ? f("DATA", "").toDate().date() : basic::DateFromDayNumber(whole(f("", "DATANR")));
    row.amount = whole(f("TOTALE1", "AMOUNT"));
    row.weight = whole(f("TOTALEPESO1", "WEIGHT"));
    row.items = whole(f("TOTALEARTICOLI1", "NITEMS"));
    row.margin = whole(f("MARGINE1", "MARGIN"));
    // A row without a code has no article to look up (and no SAN): its code is written as zeros.
    if (!row.department.isEmpty() && !row.article.isEmpty())
        row.san = lookups::GetSanPlu(row.department, row.article);
    // A code longer than its column, such as a five-character department, ends the entire export
    // through runExport instead of spoiling the positions of the line.
    if (row.department.size() > 4 || row.article.size() > 6 || row.san.size() > 13)
        throw basic::BasicError(6, QStringLiteral("Overflow"));
    return row;
}

// An export's run: the body's marks and lines in one transaction, so a failure leaves every mark
// as it was (no row stays taken at 10); the body's words, or the failure's reason, for the job's
// line and LOG.APP.
bool runExport(const std::function<QString()>& body)
{
    try {
        db::Transaction transaction;
        const QString done = body();
        transaction.commit();
        // Set after the commit, so a commit that fails is reported as a failure and not with the
        // body's success words.
        JobOutcome = done;
        files::AppendTransferLog(done);
        return true;
    } catch (const basic::BasicError& e) {
        // Caught apart from std::exception so that its own description is used as the reason.
        JobOutcome = QStringLiteral("esportazione non riuscita: ") + e.description();
    } catch (const std::exception& e) {
        JobOutcome = QStringLiteral("esportazione non riuscita: ") + QString::fromLocal8Bit(e.what());
    }
    files::AppendTransferLog(JobOutcome);
    return false;
}

// "esportati 12 articoli in 4VPLU-SQ", or that there was nothing to export.
QString exported(long count, const char* singular, const char* plural, const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    if (count == 0)
        return QStringLiteral("nessun dato da esportare, %1 vuoto").arg(name);
    return QStringLiteral("esportat%1 %2 %3 in %4")
        .arg(count == 1 ? "o" : "i")
        .arg(count)
        .arg(QLatin1String(count == 1 ? singular : plural), name);
}

// A job over one export: a false run writes "SCALES.ERR" and ends the job non-zero.
rooms::SwitchBody exportJob(std::function<bool()> run)
{
    // The function is moved into the returned body, which outlives this call.
    return [run = std::move(run)] {
        const bool ok = run();
        if (!ok)
            common::WriteBlankFile(programFile("SCALES.ERR"));
        return ok;
    };
}

// Read from the clock when a day job runs, since the lambdas in InstallExportSwitches call it and
// not the installation itself.
int32_t today() { return static_cast<int32_t>(basic::DayNumber(clock::Today())); }

}  // namespace

QString SalesRecord(int16_t layout, const SalesTotal& row)
{
    const RecordLayout* l = salesLayoutOf(layout);
    if (!l)
        return {};
    const SalesNumberForm n = salesNumberForm(layout);
    return l->compose(records::MapSource({{QStringLiteral("DEP"), records::PadZero(Variant(row.department), 4)},
                                           {QStringLiteral("PLU"), records::PadZero(Variant(row.article), 6)},
                                           {QStringLiteral("DAY"), yearMonthDay(row.day)},
                                           {QStringLiteral("SAN"), records::PadZero(Variant(row.san), 13)},
                                           {QStringLiteral("AMOUNT"), n.form(row.amount)},
                                           {QStringLiteral("WEIGHT"), n.form(row.weight)},
                                           {QStringLiteral("ITEMS"), n.form(row.items)},
                                           {QStringLiteral("MARGIN"), n.form(row.margin)}}));
}

QString MovementRecord(const MovementTotal& row)
{
    // The line has no sign column, so an amount of -1250 goes out as the digits of 1250.
    auto magnitude = [](qint64 v, int width) { return lastDigits(v < 0 ? -v : v, width); };
    // A weight of zero or less sets NOWEIGHT to 01, a group of 0 becomes 0001, and sale kind 1 is
    // written as 2, other kinds as 1.
    return movementLayout().compose(records::MapSource(
        {{QStringLiteral("DAY"), row.day.toString(QStringLiteral("ddMMyyyy"))},
         {QStringLiteral("DEP"), magnitude(row.department, 3)},
         {QStringLiteral("PLU"), magnitude(row.article, 3)},
         {QStringLiteral("WEIGHT"), magnitude(row.weight, 8)},
         {QStringLiteral("ITEMS"), magnitude(row.items, 6)},
         {QStringLiteral("AMOUNT"), magnitude(row.amount, 10)},
         {QStringLiteral("NOWEIGHT"), row.weight > 0 ? QStringLiteral("00") : QStringLiteral("01")},
         {QStringLiteral("GROUP"), row.group == 0 ? QStringLiteral("0001") : magnitude(row.group, 4)},
         {QStringLiteral("KIND"), row.saleKind == 1 ? QStringLiteral("2") : QStringLiteral("1")}}));
}

QString ShortCodeRecord(int16_t layout, const ShortCodeTotal& row)
{
    const RecordLayout* l = shortCodeLayoutOf(layout);
    if (!l)
        return {};
    return l->compose(records::MapSource({{QStringLiteral("LOT"), lastDigits(row.lot, 3)},
                                           {QStringLiteral("DEP"), lastDigits(row.department, 4)},
                                           {QStringLiteral("PLU"), lastDigits(row.article, 6)},
                                           {QStringLiteral("DAY"), yearMonthDay(row.day)},
                                           {QStringLiteral("WEIGHT"), lastDigits(row.weight, 11)},
                                           {QStringLiteral("COUNT"), lastDigits(row.count, 11)}}));
}

// A receipt's total line (TIPOTRAN 3, or 103 rewrapped) sums the receipt's article lines and
// names no article: in the sales file it would count the day twice, so it is left out and
// counted.
const QString kNoReceiptTotal = QStringLiteral(" AND COALESCE(TIPOTRAN, 0) NOT IN (3, 103)");

bool VarnoExp(int32_t CGDate)
{
    JobRunningClear clear;
    ui::HourglassScope hourglass;
    const settings::Setup& s = settings::setup();
    if (!salesLayoutOf(s.Formato4VPLU))
        return refuse(QStringLiteral("Formato4VPLU"), s.Formato4VPLU, QStringLiteral("0, 1, 2"));
    const bool receipts = s.TipoRapporti != 0;
    // Zero asks for what is pending; another value names one day, which may be exported again
    // since that path moves no marks, and goes to a file of its own.
    const bool pending = CGDate == 0;
    const QString file = programFile(pending ? "4VPLU-SQ" : "4VPLU-SQ.DAY");
    return runExport([&] {
        QString sql;
        long totals = 0;
        if (receipts) {
            // Taking the rows first fixes the set to export: a receipt stored as waiting during
            // the run is not selected at 10 and is not marked done at the end.
            if (pending)
                moveMark("SCONTRINO", common::kExportWaiting, common::kExportTaken);
            const QString where = pending ? QStringLiteral(" WHERE FLGEXP = 10")
                                          : QStringLiteral(" WHERE DATA = ") + dayLiteral(CGDate);
            // COALESCE makes a null TIPOTRAN an article line both here and in the sales query;
            // without it NOT IN would drop such a row and neither count would include it.
            totals = whole(db::Select(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO") + where
                                      + QStringLiteral(" AND COALESCE(TIPOTRAN, 0) IN (3, 103)"))
                               .field(0));
            sql = QStringLiteral("SELECT REPARTO, PLU, DATA, SUM(TOTALE) AS TOTALE1, SUM(TOTALEPESO) AS TOTALEPESO1, "
                                 "SUM(TOTALEARTICOLI) AS TOTALEARTICOLI1, SUM(MARGINE) AS MARGINE1 FROM SCONTRINO")
                + where + kNoReceiptTotal + QStringLiteral(" GROUP BY REPARTO, PLU, DATA ORDER BY REPARTO, PLU, DATA");
        } else {
            // RP_GEN rows carry no export mark in this path, so a run with date zero takes the
            // whole table again.
            sql = QStringLiteral("SELECT * FROM RP_GEN")
                + (pending ? QString() : QStringLiteral(" WHERE DATANR = ") + QString::number(CGDate))
                + QStringLiteral(" ORDER BY DEP_CODE, PLU_CODE, DATANR");
        }
        // Emptied before the query, so that a run failing on the way does not leave the lines of
        // an earlier export to be picked up as new.
        files::WriteLines(file, {});
        db::Recordset rs = db::Select(sql);
        QStringList lines;
        long read = 0;
        for (; !rs.eof(); rs.moveNext(), ++read) {
            const SalesTotal row = salesTotal(rs, receipts);
            // Groups totalling zero or less are read but not written; they still count in read, so
            // in a pending receipt run they are marked done below.
            if (row.amount > 0)
                lines << SalesRecord(s.Formato4VPLU, row);
        }
        rs.close();
        files::WriteLines(file, lines);
        // Counting totals too matters when only receipt totals were waiting: no group is read
        // then, yet those rows have to leave the taken state.
        if (receipts && pending && read + totals > 0)
            moveMark("SCONTRINO", common::kExportTaken, common::kExportDone);
        QString done = exported(lines.size(), "articolo", "articoli", file);
        // Nothing waiting while the day's receipts are there: they went out with an earlier export.
        if (receipts && pending && read + totals == 0) {
            // The same filter as in the export leaves the receipt totals out, so the number covers
            // today's article lines alone.
            const long exportedToday =
                whole(db::Select(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO WHERE DATA = ") + dayLiteral(today())
                                 + QStringLiteral(" AND FLGEXP = %1").arg(common::kExportDone) + kNoReceiptTotal)
                          .field(0));
            if (exportedToday > 0)
                done = QStringLiteral("nessuna riga in attesa di esportazione: %1 degli scontrini di oggi %2 già "
                                      "esportat%3, %4 vuoto")
                           .arg(exportedToday == 1 ? QStringLiteral("la riga") : QStringLiteral("le %1 righe").arg(exportedToday))
                           .arg(exportedToday == 1 ? QStringLiteral("risulta") : QStringLiteral("risultano"))
                           .arg(exportedToday == 1 ? QStringLiteral("a") : QStringLiteral("e"))
                           .arg(QFileInfo(file).fileName());
        }
        if (totals > 0)
            done += totals == 1 ? QStringLiteral(" (1 riga di totale scontrino non esportata)")
                                : QStringLiteral(" (%1 righe di totale scontrino non esportate)").arg(totals);
        return done;
    });
}

bool VarnoMovP()
{
    JobRunningClear clear;
    return runExport([] {
        moveMark("SCONTRINO", common::kExportWaiting, common::kExportTaken);
        // TIPOTRAN is part of the grouping, so kinds 0 and 1 of one article on one day give two
        // lines, told apart by KIND.
        db::Recordset rs = db::Select(QStringLiteral(
            "SELECT REPARTO, PLU, DATA, GMERCE, TIPOTRAN, SUM(TOTALE) AS TOTALE1, SUM(TOTALEPESO) AS TOTALEPESO1, "
            "SUM(TOTALEARTICOLI) AS TOTALEARTICOLI1 FROM SCONTRINO WHERE FLGEXP = 10 AND (TIPOTRAN = 0 OR TIPOTRAN = 1) "
            " GROUP BY REPARTO, PLU, DATA, GMERCE, TIPOTRAN ORDER BY DATA, REPARTO, PLU, TIPOTRAN"));
        QStringList lines;
        long read = 0;
        for (; !rs.eof(); rs.moveNext(), ++read) {
            MovementTotal row;
            row.day = rs.field(QStringLiteral("DATA")).toDate().date();
            // The codes are read as numbers here, so leading zeros are dropped and a code that is
            // null becomes 0; MovementRecord gives them their width.
            row.department = whole(rs.field(QStringLiteral("REPARTO")));
            row.article = whole(rs.field(QStringLiteral("PLU")));
            row.group = whole(rs.field(QStringLiteral("GMERCE")));
            row.saleKind = static_cast<int16_t>(whole(rs.field(QStringLiteral("TIPOTRAN"))));
            row.amount = whole(rs.field(QStringLiteral("TOTALE1")));
            row.weight = whole(rs.field(QStringLiteral("TOTALEPESO1")));
            row.items = whole(rs.field(QStringLiteral("TOTALEARTICOLI1")));
            // A group whose total is zero gives no line but is counted in read, so the marks still
            // move.
            if (row.amount != 0)
                lines << MovementRecord(row);
        }
        rs.close();
        const QString file = programFile("WINMOVP.dat");
        if (read == 0)
            return QStringLiteral("nessun movimento da esportare, WINMOVP.dat non toccato");
        // The lines go in whole, with the marks (the run's transaction): a failure leaves neither, so
        // a rerun adds no copy.
        moveMark("SCONTRINO", common::kExportTaken, common::kExportDone);
        files::AppendLines(file, lines);
        return exported(lines.size(), "movimento", "movimenti", file);
    });
}

bool VarnoExpTrc(int32_t CGDate)
{
    JobRunningClear clear;
    ui::HourglassScope hourglass;
    const settings::Setup& s = settings::setup();
    if (!shortCodeLayoutOf(s.Formato4VTRC))
        return refuse(QStringLiteral("Formato4VTRC"), s.Formato4VTRC, QStringLiteral("0, 1"));
    const int16_t level = s.LivelloTracciabilita;
    if (level > 3)
        return refuse(QStringLiteral("LivelloTracciabilita"), level, QStringLiteral("da 0 a 3"));
    // Levels 0 and 1 share the first condition. The text serves both the mark update and the
    // select, which keeps the rows taken and the rows read the same; it starts with WHERE, so
    // later parts join on with AND.
    const QString condition = level <= 1 ? QStringLiteral(" WHERE RTRC.CODREP = 0 AND RTRC.CODGM = 0")
                              : level == 2 ? QStringLiteral(" WHERE RTRC.CODREP > 0 AND RTRC.CODGM = 0")
                                           : QStringLiteral(" WHERE RTRC.CODREP > 0 AND RTRC.CODGM > 0");
    const bool pending = CGDate == 0;
    const QString file = programFile(pending ? "4VTRC-SQ" : "4VTRC-SQ.DAY");
    return runExport([&] {
        // Rows whose serial number has no RTRC row at this level stay waiting and can go out after
        // the level is changed.
        if (pending)
            moveMark("SHORTCODE", common::kExportWaiting, common::kExportTaken,
                     QStringLiteral(" AND EXISTS( SELECT * FROM RTRC") + condition
                         + QStringLiteral(" AND SHORTCODE.SERIALNUMBER = RTRC.SERIALNUMBER)"));
        files::WriteLines(file, {});
        // The conditions on RTRC turn the left join into an inner one, since a short code without
        // a match has nulls there and fails them. GMERCE is grouped but not written, so two values
        // of it for one lot and article on one day give two lines with the same keys.
        db::Recordset rs = db::Select(
            QStringLiteral("SELECT SH.LOTTO, SH.REPARTO, SH.PLU, SH.GMERCE, SH.DATANR, COUNT(*) AS CONTEGGIO, "
                           "SUM(SH.TOTALEPESO) AS TOTALPESO FROM SHORTCODE SH LEFT JOIN RTRC ON (SH.SERIALNUMBER = "
                           "RTRC.SERIALNUMBER)")
            + condition
            + (pending ? QStringLiteral(" AND SH.FLGEXP = 10") : QStringLiteral(" AND SH.DATANR = ") + QString::number(CGDate))
            + QStringLiteral(" GROUP BY SH.LOTTO, SH.REPARTO, SH.PLU, SH.GMERCE, SH.DATANR"));
        QStringList lines;
        long read = 0;
        for (; !rs.eof(); rs.moveNext(), ++read) {
            ShortCodeTotal row;
            row.lot = whole(rs.field(QStringLiteral("LOTTO")));
            row.department = whole(rs.field(QStringLiteral("REPARTO")));
            row.article = whole(rs.field(QStringLiteral("PLU")));
            row.day = basic::DateFromDayNumber(whole(rs.field(QStringLiteral("DATANR"))));
            row.weight = whole(rs.field(QStringLiteral("TOTALPESO")));
            row.count = whole(rs.field(QStringLiteral("CONTEGGIO")));
            lines << ShortCodeRecord(s.Formato4VTRC, row);
        }
        rs.close();
        files::WriteLines(file, lines);
        if (pending && read > 0)
            moveMark("SHORTCODE", common::kExportTaken, common::kExportDone);
        return exported(lines.size(), "riga di codici brevi", "righe di codici brevi", file);
    });
}

void InstallExportSwitches()
{
    // EXPALL and EXPTRALL pass zero for what is pending, EXPDAY and EXPTRC pass the current day;
    // EXPMOVP has no day form and works by marks.
    rooms::InstallSwitchBody(QStringLiteral("EXPALL"), exportJob([] { return VarnoExp(0); }));
    rooms::InstallSwitchBody(QStringLiteral("EXPDAY"), exportJob([] { return VarnoExp(today()); }));
    rooms::InstallSwitchBody(QStringLiteral("EXPMOVP"), exportJob(VarnoMovP));
    rooms::InstallSwitchBody(QStringLiteral("EXPTRC"), exportJob([] { return VarnoExpTrc(today()); }));
    rooms::InstallSwitchBody(QStringLiteral("EXPTRALL"), exportJob([] { return VarnoExpTrc(0); }));
}

}  // namespace talvero::mainwin
