// The two script runners on the shop database: "/SQL" line by line, "/SQL+" with its options,
// statements over several lines, echo lines and result files.
#include "db/ChangeLog.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/SqlPlus.h"
#include "importer/shell/SqlScript.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using importer::ReadSqlPlusOptions;

// Each test writes SCRIPT.SQL into the shop's folder, runs one of the two runners in this process
// and compares the log, the result file and the tables with the text expected of them. script()
// has to come before the run, as the runners take the file by that name unless "/IN" names
// another. The runners work on the same database as db(), so rows a test inserts there are seen by
// the script, and the script's changes by shop.scalar(). plus() puts the command's own token in
// front, so a test passes options only.
class SqlScriptsTest : public ShopDatabaseTest {
protected:
    void script(const QStringList& lines) { files::WriteLines(shop.file(QStringLiteral("SCRIPT.SQL")), lines); }
    QStringList lines(const char* name) const { return FileLines(shop.file(QString::fromLatin1(name))); }
    bool plus(const QString& options) { return importer::ExecSQLPlus(QStringLiteral("/SQL+ ") + options); }
    // This line of fifty dashes closes a statement's block in the "/SQL+" log, after its result
    // line.
    static QString dashes() { return QString(50, QLatin1Char('-')); }
};

TEST_F(SqlScriptsTest, SqlRunsEachLineLogsItsOutcomeAndGoesOnAfterAFailure)
{
    // The second line holds only blanks and leaves no trace: four lines go in, three come out in
    // the log.
    script({QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (12, 'MACELLERIA')"), QStringLiteral("   "),
            QStringLiteral("UPDATE NESSUNA SET X = 1"), QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 99")});
    // True although the UPDATE fails: a failing line shows in the log, not in the return value.
    EXPECT_TRUE(importer::ExecSQL());
    const QStringList log = lines("SCRIPT.LOG");
    // ASSERT ends the test here, since the indexes below would run past the end of a shorter list.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (12, 'MACELLERIA') OK"));
    // Only the statement's text and the blank after it are fixed; the database's error message
    // follows in its own words, so the test merely rules out " OK".
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("UPDATE NESSUNA SET X = 1 "))) << qPrintable(log[1]);
    EXPECT_FALSE(log[1].endsWith(QStringLiteral(" OK")));
    // No department 99 exists, and deleting nothing still counts as OK.
    EXPECT_EQ(log[2], QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 99 OK"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = 12")).toString(),
              QStringLiteral("MACELLERIA"));
}

TEST_F(SqlScriptsTest, SqlWithoutItsScriptFails)
{
    EXPECT_FALSE(importer::ExecSQL());
}

TEST_F(SqlScriptsTest, SqlPlusCollectsAStatementOverLinesAndWritesRowsAndEchoes)
{
    // "-- ECHO" sends its text to the result file, while the "#" line reaches neither file. The
    // INSERT ends on its third line, where the ";" is the last character.
    script({QStringLiteral("-- ECHO Inizio"), QStringLiteral("# nessun eco"), QStringLiteral("INSERT INTO REPARTI"),
            QStringLiteral("   (CODREP, DESREP)  "), QStringLiteral("VALUES (12, 'MACELLERIA');"),
            QStringLiteral("SELECT CODREP, DESREP FROM REPARTI WHERE CODREP = 12;"),
            // its first ";" is not its last character: the statement goes on
            QStringLiteral("UPDATE REPARTI SET DESSCO1 = 'Xchr(38)Y;'"), QStringLiteral("WHERE CODREP = 12;"),
            QStringLiteral("DELETE FROM REPARTI")});  // never ended: not sent
    ASSERT_TRUE(plus(QStringLiteral("/NODATE")));
    // A separator follows each field, the last one included, hence the closing ";" after
    // MACELLERIA.
    EXPECT_THAT(lines("SCRIPT.TXT"), ElementsAre("Inizio", "12;MACELLERIA;"));
    // Lines are logged without their outer blanks and with chr(38) already turned into "&". A
    // SELECT counts the rows it read. The unfinished DELETE has no line here, and row 12 is still
    // there for the check below.
    EXPECT_THAT(lines("SCRIPT.LOG"),
                ElementsAre("INSERT INTO REPARTI", "(CODREP, DESREP)", "VALUES (12, 'MACELLERIA');",
                            "OK: Affected rows = 1", dashes(), "SELECT CODREP, DESREP FROM REPARTI WHERE CODREP = 12;",
                            "OK: Affected rows = 1", dashes(), "UPDATE REPARTI SET DESSCO1 = 'X&Y;'",
                            "WHERE CODREP = 12;", "OK: Affected rows = 1", dashes()));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESSCO1 FROM REPARTI WHERE CODREP = 12")).toString(), QStringLiteral("X&Y;"));
}

