// Definitions of the old dialect: what the schema upgrade relies on.
#include "db/ErrorMap.h"
#include "support/QtPrint.h"
#include "support/ShopDatabase.h"

#include <sqlite3.h>

using namespace talvero;
using basic::Variant;
using db::DbError;
using db::FieldType;

namespace {

// Cases send definitions through db().execute and then look at what the database holds. The
// helpers turn a refusal into a number and read indexes and columns back, so a case can compare
// the state before and after a statement.
class SchemaEdit : public test::ShopDatabaseTest {
protected:
    // Gives 0 when the statement ran and the error's number when it was refused, so most cases
    // need only compare with 0. An exception of another type is not caught here and fails the
    // case.
    long failureOf(const QString& sql)
    {
        try {
            db().execute(sql);
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    }
    // The names come as they are stored, with the table in front: index UNO on SHORTCODE is listed
    // as SHORTCODE$UNO. Sorting by name gives a fixed order to compare with.
    QStringList indexesOf(const QString& table)
    {
        QStringList names;
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1' ORDER BY name")
                .arg(table));
        for (; !rs.eof(); rs.moveNext())
            names << rs.field(0).toString();
        return names;
    }
    // Finds the column without regard to case. A missing one marks the case as failed and gives
    // back an empty description, so the caller's own comparison still runs after it.
    db::FieldInfo column(const QString& table, const QString& name)
    {
        for (const db::FieldInfo& f : db().columns(table))
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        // A fatal assertion returns nothing and so cannot stand in a function with a result, hence
        // the failure that lets the code go on.
        ADD_FAILURE() << "no column " << name.toStdString();
        return {};
    }
};

TEST_F(SchemaEdit, CreatingWhatExistsAndDroppingWhatIsMissingFail)
{
    const QString create = QStringLiteral("CREATE TABLE SALESCAT (CODICE INTEGER,DESCRIZIONE TEXT(20),IVA INTEGER);");
    EXPECT_EQ(failureOf(create), 0);
    // The very statement that has just succeeded must now be refused, so creating a table does not
    // pass silently over one that exists.
    EXPECT_NE(failureOf(create), 0);
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE SALESCAT ADD COLUMN IVA INTEGER")), 0);
    EXPECT_NE(failureOf(QStringLiteral("DROP TABLE NOTHERE")), 0);
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE NOTHERE ADD COLUMN FLAG INTEGER")), 0);
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE SALESCAT DROP COLUMN NOTHERE")), 0);
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE SALESCAT ALTER COLUMN NOTHERE TEXT(5)")), 0);
    // Comes before UNO is created on SALESCAT, so there is nothing to drop yet. The same name is
    // then free for the index on the next line.
    EXPECT_NE(failureOf(QStringLiteral("DROP INDEX UNO ON SALESCAT")), 0);
    EXPECT_EQ(failureOf(QStringLiteral("CREATE INDEX UNO ON SALESCAT (CODICE)")), 0);
    // The name alone decides: UNO is taken on this table even though the new index would cover
    // another column.
    EXPECT_NE(failureOf(QStringLiteral("CREATE INDEX UNO ON SALESCAT (IVA)")), 0);
    // DUE is a free name, so the refusal here can only come from the missing column.
    EXPECT_NE(failureOf(QStringLiteral("CREATE INDEX DUE ON SALESCAT (NOTHERE)")), 0);
    EXPECT_NE(failureOf(QStringLiteral("CREATE INDEX UNO ON NOTHERE (A)")), 0);
    EXPECT_EQ(failureOf(QStringLiteral("DROP TABLE SALESCAT")), 0);
    EXPECT_FALSE(db().tableExists(QStringLiteral("SALESCAT")));
}

TEST_F(SchemaEdit, IndexNamesArePerTable)
{
    // SCONTRINO carries UNO from the base; UNO on SHORTCODE and OPER is another index.
    db().execute(QStringLiteral("CREATE TABLE SHORTCODE (SCONTRINO LONG, DATA DATE, PLU LONG)"));
    EXPECT_EQ(failureOf(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHORTCODE (SCONTRINO,DATA,PLU);")), 0);
    EXPECT_EQ(failureOf(QStringLiteral("CREATE INDEX UNO ON OPER (CODOPE);")), 0);
    EXPECT_EQ(failureOf(QStringLiteral("DROP INDEX UNO ON SCONTRINO")), 0);
    // SQLite keeps index names in one space for the whole database, so the table's name is put in
    // front to let several tables have their own UNO. Dropping SCONTRINO's must leave this one in
    // place.
    EXPECT_EQ(indexesOf(QStringLiteral("SHORTCODE")), QStringList{QStringLiteral("SHORTCODE$UNO")});
    EXPECT_TRUE(indexesOf(QStringLiteral("SCONTRINO")).isEmpty());
    // UNO still exists on SHORTCODE and OPER at this point, and the second drop must not fall back
    // on either of them.
    EXPECT_NE(failureOf(QStringLiteral("DROP INDEX UNO ON SCONTRINO")), 0);
    // The table is found without regard to case, although the stored name of the index carries
    // SHORTCODE in capitals.
    EXPECT_EQ(failureOf(QStringLiteral("DROP INDEX UNO ON shortcode")), 0);
    EXPECT_EQ(failureOf(QStringLiteral("DROP INDEX PRIMARYKEY ON MOVIMENTI")), 0);
}

TEST_F(SchemaEdit, UniqueIndexOverDuplicatesFailsAndLeavesNone)
{
    db().execute(QStringLiteral("CREATE TABLE TXTDIR (CODREP INTEGER, RIGA INTEGER, TESTO TEXT(20))"));
    db().execute(QStringLiteral("INSERT INTO TXTDIR VALUES (1, 1, 'a')"));
    db().execute(QStringLiteral("INSERT INTO TXTDIR VALUES (1, 1, 'b')"));
    // The two rows differ only in TESTO and agree on the key (1, 1), so the index cannot be
    // unique. This case fixes the error's number and not just that there is one.
    EXPECT_EQ(failureOf(QStringLiteral("CREATE UNIQUE INDEX UNO ON TXTDIR (CODREP, RIGA)")), -2147217900);
    // The failed statement must not leave a stored index, which would take the name UNO on this
    // table.
    EXPECT_TRUE(indexesOf(QStringLiteral("TXTDIR")).isEmpty());
}

TEST_F(SchemaEdit, SeveralColumnsInOneAddAreAllOrNone)
{
    const QString add =
        QStringLiteral("ALTER TABLE BILANCE ADD COLUMN CODNET INTEGER,DESNET TEXT(20),CODROV INTEGER,DESROV "
                       "TEXT(20),CODCIR INTEGER,DESCIR TEXT(40),FIRMWARE TEXT(11),SCTYPE TEXT(1);");
    // FIRMWARE is the seventh of the eight columns in the list, so the statement fails only after
    // six that could have been added.
    db().execute(QStringLiteral("ALTER TABLE BILANCE ADD COLUMN FIRMWARE TEXT(11)"));
    EXPECT_NE(failureOf(add), 0);
    // The five original columns and FIRMWARE make 6. If the first six of the list had stayed,
    // there would be 12.
    EXPECT_EQ(db().columns(QStringLiteral("BILANCE")).size(), 6);
    db().execute(QStringLiteral("ALTER TABLE BILANCE DROP COLUMN FIRMWARE"));
    EXPECT_EQ(failureOf(add), 0);
    // With FIRMWARE dropped the whole list fits: 5 and 8 make 13.
    EXPECT_EQ(db().columns(QStringLiteral("BILANCE")).size(), 13);
    EXPECT_EQ(column(QStringLiteral("BILANCE"), QStringLiteral("DESCIR")).definedSize, 40);
}

TEST_F(SchemaEdit, AlterColumnKeepsRowsAndIndexes)
{
    db().execute(QStringLiteral("CREATE TABLE RTRC (RIGA LONG, RIGA1 TEXT(20), DATA_CARICO TEXT(10), FLAG INTEGER)"));
    db().execute(QStringLiteral("CREATE INDEX UNO ON RTRC (RIGA)"));
    // The view reads from the table, so it must still work after the table has been made anew
    // under it.
    db().execute(QStringLiteral("CREATE VIEW RV AS SELECT RIGA, RIGA1 FROM RTRC"));
    db().execute(QStringLiteral("INSERT INTO RTRC VALUES (1, 'corto', '01/02/2000', 0)"));
    // Row 2 holds a text that is no date and a Null, both of which have to come through the change
    // of type below.
    db().execute(QStringLiteral("INSERT INTO RTRC VALUES (2, NULL, 'non data', 1)"));
    // Thirty characters do not fit TEXT(20). The same UPDATE runs again after the column is
    // widened to 100, and must then succeed.
    EXPECT_THROW(db().execute(QStringLiteral("UPDATE RTRC SET RIGA1 = '%1'").arg(QString(30, QLatin1Char('x')))),
                 DbError);

    db().execute(QStringLiteral("ALTER TABLE RTRC ALTER COLUMN RIGA1 TEXT(100)"));
    db().execute(QStringLiteral("ALTER TABLE RTRC ALTER COLUMN DATA_CARICO DATETIME"));

    EXPECT_EQ(column(QStringLiteral("RTRC"), QStringLiteral("RIGA1")).definedSize, 100);
    EXPECT_EQ(column(QStringLiteral("RTRC"), QStringLiteral("DATA_CARICO")).type, FieldType::Date);
    EXPECT_EQ(indexesOf(QStringLiteral("RTRC")), QStringList{QStringLiteral("RTRC$UNO")});
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RV")).toLong(), 2);
    // The text 01/02/2000 was stored before the column was a date, and the change converts it with
    // the day first, to 1 February.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DATA_CARICO FROM RTRC WHERE RIGA = 1")).toDate(),
              QDateTime(QDate(2000, 2, 1), QTime(0, 0)));
    // What cannot be read as a date is kept as the text it was, not turned into Null and not a
    // reason to refuse the change.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DATA_CARICO FROM RTRC WHERE RIGA = 2")).toString(),
              QStringLiteral("non data"));
    db().execute(QStringLiteral("UPDATE RTRC SET RIGA1 = '%1'").arg(QString(30, QLatin1Char('x'))));
    db().execute(QStringLiteral("UPDATE RTRC SET DATA_CARICO = '05/06/2007' WHERE RIGA = 2"));  // now a date column
    // Later writes are converted too: 05/06/2007 becomes 5 June, replacing the text that was no
    // date.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DATA_CARICO FROM RTRC WHERE RIGA = 2")).toDate(),
              QDateTime(QDate(2007, 6, 5), QTime(0, 0)));
    // The column order stays.
    EXPECT_EQ(db().columns(QStringLiteral("RTRC"))[1].name, QStringLiteral("RIGA1"));
}

