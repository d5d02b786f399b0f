// The step to 42004: the lot register's look-ups of the open lots of a short code and the lot
// window's list reach their rows through the new indexes, each look-up with the plan it needs.
#include "upgrade/ladder/LadderFixture.h"

namespace talvero::db::upgrade::test {
namespace {

class Step42004 : public LadderTest {
protected:
    // The plan's lines of a statement, as the layer binds its values.
    QString plan(const QString& sql)
    {
        QStringList lines;
        for (const QStringList& row : rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
            lines << row.value(3);
        return lines.join(QLatin1String("; "));
    }
};

struct PlanCase {
    const char* sql;
    const char* plan;
};

TEST_F(Step42004, TheOpenLotsOfAShortCodeAndTheListAreFoundThroughTheirIndexes)
{
    climbTo(42003);
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, SERIALNUMBER, FLAG) VALUES (7, 1, 0, 10, 1, 1)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, SERIALNUMBER, FLAG) VALUES (7, 1, 0, 0, 2, 1)"));
    upgrade();
    EXPECT_EQ(storedVersion(), 42004);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(SERIALNUMBER) FROM RTRC WHERE RIGA = 7")), QStringLiteral("1,2"))
        << "the closed lot first, as it was written first";
    const QString one = QStringLiteral("SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=? AND CODGM=? AND STATUS<?)");
    const PlanCase cases[] = {
        // the importer: the open lot of a code and checksum, the closing of the code's open lots
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND FLAG <> ?2 AND STATUS < ?3 AND CODREP = ?4 AND CODGM = ?5 AND "
         "CHECKSUM = ?6 ORDER BY SERIALNUMBER DESC",
         "SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=? AND CODGM=? AND STATUS<?); USE TEMP B-TREE FOR ORDER BY"},
        {"UPDATE RTRC SET DATA_REPAC = ?1, STATUS = 10 WHERE RIGA = ?2 AND STATUS < ?3 AND CODREP = ?4 AND CODGM = ?5",
         "SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=? AND CODGM=? AND STATUS<?)"},
        // the lot window: its row, its column titles, its list
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND STATUS < ?2 AND CODREP = ?3 AND CODGM = ?4", ""},
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND CODREP = ?2", "SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=?)"},
        {"SELECT * FROM RTRC WHERE STATUS < ?1 AND CODREP = ?2 AND CODGM = ?3 ORDER BY RIGA, rowid",
         "SEARCH RTRC USING INDEX RTRC$TRE (CODREP=? AND CODGM=? AND STATUS<?); USE TEMP B-TREE FOR ORDER BY"},
        {"SELECT * FROM RTRC WHERE RIGA > 0 AND STATUS < ?1 AND CODREP = 0 AND CODGM = 0 ORDER BY RIGA, rowid",
         "SEARCH RTRC USING INDEX RTRC$TRE (CODREP=? AND CODGM=? AND STATUS<?); USE TEMP B-TREE FOR ORDER BY"},
        // rows read in order with ties in the order written: the export file, the sends to the scales
        {"SELECT * FROM RTRC ORDER BY RIGA, rowid", "SCAN RTRC USING INDEX RTRC$UNO"},
        {"SELECT * FROM RTRC WHERE STATUS < ?1 AND RIGA <= ?2 AND RTRC.CODREP = 0 ORDER BY RIGA, rowid",
         "SEARCH RTRC USING INDEX RTRC$QUATTRO (CODREP=?); USE TEMP B-TREE FOR ORDER BY"},
        {"SELECT * FROM RTRC WHERE RIGA > 0 AND STATUS < ?1 AND CODREP = 0 AND CODGM = 0 AND RIGA <= ?2 "
         "ORDER BY CODREP,RIGA,CODGM,rowid",
         "SEARCH RTRC USING INDEX RTRC$TRE (CODREP=? AND CODGM=? AND STATUS<?); "
         "USE TEMP B-TREE FOR RIGHT PART OF ORDER BY"},
        {"SELECT * FROM RTRC WHERE RIGA > 0 AND STATUS < ?1 AND CODREP > 0 AND CODGM > 0 AND RIGA <= ?2 "
         "ORDER BY CODREP,RIGA,CODGM,rowid",
         "SEARCH RTRC USING INDEX RTRC$UNO (RIGA>? AND RIGA<?); USE TEMP B-TREE FOR ORDER BY"},
        {"SELECT * FROM RTRC WHERE RIGA = 0 OR (STATUS < ?1 AND CODREP = 0 AND CODGM = 0 AND RIGA <= ?2) "
         "ORDER BY CODREP,RIGA,CODGM,rowid",
         "MULTI-INDEX OR; INDEX 1; SEARCH RTRC USING INDEX RTRC$UNO (RIGA=?); INDEX 2; SEARCH RTRC USING INDEX "
         "RTRC$TRE (CODREP=? AND CODGM=? AND STATUS<?); USE TEMP B-TREE FOR ORDER BY"},
        {"SELECT * FROM RTRC WHERE CLOSE_LOT = 1 ORDER BY CODREP, CODGM, RIGA, rowid",
         "SCAN RTRC USING INDEX RTRC$QUATTRO; USE TEMP B-TREE FOR RIGHT PART OF ORDER BY"},
        // the newest lot of the department, a lot by its serial number
        {"SELECT RIGA FROM RTRC WHERE SERIALNUMBER = (SELECT MAX(SERIALNUMBER) FROM RTRC WHERE CODREP = ?1 AND "
         "CODGM = ?2)",
         "SEARCH RTRC USING INDEX RTRC$CINQUE (SERIALNUMBER=?); SCALAR SUBQUERY 1; SEARCH RTRC USING COVERING INDEX "
         "RTRC$QUATTRO (CODREP=? AND CODGM=?)"},
        // a short code's rows of every department, in the order they were written
        {"SELECT * FROM RTRC WHERE RIGA = ?1", "SEARCH RTRC USING INDEX RTRC$UNO (RIGA=?)"},
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND STATUS < ?2", "SEARCH RTRC USING INDEX RTRC$UNO (RIGA=?)"},
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND STATUS < ?2 ORDER BY rowid",
         "SEARCH RTRC USING INDEX RTRC$UNO (RIGA=?)"},
        // the first written of a department's lots of a short code, sorted from the few found
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND STATUS < ?2 AND CODREP = ?3 ORDER BY +rowid",
         "SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=?); USE TEMP B-TREE FOR ORDER BY"},
        {"SELECT * FROM RTRC WHERE RIGA = ?1 AND STATUS < ?2 AND CODREP = ?3 AND CODGM = ?4 ORDER BY +rowid",
         "SEARCH RTRC USING INDEX RTRC$DUE (RIGA=? AND CODREP=? AND CODGM=? AND STATUS<?); "
         "USE TEMP B-TREE FOR ORDER BY"},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(plan(QLatin1String(c.sql)), *c.plan ? QLatin1String(c.plan) : one);
    }
}

}  // namespace
}  // namespace talvero::db::upgrade::test
