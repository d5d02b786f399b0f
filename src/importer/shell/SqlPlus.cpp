/*
 * Runs a file of SQL statements as the command line's options direct, writing rows and echoed
 * comments to a result file and each statement with its outcome to a log. ExecSQLPlus reads the
 * options, opens the outputs and passes the script's lines to runScript, which collects lines into
 * a statement and hands it to execSqlPlus1. A statement's error becomes a line of the log and the
 * script goes on; errors outside the statements end the run and make ExecSQLPlus return false.
 * Both outputs may be one file, so the order of writes matters.
 */
#include "importer/shell/SqlPlus.h"

#include "db/Database.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/AppendFile.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"

#include <QDateTime>
#include <optional>

namespace talvero::importer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "0x09" and "&h3B" give the one character of that code; none for a code above 255.
std::optional<QString> separatorOf(QString token)
{
    if (token.toUpper().startsWith(QLatin1String("0X")))
        token.replace(0, 2, QStringLiteral("&H"));
    // A token without a code prefix is the separator as it stands and may be longer than one
    // character.
    if (!token.toUpper().startsWith(QLatin1String("&H")))
        return token;
    uint code = 0;
    for (const QChar c : QStringView(token).mid(2)) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            break;
        // For "3B" the code goes from 3 to 3 * 16 + 11 = 59, a semicolon. The first character that
        // is no hex digit ends the number. Testing the limit at each digit keeps a long token from
        // overflowing.
        code = code * 16 + uint(digit);
        if (code > 255)
            return std::nullopt;
    }
    return QString(QChar(char16_t(code)));
}

// An output file of the runner: lines in Windows-1252, each ended by CR LF.
class Output final {
public:
    // The flag is turned round: callers say whether to append, AppendFile is told the opposite.
    void open(const QString& path, bool append) { file_.open(path, !append); }
    bool isOpen() const { return file_.isOpen(); }
    void write(const QString& text) { file_.append(files::ToWindows1252(text)); }
    void line(const QString& text) { write(text + kCrLf); }
    void close() { file_.close(); }

private:
    files::AppendFile file_;
};

QString stamp() { return clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

QString okLine(const SqlPlusOptions& o, long count)
{
    return (o.noDate ? QStringLiteral("OK") : QStringLiteral("OK ") + stamp())
        + QStringLiteral(": Affected rows = ") + QString::number(count);
}

QString errorLine(const SqlPlusOptions& o, const QString& description)
{
    return (o.noDate ? QStringLiteral("ERROR") : QStringLiteral("ERROR ") + stamp()) + QStringLiteral(": ")
        + description;
}

// With the quote and comma pair a row ends at its last value, as in "a","b"; with other settings a
// separator follows it too, as in a;b; for a semicolon and no delimiter. The test looks at the
// values in force, so a /SEP after /SDF can change the row's ending. Null gives an empty value
// between its delimiters.
QString rowLine(const db::Recordset& rows, const SqlPlusOptions& o)
{
    const bool sdf = o.delimiter == QLatin1String("\"") && o.separator == QLatin1String(",");
    QStringList values;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        const basic::Variant v = rows.field(i);
        values << o.delimiter + (v.isNull() ? QString() : v.toString()) + o.delimiter;
    }
    return sdf ? values.join(o.separator) : values.join(o.separator) + o.separator;
}

// One statement (ExecSQLPlus1): its rows to the result file, its result line back.
QString execSqlPlus1(const QString& sql, Output& out, const SqlPlusOptions& o)
{
    try {
        db::Connection& connection = db::DbConnection();
        // Taken before the statement runs, since only a difference in the total shows that it
        // changed something.
        const long before = connection.totalChanges();
        db::SqlText() = sql;
        db::DbCommand().setCommandText(sql);
        db::Recordset rows = db::DbCommand().execute();
        // The statement's own rows: the change log's triggers write rows of their own. A statement
        // that changed nothing leaves the last count of an earlier one.
        if (!rows.isOpen())
            return okLine(o, connection.totalChanges() == before ? 0 : connection.lastChanges());
        long count = 0;
        for (; !rows.eof(); rows.moveNext()) {
            // The heading is written with the first row, so a query without rows leaves no
            // heading. It ends with a separator in every format.
            if (count == 0 && o.head)
                out.line(rows.fieldNames().join(o.separator) + o.separator);
            out.line(rowLine(rows, o));
            ++count;
        }
        return okLine(o, count);
    } catch (const basic::BasicError& e) {
        // The error is returned as text, which lets runScript continue with the next statement.
        // Rows written before it stay in the result file.
        return errorLine(o, e.description());
    }
}

// Only the very first character counts, so an indented "--" line is taken as part of a statement.
bool isComment(const QString& line)
{
    return !line.isEmpty() && QStringLiteral("-#/'").contains(line.at(0));
}