// A rebuild of a few rows (they wait in a temporary table) and of many (the new table, made under
// a passing name, takes the table's) keeps the same: rowids with their gaps, the counter's values
// (its sequence goes on from the highest), the indexes, a trigger of the database's own, a view
// over the table, and a view naming a missing table, which blocks nothing.
TEST_F(SchemaEdit, ARebuildOfAFewOrManyRowsKeepsRowidsSequenceIndexesTriggersAndViews)
{
    // Hands the SQL straight to SQLite, past the connection's own handling of statements. The
    // assertion inside returns only from this lambda, so after a failure the case itself goes on.
    const auto raw = [this](const QString& sql) {
        ASSERT_EQ(sqlite3_exec(db().handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db().handle());
    };
    // The two sizes take the two ways of rebuilding, and the same expectations follow for both.
    for (const int rows : {3, 300}) {
        SCOPED_TRACE(rows);
        db().execute(QStringLiteral("CREATE TABLE A (K LONG, T TEXT(5), D TEXT(10))"));
        db().execute(QStringLiteral("CREATE TABLE C (N COUNTER, K LONG)"));
        db().execute(QStringLiteral("CREATE TABLE SEEN (K LONG)"));
        db().execute(QStringLiteral("CREATE INDEX UNO ON A (K)"));
        // Copies the K of an inserted row into SEEN. It exists before the rows do, so SEEN ends up
        // with one entry for each row added to A.
        raw(QStringLiteral("CREATE TRIGGER OWN AFTER INSERT ON A BEGIN INSERT INTO SEEN VALUES (NEW.K); END"));
        db().execute(QStringLiteral("CREATE VIEW AV AS SELECT K, T FROM A"));
        db().execute(QStringLiteral("CREATE TABLE GONE (K LONG)"));
        db().execute(QStringLiteral("CREATE VIEW GV AS SELECT K FROM GONE"));
        // Leaves GV naming a table that is gone, so the changes below run with a broken view in
        // the schema.
        db().execute(QStringLiteral("DROP TABLE GONE"));
        for (int i = 1; i <= rows; ++i) {
            // The rowids are 3, 6, 9 and so on for K of 1, 2, 3, which leaves gaps. A copy that
            // numbered the rows afresh would give 1, 2, 3.
            raw(QStringLiteral("INSERT INTO A (rowid, K, T, D) VALUES (%1, %2, 'x', '02/03/2009')").arg(i * 3).arg(i));
            raw(QStringLiteral("INSERT INTO C (K) VALUES (%1)").arg(i));
        }
        // Takes away the highest counter value. With 3 rows, 1 and 2 remain, while the table's
        // sequence still stands at 3.
        raw(QStringLiteral("DELETE FROM C WHERE N = %1").arg(rows));
        db().execute(QStringLiteral("ALTER TABLE A ALTER COLUMN T TEXT(50)"));
        db().execute(QStringLiteral("ALTER TABLE A ALTER COLUMN D DATETIME"));
        db().execute(QStringLiteral("ALTER TABLE C ADD COLUMN E LONG"));
        // The sum counts the rows whose rowid is no longer three times K, so with 3 rows the
        // expected text is 0/3: none moved and none lost.
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT sum(rowid <> 3 * K) || '/' || count(*) FROM A")).toString(),
                  QStringLiteral("0/%1").arg(rows));
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DATA FROM (SELECT D AS DATA FROM A LIMIT 1)")).toDate(),
                  QDateTime(QDate(2009, 3, 2), QTime(0, 0)));
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT max(N) || '/' || count(*) FROM C")).toString(),
                  QStringLiteral("%1/%1").arg(rows - 1));
        db().execute(QStringLiteral("INSERT INTO C (K) VALUES (0)"));
        // With 3 rows the highest value kept is 2, so the next is 3. Had the old sequence been
        // carried over, it would be 4.
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT max(N) FROM C")).toLong(), rows);  // on from the highest kept
        EXPECT_EQ(indexesOf(QStringLiteral("A")), QStringList{QStringLiteral("A$UNO")});
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT count(*) FROM AV")).toLong(), rows);
        db().execute(QStringLiteral("INSERT INTO A (K) VALUES (-1)"));
        // One more than the rows inserted at first: the trigger has survived and fires for the new
        // row, and it did not fire while the rebuilds copied the rows, which would have added them
        // to SEEN again.
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT count(*) FROM SEEN")).toLong(), rows + 1);
        // No table, index or trigger with rebuild in its name may stay behind, whichever way the
        // rows were copied.
        EXPECT_EQ(
            shop.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name GLOB '*rebuild*'")).toLong(), 0);
        // The second pass creates the same names again and would be refused if these tables and
        // views were still there.
        for (const char* table : {"A", "C", "SEEN"})
            db().execute(QStringLiteral("DROP TABLE ") + QLatin1String(table));
        db().execute(QStringLiteral("DROP VIEW AV"));
        db().execute(QStringLiteral("DROP VIEW GV"));
    }
}