// The change log's triggers write a row of their own for each row a statement inserts or changes;
// the count is the statement's rows alone, on tables with and without them.
TEST_F(SqlScriptsTest, SqlPlusCountsTheStatementsOwnRows)
{
    // The triggers have to exist before the first script runs, or nothing would add the extra rows
    // that the count must leave out.
    db::EnsureChangeLog(db());
    struct Table {
        const char* name;
        const char* columns;
        const char* one;
        const char* three;
        const char* set;
        const char* key;
    };
    // In each entry `one` holds key 1 and `three` holds keys 2 to 4, so "= 1" meets one row, "> 1"
    // three and "= 99" none, whatever the table.
    const Table tables[] = {
        {"REPARTI", "CODREP, DESREP", "(1, 'A')", "(2, 'B'), (3, 'C'), (4, 'D')", "DESREP = 'X'", "CODREP"},
        {"PLU", "CODREP, CODPLU, DESPLU", "(1, 1, 'A')", "(1, 2, 'B'), (1, 3, 'C'), (1, 4, 'D')", "DESPLU = 'X'",
         "CODPLU"},
        {"TARA", "CODREP, CODTARA, TARAW", "(1, 1, 10)", "(1, 2, 20), (1, 3, 30), (1, 4, 40)", "TARAW = 5", "CODTARA"},
        {"IVA", "CODIVA, DESIVA, PERIVA", "(1, 'A', 4)", "(2, 'B', 10), (3, 'C', 22), (4, 'D', 5)", "PERIVA = 1",
         "CODIVA"},
    };
    for (const Table& t : tables) {
        const QString name = QString::fromLatin1(t.name), key = QString::fromLatin1(t.key);
        // The two-argument arg() fills %1 and %2 and leaves %3, which the later one-argument call
        // fills: for REPARTI, "VALUES %3;" becomes "VALUES (1, 'A');". The update and delete texts
        // keep their last marker in the same way.
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES %3;").arg(name, QString::fromLatin1(t.columns));
        const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE %3;").arg(name, QString::fromLatin1(t.set));
        const QString remove = QStringLiteral("DELETE FROM %1 WHERE %2;").arg(name);
        script({insert.arg(QString::fromLatin1(t.one)), insert.arg(QString::fromLatin1(t.three)),
                update.arg(key + QStringLiteral(" = 1")), update.arg(key + QStringLiteral(" > 1")),
                remove.arg(key + QStringLiteral(" = 1")), remove.arg(key + QStringLiteral(" > 1")),
                remove.arg(key + QStringLiteral(" = 99"))});
        ASSERT_TRUE(plus(QStringLiteral("/NODATE"))) << t.name;
        // Only result lines are kept. ERROR lines are collected too, so that a failed statement
        // shows up in the comparison instead of just shortening the list.
        QStringList counts;
        for (const QString& line : lines("SCRIPT.LOG"))
            if (line.startsWith(QLatin1String("OK")) || line.startsWith(QLatin1String("ERROR")))
                counts << line;
        EXPECT_EQ(counts.join(QLatin1Char('|')),
                  QStringLiteral("OK: Affected rows = 1|OK: Affected rows = 3|OK: Affected rows = 1|"
                                 "OK: Affected rows = 3|OK: Affected rows = 1|OK: Affected rows = 3|"
                                 "OK: Affected rows = 0"))
            << t.name;
    }
}

