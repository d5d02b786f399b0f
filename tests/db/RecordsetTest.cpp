/*
 * Reads, edits and closes row sets over the shop database, and checks both the values they give
 * and the numbers their errors carry. The cases start from the REPARTI rows that SetUp inserts,
 * open sets with openRecordset, read-only unless true is passed, and step through them with
 * moveNext and moveFirst. Written data is confirmed by a fresh query through shop.scalar, so a
 * change held only in the set's memory would be noticed. Two of the later cases put a second
 * SQLite handle on the same file to hold a lock, and shorten the busy wait first so that the
 * refusal comes quickly.
 */
#include "db/Command.h"

#include <functional>
#include <sqlite3.h>
#include <string_view>
#include "db/ErrorMap.h"
#include "support/ErrorOf.h"
#include "support/QtPrint.h"
#include "support/ShopDatabase.h"

using namespace talvero;
using basic::Variant;
using db::DbError;

namespace {

// Department 1 has a Null PRECON and department 2 has 1, so the cases have both a Null and a
// number to read. Many counts below, such as 2 rows seen or 1 left after a delete, rest on exactly
// these two rows.
class RowSets : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, PRECON) VALUES (1, 'Macelleria', NULL)"));
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, PRECON) VALUES (2, 'Salumeria', 1)"));
    }
};

TEST_F(RowSets, ReadByNameWithoutCaseAndWalkToTheEnd)
{
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI ORDER BY CODREP"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[QStringLiteral("desrep")], Variant(QStringLiteral("Macelleria")));
    EXPECT_TRUE(rs[QStringLiteral("PRECON")].isNull());
    // A Null can be fetched as a value, but turning it into a number raises 94 instead of quietly
    // giving 0.
    EXPECT_EQ(test::ErrorOf([&] { rs[QStringLiteral("PRECON")].toLong(); }), 94);
    EXPECT_EQ(test::ErrorOf([&] { rs[QStringLiteral("NOPE")]; }), 3265);
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toLong(), 2);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row eof() may still be asked, while reading a field and moving on both raise
    // 3021.
    EXPECT_EQ(test::ErrorOf([&] { rs[QStringLiteral("CODREP")]; }), 3021);
    EXPECT_EQ(test::ErrorOf([&] { rs.moveNext(); }), 3021);
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    // Once closed, even eof() fails, with 3704, so isOpen() is the question to ask of a set that
    // may be closed.
    EXPECT_EQ(test::ErrorOf([&] { rs.eof(); }), 3704);
}

// Names read in a learnt order, then out of it, by a string whose text changed in place and by
// fresh strings of the same text: each still reads its own column.
TEST_F(RowSets, NamesReadInAnyOrderAndFromChangedStrings)
{
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI ORDER BY CODREP"));
    QString name = QStringLiteral("CODREP");
    // The literal's text is shared static data. Detaching gives name a buffer of its own, so the
    // replacement below, six characters for six, can be written into it without moving it.
    name.detach();
    const QString desrep = QStringLiteral("DESREP");
    EXPECT_EQ(rs[name].toLong(), 1);
    EXPECT_EQ(rs[desrep], Variant(QStringLiteral("Macelleria")));
    rs.moveNext();
    name.replace(0, 6, QStringLiteral("DESREP"));  // the same buffer, another text
    // On row 2 a lookup that knew the name only by its buffer would still read CODREP and give 2.
    // Getting Salumeria shows that the text itself is compared.
    EXPECT_EQ(rs[name], Variant(QStringLiteral("Salumeria")));
    EXPECT_EQ(rs[QString::fromLatin1("CODREP")].toLong(), 2);
    EXPECT_EQ(rs[desrep], Variant(QStringLiteral("Salumeria")));
    EXPECT_TRUE(rs[QString::fromLatin1("precon")].toLong() == 1);
}