TEST_F(SchemaEdit, DropColumnKeepsTheRestAndRefusesAnIndexedOne)
{
    db().execute(QStringLiteral("CREATE TABLE SC (A LONG, COL1 TEXT(20), B LONG)"));
    db().execute(QStringLiteral("CREATE INDEX UNO ON SC (B)"));
    db().execute(QStringLiteral("INSERT INTO SC VALUES (1, 'x', 2)"));
    db().execute(QStringLiteral("ALTER TABLE SC DROP COLUMN COL1"));
    EXPECT_EQ(db().columns(QStringLiteral("SC")).size(), 2);
    // The dropped column stood between A and B, so reading 2 shows that the values have not
    // shifted by one place.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT B FROM SC")).toLong(), 2);
    // B is covered by UNO, and the drop is refused instead of taking the index away with it.
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE SC DROP COLUMN B")), 0);
}

TEST_F(SchemaEdit, CounterAddedToATableNumbersItsRows)
{
    db().execute(QStringLiteral("CREATE TABLE ETIPLU (CODREP LONG, CODPLU LONG, DFLAGS TEXT(4))"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU VALUES (1, 10, 'a')"));
    // The two rows are equal in every column, so only the new counter can tell them apart
    // afterwards.
    db().execute(QStringLiteral("INSERT INTO ETIPLU VALUES (1, 10, 'a')"));
    db().execute(QStringLiteral("ALTER TABLE ETIPLU ADD COLUMN IDINDEX AUTOINCREMENT"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(DISTINCT IDINDEX) FROM ETIPLU")).toLong(), 2);
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU) VALUES (2, 20)"));
    // The rows already there were numbered 1 and 2, and the sequence has to go on from them.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT IDINDEX FROM ETIPLU WHERE CODREP = 2")).toLong(), 3);
    const db::FieldInfo id = column(QStringLiteral("ETIPLU"), QStringLiteral("IDINDEX"));
    EXPECT_TRUE(id.isCounter);
    EXPECT_EQ(id.type, FieldType::Counter);
    // A table can have only one counter, and IDINDEX already is that one.
    EXPECT_NE(failureOf(QStringLiteral("ALTER TABLE ETIPLU ADD COLUMN OTHER COUNTER")), 0);
    db().execute(QStringLiteral("ALTER TABLE ETIPLU ALTER COLUMN DFLAGS TEXT(16)"));  // a rebuild keeps the numbers
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT IDINDEX FROM ETIPLU WHERE CODREP = 2")).toLong(), 3);
}

// A rebuild drops the table's sequence and copies its rows back: of none, the sequence starts
// again at 0, as it does for an emptied table whatever its rows were.
TEST_F(SchemaEdit, ARebuildOfAnEmptiedCounterTableStartsItsSequenceAgain)
{
    db().execute(QStringLiteral("CREATE TABLE N (ID COUNTER, A LONG)"));
    for (int i = 0; i < 3; ++i)
        db().execute(QStringLiteral("INSERT INTO N (A) VALUES (1)"));
    db().execute(QStringLiteral("DELETE FROM N"));
    db().execute(QStringLiteral("ALTER TABLE N ADD COLUMN B LONG"));
    // The text joins the number of sequence entries for N and their value: 1:0 means exactly one
    // entry, standing at 0. A doubled or missing entry would change the first figure.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(seq) FROM sqlite_sequence WHERE name = 'N'"))
                  .toString(),
              QStringLiteral("1:0"));
    db().execute(QStringLiteral("INSERT INTO N (A) VALUES (2)"));
    // The three deleted rows had used 1 to 3, so without the restart the new row would get 4.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT ID FROM N")).toLong(), 1);
}

TEST_F(SchemaEdit, ColumnTypesReadBack)
{
    db().execute(
        QStringLiteral("CREATE TABLE K (A LONG, B INTEGER, C SINGLE, D DOUBLE, E TEXT(7), F STRING, G MEMO, H DATE, "
                       "I DATETIME, J YESNO, L COUNTER)"));
    const QList<db::FieldInfo> cols = db().columns(QStringLiteral("K"));
    // In the order of the columns above, whose letters skip K: L, the counter, is the eleventh, at
    // index 10. STRING reads back as Text and DATE as the same type as DATETIME.
    const FieldType types[] = {FieldType::Long, FieldType::Integer, FieldType::Single, FieldType::Double,
                               FieldType::Text, FieldType::Text,    FieldType::Memo,   FieldType::Date,
                               FieldType::Date, FieldType::YesNo,   FieldType::Counter};
    ASSERT_EQ(cols.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(cols[i].type, types[i]) << cols[i].name.toStdString();
    EXPECT_EQ(cols[4].definedSize, 7);
    // STRING gives no width of its own, and reads back as a text of 255.
    EXPECT_EQ(cols[5].definedSize, 255);
    // The values are of other types than their columns on purpose for the reads below: the text
    // 005 becomes the number 5, the number 5 becomes a text, 123 stays a text in the memo, and -1
    // reads as true.
    db().execute(QStringLiteral("INSERT INTO K (A, C, E, G, J) VALUES ('005', 4.5, 5, '123', -1)"));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM K"));
    EXPECT_EQ(rs[QStringLiteral("A")].type(), Variant::Type::Long);
    EXPECT_EQ(rs[QStringLiteral("A")].toLong(), 5);
    EXPECT_EQ(rs[QStringLiteral("C")].type(), Variant::Type::Single);
    EXPECT_EQ(rs[QStringLiteral("E")], Variant(QStringLiteral("5")));
    EXPECT_EQ(rs[QStringLiteral("G")], Variant(QStringLiteral("123")));
    EXPECT_EQ(rs[QStringLiteral("J")], Variant(true));
    EXPECT_EQ(rs.fieldInfo(10).isCounter, true);
    // Long, Integer and Counter give the same number 3 here, so a counter can be told only by
    // isCounter.
    const int ado[] = {3, 3, 4, 5, 202, 202, 203, 7, 7, 11, 3};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(rs.fieldInfo(i).adoType(), ado[i]) << i;
}

TEST_F(SchemaEdit, ATextColumnNamedWithAPlaceholderKeepsItsWidth)
{
    // A name holding "%1" must not take the width meant for the check that follows it.
    EXPECT_EQ(failureOf(QStringLiteral("CREATE TABLE W ([A%1] TEXT(3), [B%2] TEXT(2))")), 0);
    // Both texts just fill their columns. One character more in either is refused by the lines
    // that follow, which shows that the widths 3 and 2 have stayed with their own columns.
    EXPECT_EQ(failureOf(QStringLiteral("INSERT INTO W ([A%1], [B%2]) VALUES ('abc', 'de')")), 0);
    EXPECT_NE(failureOf(QStringLiteral("INSERT INTO W ([A%1]) VALUES ('abcd')")), 0);
    EXPECT_NE(failureOf(QStringLiteral("INSERT INTO W ([B%2]) VALUES ('def')")), 0);
    EXPECT_EQ(column(QStringLiteral("W"), QStringLiteral("A%1")).definedSize, 3);
}

TEST_F(SchemaEdit, ViewsWithIifAndGroupBy)
{
    db().execute(
        QStringLiteral("CREATE TABLE RTRC_REG (SERIALNUMBER LONG, TIPOPESO INTEGER, PESOET LONG, DATAOP DATETIME)"));
    db().execute(QStringLiteral("INSERT INTO RTRC_REG VALUES (1, 1, 100, #2024/01/02#)"));
    db().execute(QStringLiteral("INSERT INTO RTRC_REG VALUES (1, 2, 50, #2024/01/05#)"));
    db().execute(QStringLiteral("INSERT INTO RTRC_REG VALUES (2, 1, 10, #2024/01/03#)"));
    // IIF gives 1 for the rows of type 1 and 0 for the others, so its sum counts the former beside
    // the COUNT of them all.
    const QString view = QStringLiteral(
        "CREATE VIEW RTRC_REG_IN_VIEW  AS SELECT  SERIALNUMBER, COUNT(*) AS NUMREC, SUM(IIF(TIPOPESO = 1, 1, 0)) AS "
        "NUMET"
        ", SUM(PESOET) AS PESOET0, MAX(DATAOP) AS DATAOP1 FROM RTRC_REG  WHERE TIPOPESO < 100 GROUP BY SERIALNUMBER;");
    EXPECT_EQ(failureOf(view), 0);
    // A view's name is taken like a table's, and creating it again must fail and not replace it.
    EXPECT_NE(failureOf(view), 0);
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM RTRC_REG_IN_VIEW WHERE SERIALNUMBER = 1"));
    EXPECT_EQ(rs[QStringLiteral("NUMREC")].toLong(), 2);
    // Serial number 1 has two rows, of types 1 and 2, so NUMREC is 2 while NUMET is 1. Their
    // weights 100 and 50 give the 150 below.
    EXPECT_EQ(rs[QStringLiteral("NUMET")].toLong(), 1);
    EXPECT_EQ(rs[QStringLiteral("PESOET0")].toLong(), 150);
    // The column is computed by MAX and has no declared type in a table, yet it must come back as
    // a date and not as the stored value.
    EXPECT_EQ(rs[QStringLiteral("DATAOP1")].toDate(), QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    rs.close();
    // The upgrade drops its views with DROP TABLE.
    EXPECT_EQ(failureOf(QStringLiteral("DROP TABLE RTRC_REG_IN_VIEW")), 0);
    EXPECT_FALSE(db().tableExists(QStringLiteral("RTRC_REG_IN_VIEW")));
}

TEST_F(SchemaEdit, AViewNamedWithAQuoteDescribesItsColumns)
{
    db().execute(QStringLiteral("CREATE TABLE T (A LONG, B TEXT(4))"));
    // The name holds a double quote, the character that itself encloses names in SQL. It is
    // created in brackets and then asked for bare, so columns() has to quote it properly.
    db().execute(QStringLiteral("CREATE VIEW [V\"Q] AS SELECT A, B FROM T"));
    const QList<db::FieldInfo> cols = db().columns(QStringLiteral("V\"Q"));
    ASSERT_EQ(cols.size(), 2);
    EXPECT_EQ(cols[1].name, QStringLiteral("B"));
}

TEST_F(SchemaEdit, AViewOfADroppedTableBlocksNoOtherEdit)
{
    // Between "DROP TABLE RTRC_REG" and its CREATE the upgrade's view names a missing table.
    db().execute(QStringLiteral("CREATE TABLE RTRC_REG (SERIALNUMBER LONG)"));
    db().execute(QStringLiteral("CREATE VIEW RTRC_REG_IN_VIEW AS SELECT SERIALNUMBER FROM RTRC_REG"));
    db().execute(QStringLiteral("DROP TABLE RTRC_REG"));
    db().execute(QStringLiteral("CREATE TABLE VELLAN (CODTER TEXT(3), RAZZA TEXT(27))"));
    // SQLite's own ALTER TABLE can read the views again and stop at one whose table is missing,
    // even when the view has nothing to do with the table being changed.
    db().execute(QStringLiteral("ALTER TABLE VELLAN ALTER COLUMN RAZZA TEXT(50)"));
    db().execute(QStringLiteral("ALTER TABLE VELLAN DROP COLUMN CODTER"));
    EXPECT_EQ(column(QStringLiteral("VELLAN"), QStringLiteral("RAZZA")).definedSize, 50);
}

TEST_F(SchemaEdit, DefinitionWhileARowSetIsOpen)
{
    db().execute(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG, CODPLU LONG)"));
    db().execute(QStringLiteral("INSERT INTO SHCODE VALUES (1, 10)"));
    db().execute(QStringLiteral("INSERT INTO SHCODE VALUES (2, 20)"));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM SHCODE"));
    // SQLite refuses to drop a table while a statement is still reading it. The open set must
    // therefore give up its statement and keep its rows, so that the second one can be read
    // afterwards.
    db().execute(QStringLiteral("DROP TABLE SHCODE"));
    ASSERT_FALSE(rs.eof());
    rs.moveNext();
    EXPECT_EQ(rs[QStringLiteral("CODPLU")].toLong(), 20);
}

}  // namespace

namespace {

// A run of column changes to one table, made by one rebuild, ends as the statements run one by
// one end: same columns, same rows, and the same statements refused.
TEST_F(SchemaEdit, ARunOfColumnChangesEndsAsTheStatementsOneByOne)
{
    // The first table gets the statements one at a time and the second gets them as one run, both
    // from the same definition, index and rows.
    const QStringList tables{QStringLiteral("UNOAUNO"), QStringLiteral("INSIEME")};
    for (const QString& t : tables) {
        db().execute(
            QStringLiteral("CREATE TABLE %1 (ID COUNTER, CODICE TEXT(5), QTA TEXT(10), GIORNO TEXT(10), NOTA TEXT(20))")
                .arg(t));
        db().execute(QStringLiteral("CREATE INDEX PERCODICE ON %1 (CODICE)").arg(t));
        // The doubled quote, the number held as text and the date held as text all have to come
        // through the copy and the changes of type. The second row does the same for Nulls.
        db().execute(
            QStringLiteral("INSERT INTO %1 (CODICE, QTA, GIORNO, NOTA) VALUES ('A''1', '12', '21/12/2026', 'x')")
                .arg(t));
        db().execute(QStringLiteral("INSERT INTO %1 (CODICE, QTA, GIORNO, NOTA) VALUES ('B', Null, Null, 'y')").arg(t));
    }
    // A statement may depend on those before it: the last one alters PESO, which the first has
    // added, and the second drop of NOTA fails only because the first succeeded.
    const QStringList run{
        QStringLiteral("ALTER TABLE %1 ADD COLUMN PESO LONG"),
        QStringLiteral("ALTER TABLE %1 ADD COLUMN PESO LONG"),  // exists
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN QTA LONG"),
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN GIORNO DATETIME"),
        QStringLiteral("ALTER TABLE %1 DROP COLUMN CODICE"),  // indexed
        QStringLiteral("ALTER TABLE %1 DROP COLUMN NOTA"),
        QStringLiteral("ALTER TABLE %1 DROP COLUMN NOTA"),  // gone
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN PESO TEXT(3)"),  // a column of this run
    };
    QList<long> oneByOne, together;
    for (const QString& sql : run)
        oneByOne << failureOf(sql.arg(tables[0]));
    QStringList each;
    for (const QString& sql : run)
        each << sql.arg(tables[1]);
    // The result holds one entry per statement in the order given, null where it ran and otherwise
    // the error. A refused statement therefore does not stop the rest.
    for (const std::exception_ptr& error : db().executeEach(each, db::WholeNumberUpdates::WithTriggers)) {
        long number = 0;
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const DbError& e) {
            number = e.number();
        }
        together << number;
    }
    // Three of the eight are refused: PESO added twice, CODICE dropped while indexed, and NOTA
    // dropped twice. Without this count, two lists that were wrong in the same way would pass.
    EXPECT_EQ(oneByOne.count(0L), 5);
    EXPECT_EQ(together, oneByOne);
    // Describes a table as texts: name, type and width of its columns, then the values in order of
    // ID, then how many indexes it has. Indexes are counted and not named because the stored names
    // contain the table's own.
    const auto describe = [&](const QString& t) {
        QStringList out;
        for (const db::FieldInfo& f : db().columns(t))
            out << QStringLiteral("%1:%2:%3").arg(f.name).arg(int(f.type)).arg(f.definedSize);
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(t));
        for (; !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                out << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).toString());
        out << QString::number(indexesOf(t).size());
        return out;
    };
    EXPECT_EQ(describe(tables[1]), describe(tables[0]));
}

// A run that only adds columns to a table of many rows adds them in place (no copy of its rows),
// and the table ends as the same run ends on a table of few rows, which a rebuild makes anew: the
// same stored definition, rows, rowids and value triggers, the same statement refused.
TEST_F(SchemaEdit, ARunOfAdditionsToManyRowsEndsAsItsRebuild)
{
    const QStringList tables{QStringLiteral("POCHE"), QStringLiteral("MOLTE")};
    for (const QString& t : tables) {
        db().execute(QStringLiteral("CREATE TABLE %1 (CODICE LONG, NOTA TEXT(20))").arg(t));
        db().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%2) "
                                    "INSERT INTO %1 (CODICE, NOTA) SELECT i * 7, 'n' || i FROM n")
                         .arg(t)
                         .arg(t == tables[0] ? 3 : 2002));
        // Row 2 has CODICE 14, so rowids 1 and 3 remain at the start. POCHE is left with 2 rows
        // and MOLTE with 2001.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE CODICE = 14").arg(t));  // a gap in the rowids
    }
    const QStringList run{QStringLiteral("ALTER TABLE %1 ADD COLUMN PESO LONG"),
                          QStringLiteral("ALTER TABLE %1 ADD COLUMN PESO LONG"),  // exists
                          QStringLiteral("ALTER TABLE %1 ADD COLUMN GIORNO DATETIME"),
                          QStringLiteral("ALTER TABLE %1 ADD COLUMN SIGLA TEXT(4)")};
    QList<QList<bool>> refused;
    for (const QString& t : tables) {
        QStringList each;
        for (const QString& sql : run)
            each << sql.arg(t);
        QList<bool> failed;
        for (const std::exception_ptr& error : db().executeEach(each, db::WholeNumberUpdates::WithTriggers))
            failed << bool(error);
        // Only whether a statement failed is kept here, not its number, as the two lists are
        // compared place by place.
        refused << failed;
        // CODICE 21 is rowid 3, which is among the rows compared below. A fraction for a LONG and
        // a text for a DATETIME make the value triggers act on both tables.
        db().execute(QStringLiteral("UPDATE %1 SET PESO = 2.5, GIORNO = '21/12/2026' WHERE CODICE = 21").arg(t));
    }
    EXPECT_EQ(refused[0], (QList<bool>{false, true, false, false}));
    EXPECT_EQ(refused[1], refused[0]);
    // Replaces the table's name by T in names and definitions, so the stored SQL of the two tables
    // can be compared as text, triggers included.
    const auto stored = [&](const QString& t) {
        QStringList out;
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT type, replace(name, '%1', 'T'), replace(sql, '%1', 'T') FROM sqlite_master "
                           "WHERE tbl_name = '%1' ORDER BY type, name")
                .arg(t));
        for (; !rs.eof(); rs.moveNext())
            out << rs.field(0).toString() + QLatin1Char('|') + rs.field(1).toString() + QLatin1Char('|')
                    + rs.field(2).toString();
        // Stops at rowid 3 because MOLTE goes on where POCHE ends. Up to there both hold the same
        // two rows.
        db::Recordset rows = db().openRecordset(
            QStringLiteral("SELECT rowid, CODICE, NOTA, PESO, GIORNO, SIGLA FROM %1 WHERE rowid <= 3 ORDER BY rowid").arg(t));
        for (; !rows.eof(); rows.moveNext())
            for (int i = 0; i < rows.fieldCount(); ++i)
                out << (rows.field(i).isNull() ? QStringLiteral("<null>") : rows.field(i).toString());
        return out;
    };
    const QStringList few = stored(tables[0]);
    EXPECT_TRUE(few.contains(QStringLiteral("3"))) << few.join(QLatin1Char('\n')).toStdString();  // rowid 3 kept
    EXPECT_EQ(stored(tables[1]), few);
}

