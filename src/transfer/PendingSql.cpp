/*
 * Holds back the SQL that follows a transmission until the outcome is known. Statements are queued
 * per slot as text joined by semicolons; while answers are read, a refusal either marks the row
 * concerned by raising its FLAG by 100 or empties the slot. The execute step then runs the
 * remaining slots, each in its own transaction, and afterwards clears the queue and the marks. The
 * queue and its mode are shared state outside these functions, so a batch has to reset them before
 * it adds statements. A separate log counts live and deleted rows per department.
 */
#include "transfer/PendingSql.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "db/Database.h"
#include "db/TriggersSkipped.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Ui.h"
#include "state/TransferState.h"
#include "common/ErrorBox.h"
#include "records/AnswerKeys.h"
#include "common/TransferLogs.h"
#include "platform/basic/StepRunner.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace talvero::transfer {

namespace {

// Slot 0 means "no slot": the two mark functions leave it in the caller's variable, and it fails
// this test.
bool inSlots(int32_t slot) { return slot >= 1 && slot <= PendingSlots; }

// An answer's field read as a whole number (leading blanks skipped, reading stops at the first
// character that is no digit); only that number ever reaches a statement.
qint64 wholeNumber(const QString& text)
{
    // "12.7" gives 12. The bound keeps the cast in range and the value within what a double holds
    // exactly; anything larger becomes 0.
    const double value = std::trunc(basic::Val(text));
    return std::abs(value) < 1e15 ? static_cast<qint64>(value) : 0;
}

// 1-based characters of an answer line; nothing beyond its end.
QString chars(const QString& line, int first, int count) { return line.mid(first - 1, count); }

// The last condition keeps the mark from being added twice: a FLAG of 3 becomes 103, and a second
// refusal of the same article leaves it at 103.
void markArticle(int32_t slot, qint64 department, qint64 article)
{
    db::RunCommand(QStringLiteral("UPDATE ") + PendingTableName(slot) + QStringLiteral(" SET FLAG = %1 + 100 ").arg(db::Flag())
                   + QStringLiteral(" WHERE CODREP = ") + QString::number(department)
                   + QStringLiteral("   AND CODPLU = ") + QString::number(article)
                   + QStringLiteral("   AND %1 < 100").arg(db::Flag()));
}

// The width of the lot row number in an answer line of the lot commands; 0 for other commands.
// 287 carries its short code in three columns (17-19), as its record does.
int lotRowWidth(qint64 command)
{
    switch (command) {
    case 270:
    case 287:
    case 289:
    case 301:
    case 302:
    case 1301:
    case 1302: return records::AnswerKeyWidth(static_cast<int>(command));
    default: return 0;
    }
}

// Only a single character counts as an error digit; "0", an empty text or a longer one is no
// refusal, and neither is an operation digit other than "0".
bool refusedChange(const QString& errorDigit, const QString& operationDigit)
{
    if (errorDigit.size() != 1 || operationDigit != QLatin1String("0"))
        return false;
    const QChar e = errorDigit.at(0);
    return (e >= QLatin1Char('1') && e <= QLatin1Char('9')) || (e >= QLatin1Char('A') && e <= QLatin1Char('E'));
}

// The table a statement writes ("UPDATE PLU ...", "DELETE FROM RTRC ...", "INSERT INTO ...").
QString writtenTable(const QString& sql)
{
    // "delete from rtrc where ..." gives "RTRC"; a statement of another kind gives "?", so the log
    // line can still be written.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:UPDATE|DELETE\\s+FROM|INSERT\\s+INTO)\\s+(\\w+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(sql);
    return match.hasMatch() ? match.captured(1).toUpper() : QStringLiteral("?");
}

// One line for the log: the deferred statement that failed and so left its rows marked.
void logFailedStatement(const QString& sql, const basic::BasicError& e)
{
    common::WriteLogApp(QStringLiteral("ERRORE: aggiornamento della tabella %1 dopo l'invio non riuscito (%2)")
                            .arg(writtenTable(sql), e.description()));
}

void runSlot(int slot)
{
    // The cut is made at every semicolon, so a queued statement must not carry one inside a text
    // value. Empty pieces are skipped in the loop.
    const QStringList statements = PendingSql[static_cast<size_t>(slot)].split(QLatin1Char(';'));
    auto& connection = db::DbConnection();
    // Declared outside the try so that the handler can name the statement that was running; the
    // first one stands in if the transaction cannot even begin.
    QString current = statements.value(0);
    try {
        connection.beginWriteTrans();
        for (const QString& sql : statements) {
            current = sql;
            if (basic::Trim(sql).isEmpty())
                continue;
            const db::TriggersSkipped quiet(connection, sql);  // the flags set in step are whole numbers
            db::RunCommand(sql);
        }
        connection.commitTrans();
    } catch (const basic::BasicError& e) {
        basic::StepRunner().run([&] { connection.rollbackTrans(); });
        logFailedStatement(current, e);
        // Rethrown so that the loop in PendingCmd_Execute stops and no later slot runs.
        throw;
    }
    // Reached only after the commit; a slot that was rolled back keeps its text.
    PendingSql[static_cast<size_t>(slot)].clear();
}

// The four article tables of PENDING.LOG, as the file names them.
const QStringList& pendingLogTables()
{
    static const QStringList names{QStringLiteral("Plu"), QStringLiteral("Ingredienti"), QStringLiteral("Etiplu"),
                                   QStringLiteral("Shcode")};
    return names;
}

// The live and the deleted rows of a table per department, counted in one walk of the table
// rather than two counts a department.
struct RowCounts {
    long live = 0;
    long deleted = 0;
};

QHash<qint64, RowCounts> countsByDepartment(const QString& table)
{
    // Both sums come from one grouped query, so a department yields one row with its two counts.
    // Rows without a department are left out here, as they are in the log's own loop.
    db::Recordset rs = db::RunCommand(QStringLiteral("SELECT CODREP, SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS LIVE, "
                                                     "SUM(CASE WHEN FLAG = 2 THEN 1 ELSE 0 END) AS DELETED FROM %2 "
                                                     "WHERE CODREP IS NOT NULL GROUP BY CODREP")
                                          .arg(db::FlagLive(), table.toUpper()));
    QHash<qint64, RowCounts> counts;
    for (; !rs.eof(); rs.moveNext()) {
        const double department = basic::CDbl(rs.field(0));
        if (department != std::trunc(department) || std::abs(department) >= 1e15)
            continue;  // no whole department: no line's department equals it
        RowCounts& c = counts[static_cast<qint64>(department)];
        // Added rather than assigned, so that groups whose codes convert to the same number are
        // merged.
        c.live += basic::CLng(rs.field(1));
        c.deleted += basic::CLng(rs.field(2));
    }
    return counts;
}

QString pendingLogHeader()
{
    QString header = QStringLiteral("Date      ;Time    ;Operation ;CodRep;");
    for (const QString& table : pendingLogTables())
        header += table + QStringLiteral("Var;") + table + QStringLiteral("Del;");
    return header;
}

}  // namespace