// Texts come back as written whatever their characters: accents, the euro sign, a character
// beyond 16 bits, an embedded NUL, the empty text; read live and after the set was detached.
TEST_F(RowSets, TextsOfEveryCharacterReadBackAsWritten)
{
    // The length 3 is given for the text with the NUL because a conversion that looks for the
    // terminator would stop after the a. The character in the second text takes two UTF-16 units.
    const QList<QString> texts{QStringLiteral("Città più € ñ"), QString::fromUtf8("Mele \xF0\x9F\x8D\x8E e pere"),
                               QString::fromUtf16(u"a\0b", 3), QString(QLatin1String(""))};
    // The texts get CODREP 10 to 13, which lets the query below leave out departments 1 and 2.
    // They are bound as parameters, so no quoting of a literal comes between the text and the
    // column.
    for (int i = 0; i < texts.size(); ++i)
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (?, ?)"),
                     {Variant(int32_t(10 + i)), Variant(texts[i])});
    const QString select = QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP >= 10 ORDER BY CODREP");
    db::Recordset detached = db().openRecordset(select);
    // Only PRECON changes, so both sets must still give the same DESREP texts, one from rows kept
    // aside and the other from its statement.
    db().execute(QStringLiteral("UPDATE REPARTI SET PRECON = 0"));  // a write detaches the open sets
    db::Recordset live = db().openRecordset(select);
    for (const QString& text : texts) {
        ASSERT_FALSE(live.eof());
        ASSERT_FALSE(detached.eof());
        EXPECT_EQ(live.field(0), Variant(text)) << text.toStdString();
        EXPECT_EQ(detached.field(0), Variant(text)) << text.toStdString();
        live.moveNext();
        detached.moveNext();
    }
    EXPECT_TRUE(live.eof());
}

TEST_F(RowSets, MoveFirstReturnsToTheFirstRow)
{
    // Both kinds of set are tried with a bound parameter, so going back to the first row must find
    // the same rows again, with the value 0 still in place.
    for (const bool updatable : {false, true}) {
        db::Recordset rs =
            db().openRecordset(QStringLiteral("SELECT CODREP FROM REPARTI WHERE CODREP > ? ORDER BY CODREP"), updatable,
                               {Variant(int32_t(0))});
        // Each value read twice a row: the second read is still the current row's.
        for (const long expected : {1, 1}) {
            EXPECT_EQ(rs.field(0).toLong(), expected) << updatable;
            EXPECT_EQ(rs.field(0).toLong(), expected) << updatable;
            rs.moveNext();
            EXPECT_EQ(rs.field(0).toLong(), 2) << updatable;
            // Goes back from the middle of the set. The second pass then repeats the reads on a
            // set that has already been rewound once.
            rs.moveFirst();
        }
        EXPECT_EQ(rs.field(0).toLong(), 1) << updatable;
        // From row 1 two moves pass row 2 and reach the end, and moveFirst has to work from there
        // as well.
        rs.moveNext();
        rs.moveNext();
        ASSERT_TRUE(rs.eof());
        rs.moveFirst();
        EXPECT_EQ(rs.field(0).toLong(), 1) << updatable;
    }
}

TEST_F(RowSets, JoinedColumnsByTableAndName)
{
    db().execute(QStringLiteral("INSERT INTO GMERCE (CODREP, CODGM, DESGM) VALUES (2, 7, 'Prosciutti')"));
    db::Recordset rs = db().openRecordset(QStringLiteral(
        "SELECT * FROM REPARTI LEFT JOIN GMERCE ON REPARTI.CODREP = GMERCE.CODREP WHERE REPARTI.CODREP = 2"));
    // Both tables have a CODREP, so the table's name before the dot picks the column, again
    // without regard to case.
    EXPECT_EQ(rs[QStringLiteral("gmerce.codrep")].toLong(), 2);
    EXPECT_EQ(rs[QStringLiteral("REPARTI.DESREP")].toString(), QStringLiteral("Salumeria"));
    EXPECT_EQ(rs[QStringLiteral("DESGM")].toString(), QStringLiteral("Prosciutti"));
    // TARA is not among the joined tables. The lookup must fail instead of dropping the prefix and
    // settling for some CODREP.
    EXPECT_EQ(test::ErrorOf([&] { rs[QStringLiteral("TARA.CODREP")]; }), 3265);
}