TEST_F(SqlScriptsTest, SqlPlusResultLinesCarryDateAndTimeUnlessNoDate)
{
    clock::FixedClock fixed(QDateTime(QDate(2026, 3, 5), QTime(8, 30, 15)));
    script({QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 99;"), QStringLiteral("SELECT X FROM NESSUNA;")});
    // True even though the second statement fails on a table that does not exist.
    ASSERT_TRUE(plus(QString()));
    const QStringList log = lines("SCRIPT.LOG");
    // A block is text, result and dashes, so the first statement fills log[0] to log[2] and the
    // second has its text in log[3] and its result in log[4]. The day comes before the month: 5
    // March is 05/03.
    EXPECT_EQ(log[1], QStringLiteral("OK 05/03/2026 08:30:15: Affected rows = 0"));
    EXPECT_TRUE(log[4].startsWith(QStringLiteral("ERROR 05/03/2026 08:30:15: "))) << qPrintable(log[4]);
}

TEST_F(SqlScriptsTest, SqlPlusLayoutsFollowTheOptions)
{
    db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (12, 'MACELLERIA')"));
    const QString query = QStringLiteral("SELECT CODREP, DESREP FROM REPARTI WHERE CODREP = 12;");
    // The second query finds no row and must add nothing, not even a heading when "/HEAD" is on.
    script({query, QStringLiteral("SELECT CODREP FROM REPARTI WHERE CODREP = 0;")});
    // A separator may be given in hexadecimal, as 0x09 for a tab or &h3B for ";", and a bare
    // "/SEP" makes it empty. "/SDF" quotes the values but not the headings. With its own comma a
    // row has no closing separator, with "/SEP |" it has one.
    const std::pair<QString, QStringList> rows[] = {
        {QStringLiteral("/SEP 0x09"), {QStringLiteral("12\tMACELLERIA\t")}},
        {QStringLiteral("/SEP &h3B /HEAD"), {QStringLiteral("CODREP;DESREP;"), QStringLiteral("12;MACELLERIA;")}},
        {QStringLiteral("/SEP"), {QStringLiteral("12MACELLERIA")}},
        {QStringLiteral("/SEP /HEAD"), {QStringLiteral("CODREPDESREP"), QStringLiteral("12MACELLERIA")}},
        {QStringLiteral("/SDF /HEAD"), {QStringLiteral("CODREP,DESREP,"), QStringLiteral("\"12\",\"MACELLERIA\"")}},
        {QStringLiteral("/SDF /SEP |"), {QStringLiteral("\"12\"|\"MACELLERIA\"|")}},
    };
    for (const auto& [options, expected] : rows) {
        // Six runs write the same SCRIPT.TXT, so the exact comparison also shows that each run
        // replaces the rows of the one before.
        ASSERT_TRUE(plus(options)) << qPrintable(options);
        EXPECT_EQ(lines("SCRIPT.TXT"), expected) << qPrintable(options);
    }
}

TEST_F(SqlScriptsTest, SqlPlusOptionsTakeTheirNextTokenAsWritten)
{
    // "/OUTA" takes the first "/LOG" as its file name, that "/LOG" then takes the second one, and
    // the second takes x.log, which wins as the later value. "/SEP" stands last and gets an empty
    // separator.
    const auto o = ReadSqlPlusOptions(QStringLiteral("/SQL+ /in Dati.sql /OUTA /LOG /LOG x.log /SEP"));
    EXPECT_EQ(o.script, QStringLiteral("Dati.sql"));  // "/in" in lower case is the option
    EXPECT_EQ(o.out, QStringLiteral("/LOG"));  // taken as written, and then read as an option too
    EXPECT_TRUE(o.outAppend);
    EXPECT_EQ(o.log, QStringLiteral("x.log"));
    EXPECT_EQ(o.separator, QString());
    const auto last = ReadSqlPlusOptions(QStringLiteral("/SQL+ /OUT"));
    EXPECT_EQ(last.out, shop.file(QStringLiteral("SCRIPT.TXT")));  // the last token takes nothing
    // &H100 is 256, one more than a byte holds; the reader flags it and does not throw.
    EXPECT_TRUE(ReadSqlPlusOptions(QStringLiteral("/SQL+ /SEP &H100")).badSeparator);
}

TEST_F(SqlScriptsTest, SqlPlusPutsRowsAndLogInOneFileWhenBothNameIt)
{
    script({QStringLiteral("SELECT 7 AS N FROM REPARTI;")});
    // The query gives its constant once per department, so this single row makes a single "7;".
    db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP) VALUES (1)"));
    const QString both = shop.file(QStringLiteral("tutto.txt"));
    // arg() replaces both %1 markers, so the two options name the same path.
    ASSERT_TRUE(plus(QStringLiteral("/OUT %1 /LOG %1 /NODATE").arg(both)));
    // In a shared file the rows stand between their statement and its result line, and neither
    // writer overwrites the other.
    EXPECT_THAT(FileLines(both), ElementsAre("SELECT 7 AS N FROM REPARTI;", "7;", "OK: Affected rows = 1", dashes()));
}

TEST_F(SqlScriptsTest, AMissingScriptLeavesOnlyItsErrorLine)
{
    EXPECT_FALSE(plus(QStringLiteral("/IN nessuno.sql /LOG ") + shop.file(QStringLiteral("s.log"))));
    const QStringList log = FileLines(shop.file(QStringLiteral("s.log")));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("ERROR /SQL+ nessuno.sql:"))) << qPrintable(log[0]);
    // Some reason must follow the colon, but its wording is left open.
    EXPECT_GT(log[0].size(), QStringLiteral("ERROR /SQL+ nessuno.sql:").size());
}

}  // namespace
}  // namespace talvero::test