QString PendingTableName(int32_t slot)
{
    switch (slot) {
    case 1:
    case 19: return QStringLiteral("PLU");
    case 2: return QStringLiteral("INGREDIENTI");
    case 3: return QStringLiteral("SHCODE");
    case 4: return QStringLiteral("ETIPLU");
    default: return {};
    }
}

void PendingCmd_Clear(int16_t mode)
{
    PendingMode = mode;
    for (QString& slot : PendingSql)
        slot.clear();
}

void PendingCmd_ResetMarks()
{
    // Must run before the general subtraction, which would turn 103 into 3. This way a refused PLU
    // row with FLAG 3 ends at 1, while 102 simply goes back to 2.
    db::RunCommand(QStringLiteral("UPDATE PLU SET FLAG = 1 WHERE FLAG = 103"));
    for (const char* table : {"PLU", "INGREDIENTI", "ETIPLU", "SHCODE", "RTRC"})
        db::RunCommand(QStringLiteral("UPDATE ") + QLatin1String(table)
                       + QStringLiteral(" SET FLAG = FLAG - 100 WHERE FLAG >= 100"));
}

void PendingCmd_Reset(int16_t mode)
{
    PendingCmd_Clear(mode);
    PendingCmd_ResetMarks();
}

void PendingCmd_Add(int32_t slot, const QString& sql)
{
    if (!inSlots(slot))
        return;
    QString& queued = PendingSql[static_cast<size_t>(slot)];
    // The separator goes in only where it is missing: "A" followed by "B" is stored as "A;B", and
    // "A;" followed by "B" gives the same. The order of adding is the order of running.
    if (!queued.isEmpty() && !queued.endsWith(QLatin1Char(';')))
        queued += QLatin1Char(';');
    queued += sql;
}

void PendingCmd_MarkLine(int32_t& slot, const QString& errorDigit, const QString& operationDigit, const QString& line)
{
    // The caller's slot is taken and zeroed before any check, so even an ignored line uses it up
    // and a further line cannot act on the same slot by mistake.
    const int32_t s = std::exchange(slot, 0);
    if (!inSlots(s) || PendingMode != 0 || !refusedChange(errorDigit, operationDigit))
        return;
    // Columns count from 1: the department stands in 11 to 14, so "0012" there means department
    // 12. The article takes columns 17 to 22, and for lot lines the command is read from 2 to 6 to
    // find the width of the row number.
    const qint64 department = wholeNumber(chars(line, 11, 4));
    if (s >= 1 && s <= 4) {
        markArticle(s, department, wholeNumber(chars(line, 17, 6)));
    } else if (s == 6) {
        const int width = lotRowWidth(wholeNumber(chars(line, 2, 5)));
        if (width == 0)
            return;
        db::RunCommand(QStringLiteral("UPDATE RTRC SET FLAG = %1 + 100  WHERE CODREP = ").arg(db::Flag())
                       + QString::number(department) + QStringLiteral("   AND RIGA = ")
                       + QString::number(wholeNumber(chars(line, 17, width)))
                       + QStringLiteral("   AND %1 < 100").arg(db::Flag()));
    } else {
        // These slots have no row marks in this path, so one refused line discards all the
        // statements queued for the table. That includes slot 19, which PendingCmd_MarkKey treats
        // by row instead.
        PendingSql[static_cast<size_t>(s)].clear();
    }
}