TEST_F(RowSets, CommandRunsOnItsConnection)
{
    db::Command command;
    command.setCommandText(QStringLiteral("SELECT COUNT(*) AS N FROM REPARTI"));
    // A command without a connection raises 3709, the same number that a closed connection gives
    // further down.
    EXPECT_EQ(test::ErrorOf([&] { command.execute(); }), 3709);
    command.setActiveConnection(&db());
    EXPECT_EQ(command.execute()[QStringLiteral("N")].toLong(), 2);
    command.setCommandText(QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 2"));
    // A statement that returns no rows still runs and gives back a closed set, whose eof() raises
    // 3704. A set that was never assigned raises 91, so the two states can be told apart.
    db::Recordset closed = command.execute();
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(test::ErrorOf([&] { closed.eof(); }), 3704);
    db::Recordset neverSet;
    EXPECT_EQ(test::ErrorOf([&] { neverSet.eof(); }), 91);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI")).toLong(), 1);
}

TEST_F(RowSets, UpdatableAddsAndChangesRows)
{
    {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI WHERE CODREP = 1"), true);
        rs.setField(QStringLiteral("DESREP"), Variant(QStringLiteral("Carni")));
        rs.update();
        EXPECT_EQ(rs[QStringLiteral("DESREP")], Variant(QStringLiteral("Carni")));
        rs.addNew();
        rs.setField(QStringLiteral("codrep"), Variant(int32_t(3)));
        rs.setField(QStringLiteral("DESREP"), Variant(QStringLiteral("Pesce")));
        rs.update();
        // The added row becomes the current one after update(), although its CODREP 3 does not
        // meet the set's own condition CODREP = 1.
        EXPECT_EQ(rs[QStringLiteral("CODREP")].toLong(), 3);
        EXPECT_EQ(test::ErrorOf([&] { rs.setField(QStringLiteral("NOPE"), Variant(1)); }), 3265);
        rs.setField(QStringLiteral("DESREP"), Variant(QString(21, QLatin1Char('x'))));
        // An unknown column is refused at once by setField, but this text of 21 characters is
        // taken and only refused when update() writes it.
        EXPECT_EQ(test::ErrorOf([&] { rs.update(); }), db::err::CommandError);
        // The refused text is still pending, and cancelUpdate drops it so that nothing more is
        // written from this set.
        rs.cancelUpdate();
    }
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = 1")).toString(),
              QStringLiteral("Carni"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = 3")).toString(),
              QStringLiteral("Pesce"));
}

TEST_F(RowSets, DateIntoATextFieldIsItsText)
{
    db().execute(QStringLiteral("CREATE TABLE RTRC (RIGA LONG, DATA_CARICO TEXT(10), DATAOP DATETIME)"));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM RTRC"), true);
    rs.addNew();
    // A date at midnight becomes day, month and year alone, 21/12/2026, which just fills the ten
    // characters of the column. The line after it goes the other way, from text to a date with its
    // time.
    rs.setField(QStringLiteral("DATA_CARICO"), Variant(QDateTime(QDate(2026, 12, 21), QTime(0, 0))));
    rs.setField(QStringLiteral("DATAOP"), Variant(QStringLiteral("21/12/2026 10:00")));
    rs.update();
    EXPECT_EQ(rs[QStringLiteral("DATA_CARICO")], Variant(QStringLiteral("21/12/2026")));
    EXPECT_EQ(rs[QStringLiteral("DATAOP")], Variant(QDateTime(QDate(2026, 12, 21), QTime(10, 0))));
}

TEST_F(RowSets, MovingOffAChangedRowSavesIt)
{
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT CODREP, DESREP FROM REPARTI ORDER BY CODREP"), true);
    // No update() is called here: moveNext writes the pending change before it leaves the row. The
    // last row is saved too, by the move that reaches the end.
    for (; !rs.eof(); rs.moveNext())
        rs.setField(QStringLiteral("DESREP"), Variant(rs[QStringLiteral("DESREP")].toString().toUpper()));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI WHERE DESREP IN ('MACELLERIA', 'SALUMERIA')"))
                  .toLong(),
              2);
}

TEST_F(RowSets, ReadOnlySetRefusesChanges)
{
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI"));
    EXPECT_EQ(test::ErrorOf([&] { rs.addNew(); }), db::err::ReadOnly);
    // A count stands for no single row of the table, so the set is refused already when it is
    // opened as updatable.
    EXPECT_EQ(test::ErrorOf([&] { db().openRecordset(QStringLiteral("SELECT COUNT(*) FROM REPARTI"), true); }),
              db::err::ReadOnly);
}