// The initial block joins column additions only where each alone would make the table anew.
TEST_F(SchemaEdit, RebuiltByAddingNamesTheTableOnlyWhereAddingRebuildsIt)
{
    // Stored in mixed case while the statements below write FEW or few: the answer must be the
    // stored spelling.
    db().execute(QStringLiteral("CREATE TABLE Few (A INTEGER)"));
    db().execute(QStringLiteral("CREATE TABLE MANY (A INTEGER)"));
    // Fills 2001 rows in one statement, the same number that MOLTE has when its columns are added
    // in place.
    db().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2001) "
                                "INSERT INTO MANY (A) SELECT i FROM n"));
    // An empty table name means that the statement is not an addition that rebuilds. MANY takes a
    // plain column in place but is rebuilt for a counter, which has to number the rows already
    // there.
    const struct {
        const char* sql;
        const char* table;
    } cases[] = {
        {"ALTER TABLE FEW ADD COLUMN B INTEGER", "Few"},
        {"ALTER TABLE few ADD COLUMN B INTEGER, C TEXT(10)", "Few"},
        {"ALTER TABLE MANY ADD COLUMN B INTEGER", ""},
        {"ALTER TABLE MANY ADD COLUMN N COUNTER", "MANY"},
        {"ALTER TABLE FEW ADD COLUMN B INTEGER NOT NULL", ""},
        {"ALTER TABLE FEW ALTER COLUMN A TEXT(10)", ""},
        {"ALTER TABLE NOTHERE ADD COLUMN B INTEGER", ""},
        {"CREATE INDEX IX ON FEW (A)", ""},
        {"INSERT INTO FEW (A) VALUES (1)", ""},
        {"not a statement", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db().rebuiltByAdding(QLatin1String(c.sql)), QLatin1String(c.table)) << c.sql;
}

}  // namespace
