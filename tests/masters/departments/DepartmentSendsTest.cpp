// The department and merchandise-group sends as whole transmissions against the simulated scale
// network.
#include "masters/departments/DepartmentSends.h"
#include "support/DepartmentNetwork.h"
#include "support/RawRows.h"
#include "transfer/TransferFixture.h"

#include <gmock/gmock.h>

using namespace talvero;

namespace {

// Sends run against a simulated network that keeps what the scales hold for each command number,
// while the flags left in the database show what counts as sent.
class DepartmentSends : public test::TransferTest {
protected:
    // Base and members are built before this body, so the network already exists when the schema
    // is upgraded.
    DepartmentSends() { test::UseUpgradedSchema(shop); }
    QStringList held(int command) const { return network.held(command); }
    QList<QStringList> rows(const QString& sql) { return test::RawRows(shop.connection().handle(), sql); }

    test::DepartmentNetwork network{shop};
};

TEST_F(DepartmentSends, EveryDepartmentTableGoesOutAndTheShownDepartmentsTraceRows)
{
    // FLAG tells the state of a row: 0 is in step with the scales, 1 is changed and still to be
    // sent, 2 is marked deleted. Department 7 and its tare are the deleted ones here.
    exec("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (3, 'MACELLERIA', 'OFFERTA', 0)");
    exec("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (7, 'CHIUSO', 'VECCHIA', 2)");
    exec("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (12, 'PESCHERIA', 'FRESCO', 0)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (3, 1, 250, 0)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (7, 1, 100, 2)");
    exec("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (3, '01', '2PPPPP0QQQQQC', 0)");
    exec("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (12, 1, 'DI MARE', 0)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (12, 12, 'ABC', 7, 2500, 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (3, 13, 'DEF', 7, 2500, 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (12, 1, 0, 'VIA', 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 2, 0, 'PIAZZA', 1)");

    // The argument is the department shown in the window. It limits only the trace rows (SHCODEREP
    // and TXTDIR); the other tables go out for every department.
    departments::SendDepartments(QStringLiteral("12"));

    // Departments 3 and 12 remain on the network; 7 was sent as a deletion.
    EXPECT_EQ(held(206).size(), 2) << held(206).join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(held(213).isEmpty());
    EXPECT_EQ(held(214).size(), 1);
    // This network takes a deleted tare as one of weight 0.
    EXPECT_THAT(held(215), ::testing::ElementsAre(QStringLiteral("0003 01"), QStringLiteral("0007 01")));
    EXPECT_EQ(held(229).size(), 1);
    // One trace row for each command: department 12 has one in each of the two tables, and those
    // of department 3 are held back.
    EXPECT_EQ(held(287).size(), 1) << held(287).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(held(270).size(), 1) << held(270).join(QLatin1Char('|')).toStdString();
    // The deferred SQL ran: deleted rows gone, the others in step; department 3's trace rows wait.
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM REPARTI ORDER BY CODREP"), (QList<QStringList>{{"3", "0"}, {"12", "0"}}));
    // The row of tare 1 of department 7 is removed only now that the deletion has gone out.
    EXPECT_EQ(rows("SELECT CODREP, CODTARA FROM TARA"), (QList<QStringList>{{"3", "1"}}));
    // Department 12 went from 1 to 0 because its row was sent. Department 3 keeps 1, which is what
    // lets the next send pick it up.
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM SHCODEREP ORDER BY CODREP"),
              (QList<QStringList>{{"3", "1"}, {"12", "0"}}));

    // With the key field empty every department's changed trace rows go.
    departments::SendDepartments(QString());
    // The network keeps what it received earlier, so the count grows from 1 to 2 when department
    // 3's row joins that of 12.
    EXPECT_EQ(held(287).size(), 2);
    EXPECT_EQ(held(270).size(), 2);
}

TEST_F(DepartmentSends, MerchandiseGroupsGoForEveryDepartment)
{
    // One group is in step (0) and one changed (1). Both must arrive, so this send does not pick
    // by FLAG.
    exec("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 1, 'CARNI', 0, 0)");
    exec("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (12, 2, 'PESCE', 0, 1)");
    departments::SendMerchandiseGroups();
    EXPECT_EQ(held(210).size(), 2) << held(210).join(QLatin1Char('|')).toStdString();
}

}  // namespace