TEST_F(RowSets, WritesWhileReadingKeepTheReadingIntact)
{
    // The upgrade walks a table and updates it row by row.
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI ORDER BY CODREP"));
    int seen = 0;
    for (; !rs.eof(); rs.moveNext()) {
        db().execute(QStringLiteral("UPDATE REPARTI SET PRECON = 0 WHERE CODREP = %1")
                         .arg(rs[QStringLiteral("CODREP")].toLong()));
        // Department 99 sorts after 2, so a set that saw rows added during the walk would reach
        // it, and with one more added at each step the loop would not end. Two rows seen means the
        // set kept to those it was opened over.
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP) VALUES (99)"));
        ++seen;
    }
    EXPECT_EQ(seen, 2);
    // The same statement twice at once.
    db::Recordset a = db().openRecordset(QStringLiteral("SELECT CODREP FROM REPARTI ORDER BY CODREP"));
    db::Recordset b = db().openRecordset(QStringLiteral("SELECT CODREP FROM REPARTI ORDER BY CODREP"));
    // Moving b must leave a on its first row, so two open sets with the same text cannot share one
    // running statement.
    b.moveNext();
    EXPECT_EQ(a.field(0).toLong(), 1);
    EXPECT_EQ(b.field(0).toLong(), 2);
}

TEST_F(RowSets, ManyDifferentTextsBesideARepeatedOne)
{
    // More texts than the statement cache keeps, with a row set reading one of them meanwhile.
    db::Recordset reading = db().openRecordset(QStringLiteral("SELECT CODREP FROM REPARTI ORDER BY CODREP"));
    // The remainder by 250 gives 250 different INSERT texts, used twice each, while the UPDATE
    // keeps one text and binds its values.
    for (int i = 0; i < 500; ++i) {
        db().execute(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA) VALUES (%1, ?)").arg(i % 250),
                     {Variant(int32_t(i))});
        db().execute(QStringLiteral("UPDATE TARA SET TARAW = ? WHERE CODTARA = ?"),
                     {Variant(int32_t(2 * i)), Variant(int32_t(i))});
    }
    // The sum of 2 * i for i from 0 to 499 is 499 * 500, so a lost or doubled update would show.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT SUM(TARAW) FROM TARA")).toLong(), 499 * 500);
    reading.moveNext();
    EXPECT_EQ(reading.field(0).toLong(), 2);
}

TEST_F(RowSets, RollbackUndoesAndCommitKeeps)
{
    db().beginTrans();
    db().execute(QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 1"));
    db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'Nuovo')"));
    db().rollbackTrans();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = 1")).toString(),
              QStringLiteral("Macelleria"));

    db().beginTrans();
    db().execute(QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 1"));
    db().beginTrans();  // nested
    db().execute(QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 2"));
    // Undoes only the inner level: department 2 comes back, while the deletion of department 1
    // stays and is kept by the outer commit, which leaves one row.
    db().rollbackTrans();
    db().commitTrans();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI")).toLong(), 1);
    EXPECT_EQ(db().transactionLevel(), 0);
    EXPECT_NE(test::ErrorOf([&] { db().commitTrans(); }), 0);

    db::Recordset open = db().openRecordset(QStringLiteral("SELECT * FROM REPARTI"));
    db().beginTrans();
    db().execute(QStringLiteral("DELETE FROM REPARTI"));
    db().rollbackTrans();
    // The set was opened before the transaction, and neither the deletion nor its rollback may
    // take away the row it stands on.
    EXPECT_EQ(open[QStringLiteral("CODREP")].toLong(), 2);
}

TEST_F(RowSets, ClosingTheConnectionLeavesRowSetsReadable)
{
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT DESREP FROM REPARTI ORDER BY CODREP"));
    // The set has to hold its remaining rows before the connection goes, since the move to
    // Salumeria comes after the closing.
    db().close();
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toString(), QStringLiteral("Salumeria"));
    EXPECT_EQ(test::ErrorOf([&] { db().execute(QStringLiteral("SELECT 1")); }), 3709);
}

}  // namespace