// The script walked line by line: comments echoed, statements collected and run.
void runScript(const QStringList& lines, Output& out, Output& log, const SqlPlusOptions& o)
{
    QString statement;
    for (QString line : lines) {
        // Done before the comment test, so echoed text gets its "&" too. The match is
        // case-sensitive.
        line.replace(QStringLiteral("chr(38)"), QStringLiteral("&"));
        if (isComment(line)) {
            const qsizetype echo = line.toUpper().indexOf(QLatin1String(" ECHO"));
            // Six characters are skipped, " ECHO" and the one after it: in "-- echo Hello" the
            // match is at 2 and the text starts at 8.
            if (echo >= 0)
                out.line(line.mid(echo + 6));
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        statement += trimmed + kCrLf;
        // The first semicolon of the line must also be its last character. A line with an earlier
        // one, even inside a quoted text, leaves the statement open and the next lines are added
        // to it.
        const qsizetype semicolon = trimmed.indexOf(QLatin1Char(';'));
        if (semicolon < 0 || semicolon != trimmed.size() - 1)
            continue;
        // The statement is logged before it runs, so when both outputs are one file its rows stand
        // between its text and its result line.
        log.write(statement);
        log.line(execSqlPlus1(statement, out, o));
        log.line(QString(50, QLatin1Char('-')));
        statement.clear();
    }
}

}  // namespace

SqlPlusOptions ReadSqlPlusOptions(const QString& commandLine)
{
    SqlPlusOptions o;
    o.script = ImporterFile(QStringLiteral("SCRIPT.SQL"));
    o.out = ImporterFile(QStringLiteral("SCRIPT.TXT"));
    o.log = ImporterFile(QStringLiteral("SCRIPT.LOG"));
    const QStringList tokens = commandLine.split(QLatin1Char(' '));
    // A value is not skipped after its option but looked at as a token of its own in the next
    // round. Splitting at each blank means a path cannot contain one. Options that need a value
    // are ignored as the last token, so a closing "/OUT" keeps the default file.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString option = tokens[i].toUpper();
        const bool hasNext = i + 1 < tokens.size();
        const QString next = hasNext ? tokens[i + 1] : QString();
        if (option == QLatin1String("/HEAD"))
            o.head = true;
        else if (option == QLatin1String("/NODATE"))
            o.noDate = true;
        else if (option == QLatin1String("/SDF"))
            o.delimiter = QStringLiteral("\""), o.separator = QStringLiteral(",");
        else if (option == QLatin1String("/SEP")) {
            // /SEP without a value, or with another option behind it, sets an empty separator,
            // which is valid; only a code above 255 marks it bad.
            const auto separator = hasNext && !next.startsWith(QLatin1Char('/')) ? separatorOf(next) : QString();
            o.badSeparator = !separator;
            o.separator = separator.value_or(QString());
        } else if (!hasNext)
            continue;
        else if (option == QLatin1String("/IN"))
            o.script = next;
        else if (option == QLatin1String("/OUT") || option == QLatin1String("/OUTA"))
            o.out = next, o.outAppend = o.outAppend || option.endsWith(QLatin1Char('A'));
        else if (option == QLatin1String("/LOG") || option == QLatin1String("/LOGA"))
            o.log = next, o.logAppend = o.logAppend || option.endsWith(QLatin1Char('A'));
    }
    return o;
}

bool ExecSQLPlus(const QString& commandLine)
{
    const SqlPlusOptions o = ReadSqlPlusOptions(commandLine);
    Output log, ownOut;
    try {
        if (o.badSeparator)
            basic::raiseError(basic::err::InvalidProcedureCall);
        log.open(o.log, o.logAppend);
        // One Output serves both roles when the paths are equal, so the file is not opened, and
        // perhaps emptied, a second time. The names are compared as text, case included.
        const bool shared = o.out == o.log;
        if (!shared)
            ownOut.open(o.out, o.outAppend);
        Output& out = shared ? log : ownOut;
        const QStringList lines = files::ReadLines(InputFile(o.script));
        runScript(lines, out, log, o);
        if (!shared)
            ownOut.close();
        log.close();
        // True means the script was worked through; statements that failed show only in the log.
        return true;
    } catch (const basic::BasicError& e) {
        try {
            // A bad separator raises before the log is opened, so it is opened here for the error
            // line. If the log itself cannot be written, the inner catch still lets the caller get
            // false.
            if (!log.isOpen())
                log.open(o.log, o.logAppend);
            log.line(QStringLiteral("ERROR /SQL+ ") + o.script + QLatin1Char(':') + e.description());
            log.close();
        } catch (const basic::BasicError&) {
        }
        return false;
    }
}

}  // namespace talvero::importer