void PendingCmd_MarkKey(int32_t& slot, const QString& errorNumber, const QString& department, const QString& article,
                        const QString& lotRow)
{
    // Uses up the slot in the same way as PendingCmd_MarkLine, but the keys arrive as separate
    // texts. An error number that reads as 0 or less counts as no error.
    const int32_t s = std::exchange(slot, 0);
    const qint64 error = wholeNumber(errorNumber);
    if (!inSlots(s) || PendingMode != 0 || error <= 0)
        return;
    if ((s >= 1 && s <= 4) || s == 19) {
        const qint64 d = wholeNumber(department), a = wholeNumber(article);
        // Error 104 on slot 19 neither marks the row nor drops the slot, so its statements still
        // apply to that article. A missing or zero key marks nothing.
        if ((s == 19 && error == 104) || d <= 0 || a <= 0)
            return;
        markArticle(s, d, a);
    } else if (s == 6) {
        const qint64 r = wholeNumber(lotRow);
        if (r > 0)
            db::RunCommand(QStringLiteral("UPDATE RTRC SET FLAG = %1 + 100  WHERE RIGA = ").arg(db::Flag())
                           + QString::number(r) + QStringLiteral("   AND %1 < 100").arg(db::Flag()));
    } else {
        PendingSql[static_cast<size_t>(s)].clear();
    }
}

bool PendingCmd_Execute(bool networkRunSucceeded)
{
    try {
        // A failed run in mode 0 skips the queue, yet the reset below still empties it and takes
        // the marks off. The result is then true as well: false reports only a database error
        // here, not a failed network run.
        if (networkRunSucceeded || PendingMode != 0) {
            for (int slot = 1; slot <= PendingSlots; ++slot) {
                if (!PendingSql[static_cast<size_t>(slot)].isEmpty())
                    runSlot(slot);
            }
        }
        // Has to follow the slots, because the marks are what lets the queued statements pass over
        // refused rows.
        PendingCmd_Reset(0);
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Debug().joinedBy(QStringLiteral(" err="), QStringLiteral("\r\n")).throughEngine(),
                     QStringLiteral("PendingCmd_Execute()"), e);
        return false;
    }
}

void WriteToPendingLogFile(const QString& operation)
{
    const QString path = files::ProgramFile(QStringLiteral("PENDING.LOG"));
    try {
        // The file is started afresh with its header; the lines are then appended one by one, so
        // an error midway leaves those already written.
        files::WriteLines(path, {pendingLogHeader()});
        const QDateTime now = clock::Now();
        const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(';')
            + now.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(';')
            + operation.left(10).leftJustified(10, QLatin1Char(' ')) + QLatin1Char(';');
        db::Recordset departments = db::DbConnection().openRecordset(QStringLiteral("SELECT DISTINCT CODREP FROM PLU"));
        QList<QHash<qint64, RowCounts>> counts;  // per table, read at the first department
        for (; !departments.eof(); departments.moveNext()) {
            const basic::Variant code = departments.field(0);
            if (code.isNull())
                continue;  // a row without department belongs to no line
            // The four counting queries run only once a department is found; an empty PLU table
            // costs none of them.
            if (counts.isEmpty())
                for (const QString& table : pendingLogTables())
                    counts.append(countsByDepartment(table));
            const qint64 department = basic::CLng(code);
            QString line = stamp + QString::number(department).rightJustified(6, QLatin1Char(' ')) + QLatin1Char(';');
            bool any = false;
            for (qsizetype t = 0; t < pendingLogTables().size(); ++t) {
                // The name plus three characters is the header's column width: "Plu" gives 6, the
                // length of "PluVar", so the figures line up under their titles.
                const int width = static_cast<int>(pendingLogTables()[t].size()) + 3;
                const RowCounts c = counts[t].value(department);
                for (const long count : {c.live, c.deleted}) {
                    any = any || count > 0;
                    line += QString::number(count).rightJustified(width, QLatin1Char(' ')) + QLatin1Char(';');
                }
            }
            // A department whose eight counts are all zero gets no line.
            if (any)
                files::AppendLine(path, line);
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Debug().joinedBy(QStringLiteral(" err="), QStringLiteral("\r\n")).throughEngine(),
                     QStringLiteral("WriteToPendingLogFile()"), e);
    }
}

}  // namespace talvero::transfer