namespace {

// Another station reading the shop database: its open read holds a shared lock.
class Reader final {
public:
    explicit Reader(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, "SELECT * FROM REPARTI", -1, &reading_, nullptr);
        // One step gives the first row and leaves the statement unfinished, which keeps SQLite's
        // shared lock on the file until done() finalizes it.
        sqlite3_step(reading_);
    }
    // The statement goes before the handle because sqlite3_close refuses to close a connection
    // that still has one.
    ~Reader()
    {
        done();
        sqlite3_close(db_);
    }
    // May be called twice, as when a case releases the lock early and the destructor follows: the
    // pointer is cleared, and finalizing null does nothing.
    void done()
    {
        sqlite3_finalize(reading_);
        reading_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* reading_ = nullptr;
};

TEST_F(RowSets, ACommitRefusedWhileAnotherStationReadsCanBeRetriedOrRolledBack)
{
    db().setBusyWait(50);
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "rollback");
        Reader reader(shop.databaseFile());
        db().beginTrans();
        db().execute(QStringLiteral("UPDATE REPARTI SET DESREP = 'Cambiato' WHERE CODREP = 1"));
        // The UPDATE gets through beside the reader, and the lock only stands in the way when the
        // commit must write the file.
        EXPECT_NE(test::ErrorOf([&] { db().commitTrans(); }), 0);
        EXPECT_EQ(db().transactionLevel(), 1);  // still in the transaction
        reader.done();
        if (retry)
            db().commitTrans();
        else
            db().rollbackTrans();
        EXPECT_EQ(db().transactionLevel(), 0);
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = 1")).toString(),
                  retry ? QStringLiteral("Cambiato") : QStringLiteral("Macelleria"));
        // Puts the name back, so the second pass also starts from Macelleria and its rollback can
        // be told from a commit.
        db().execute(QStringLiteral("UPDATE REPARTI SET DESREP = 'Macelleria' WHERE CODREP = 1"));
    }
    // A savepoint's release is lowered only once done too.
    db().beginTrans();
    db().beginTrans();
    // Of two levels the inner commit takes away one, leaving the outer transaction open for the
    // rollback.
    db().commitTrans();
    EXPECT_EQ(db().transactionLevel(), 1);
    db().rollbackTrans();
    EXPECT_EQ(db().transactionLevel(), 0);
}

// Reading RB is refused while writing it is not.
int refuseReadingRB(void*, int action, const char* table, const char*, const char*, const char*)
{
    // SQLite passes a null table for some actions, so the pointer is tested before it is compared.
    return action == SQLITE_READ && table && std::string_view(table) == "RB" ? SQLITE_DENY : SQLITE_OK;
}

TEST_F(RowSets, ARowThatCannotBeReadBackFailsTheUpdate)
{
    db().execute(QStringLiteral("CREATE TABLE RB (B TEXT(5))"));
    db::Recordset rows = db().openRecordset(QStringLiteral("SELECT * FROM RB"), true);
    // Set only after the set is open, because opening it reads RB and would be refused as well.
    sqlite3_set_authorizer(db().handle(), refuseReadingRB, nullptr);
    rows.addNew();
    rows.setField(QStringLiteral("B"), Variant(QStringLiteral("x")));
    EXPECT_THROW(rows.update(), DbError);  // not a row of Nulls
    sqlite3_set_authorizer(db().handle(), nullptr, nullptr);
}

TEST_F(RowSets, AnUpdatableSetOverDistinctRowsIsReadOnly)
{
    // One distinct value can stand for several rows of the table, so there would be no single row
    // to write a change to.
    EXPECT_EQ(test::ErrorOf([&] { db().openRecordset(QStringLiteral("SELECT DISTINCT CODREP FROM REPARTI"), true); }),
              db::err::ReadOnly);
}

TEST_F(RowSets, TableNamesFailWhenTheSchemaCannotBeRead)
{
    db().setBusyWait(20);
    sqlite3* other = nullptr;
    sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(db().tableNames(), DbError);  // not a short list
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is gone the same call succeeds, so the failed attempt has left nothing behind
    // that would spoil the next.
    EXPECT_TRUE(db().tableNames().contains(QStringLiteral("REPARTI")));
}

}  // namespace
