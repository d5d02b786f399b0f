// The justification register: this computer's work rows, the cause lists from the settings file
// and the save into the work rows and GIUSTIFICO as one step.
#include "justification/Justification.h"

#include "common/IniAccess.h"
#include "db/Database.h"
#include "settings/SettingsFile.h"
#include "support/ComputerNameScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::justification {
namespace {

// Exercises the justification functions without their window, on rows put straight into the work
// table RP_HALVO. There CODE1 is the lot, DATE1 the day, VAL1 the serial, VAL2 the movement, VAL3
// the PQC mark, VAL4 the status and TEXT2 the weight. The tests list those rows, build the cause
// choices and save, then read GIUSTIFICO and the work rows back as joined text. Listing is bound
// to this computer's name, while a save reaches the matching rows of other stations too.
class JustificationTest : public test::ShopDatabaseTest {
protected:
    // Matches the STAZ1 of the rows below; the listing and the reminder formula find their rows by
    // this name.
    test::ComputerNameScope computer_{"STAZ1"};
    JustificationTest()
    {
        test::UseUpgradedSchema(shop);
        // The rows go in out of order so that the listing has to sort them. The STAZ2 row repeats
        // one of STAZ1: it must stay out of the list but take part in a save.
        exec("INSERT INTO RP_HALVO (COMPUTERNAME, CODE1, DATE1, VAL1, VAL2, VAL3, VAL4, TEXT1, TEXT2) VALUES "
             "('STAZ1', 2, '2024-03-05 00:00:00', 18, 1, 1, 10, '', '1.500'), "
             "('STAZ1', 1, '2024-03-06 00:00:00', 17, 0, 0, 4, 'IT17', '2.000'), "
             "('STAZ1', 1, '2024-03-05 00:00:00', 17, 1, 0, 4, 'IT17', NULL), "
             "('STAZ1', 1, '2024-03-05 00:00:00', 17, 0, 0, 3, 'IT17', '0.750'), "
             "('STAZ2', 1, '2024-03-05 00:00:00', 17, 0, 0, 3, 'IT17', '0.750')");
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    // Each row of the query as its columns joined by "|".
    QStringList query(const char* sql)
    {
        QStringList out;
        for (db::Recordset rs = db().openRecordset(QString::fromUtf8(sql)); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row << rs.field(i).toString();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    // No ORDER BY is needed, as the tests expect at most one row here. The time is cut from DATAOP
    // to compare the day alone.
    QStringList giustifico()
    {
        return query("SELECT SERIALNUMBER, substr(DATAOP,1,10), CODREP, RIGA, IDKEY, PQC, MOV, CAUSALE, NOTEOP "
                     "FROM GIUSTIFICO");
    }
    // COALESCE turns NULL into "-", so a row the save did not touch can be told from one given a
    // blank text.
    QStringList workRows()
    {
        return query("SELECT COMPUTERNAME, VAL2, substr(DATE1,1,10), COALESCE(TEXT3,'-'), COALESCE(TEXT4,'-') FROM RP_HALVO "
                     "WHERE VAL1 = 17 ORDER BY COMPUTERNAME, DATE1, VAL2");
    }
    Justification load17(const QString& cause, const QString& note)
    {
        // The blanks around the key are deliberate: GIUSTIFICO must receive it trimmed, as IT17.
        Justification j;
        j.serial = 17, j.lot = 1, j.movement = 0, j.day = QDate(2024, 3, 5), j.idKey = QStringLiteral(" IT17 ");
        j.cause = cause, j.note = note;
        return j;
    }
};

TEST_F(JustificationTest, ListsThisComputersRowsInLotDaySerialMovementOrder)
{
    const QList<JustificationRow> rows = JustificationRows();
    QStringList seen;
    for (const JustificationRow& r : rows)
        seen << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(r.lot).arg(r.day.toString(QStringLiteral("dd/MM/yyyy")))
                    .arg(r.movement).arg(JustificationState(r.status), r.weight, r.pqc ? "P" : "N");
    // Four of the five rows are listed. Lot 1 on 5 March has movements 0 and 1 in that order, and
    // the row whose weight is NULL shows an empty weight between two blanks.
    EXPECT_EQ(seen, (QStringList{"1 05/03/2024 0 A 0.750 N", "1 05/03/2024 1 R  N", "1 06/03/2024 0 R 2.000 N",
                                 "2 05/03/2024 1 E 1.500 P"}));
}

TEST_F(JustificationTest, StateLetterByStatus)
{
    // The values stand on both sides of each change of letter: up to 3 is A, 4 to 9 is R, from 10
    // on is E.
    for (auto [status, letter] : {std::pair{0, "A"}, {3, "A"}, {4, "R"}, {9, "R"}, {10, "E"}, {12, "E"}})
        EXPECT_EQ(JustificationState(status), QString::fromLatin1(letter)) << status;
}

TEST_F(JustificationTest, CausesFromTheSettingsFile)
{
    // Blanks around an entry are trimmed and empty entries dropped, so this text yields just
    // Carico and Reso.
    common::WriteIni(QStringLiteral("INGRESSO"), QStringLiteral("pqc"), QStringLiteral(" Carico , ,,Reso "),
                     settings::SettingsFilePath());
    common::WriteIni(QStringLiteral("INGRESSO"), QStringLiteral("nonpqc"), QStringLiteral("Calo,Sfrido"),
                     settings::SettingsFilePath());
    struct Case {
        int16_t pqc, movement;
        const char* stored;
        QStringList items;
        int selected;
        bool locked;
        const char* caption;
    };
    // Movement 1 ignores both lists from the file and offers one fixed cause. A stored cause locks
    // the choice: Sfrido is found at index 2, while "Vecchia causa", which is not in the list, is
    // added at its end and selected at index 3.
    const Case cases[] = {
        {1, 0, "", {"None", "Carico", "Reso"}, 0, false, "Ingresso PQC"},
        {0, 1, "", {"None", "Errore Etichettatura"}, 0, false, "Uscita NON PQC"},
        {1, 1, "", {"None", "Errore Etichettatura"}, 0, false, "Uscita PQC"},
        {0, 0, "Sfrido", {"None", "Calo", "Sfrido"}, 2, true, "Ingresso non PQC"},
        {0, 0, "Vecchia causa", {"None", "Calo", "Sfrido", "Vecchia causa"}, 3, true, "Ingresso non PQC"},
    };
    for (const Case& c : cases) {
        const CauseChoice got = JustificationCauses(c.pqc, c.movement, QString::fromUtf8(c.stored));
        EXPECT_EQ(got.items, c.items) << c.caption << c.stored;
        EXPECT_EQ(got.selected, c.selected) << c.caption << c.stored;
        EXPECT_EQ(got.locked, c.locked) << c.caption << c.stored;
        EXPECT_EQ(got.caption, QString::fromUtf8(c.caption));
    }
}

TEST_F(JustificationTest, MissingLoadKeyGivesItsDefault)
{
    // This test writes no key, so the list falls back to its one default cause after "None".
    EXPECT_EQ(JustificationCauses(0, 0, QString()).items, (QStringList{"None", "Errore Inserimento"}));
}

TEST_F(JustificationTest, SaveWritesWorkRowsOfEveryStationAndOneJustification)
{
    // With no cause given, CAUSALE receives a single blank, not an empty text.
    SaveJustification(load17(QString(), QStringLiteral("prima")));
    EXPECT_EQ(giustifico(), QStringList{"17|2024-03-05|0|1|IT17|0|0| |prima"});
    // A second save for the same serial, day and movement replaces the row. Trailing blanks of the
    // cause are cut and the apostrophes in both texts are stored as typed.
    SaveJustification(load17(QStringLiteral("Reso dell'ultimo  "), QStringLiteral("l'operatore")));
    EXPECT_EQ(giustifico(), QStringList{"17|2024-03-05|0|1|IT17|0|0|Reso dell'ultimo|l'operatore"});
    // Movement 0 of 5 March is updated at both stations. The other movement of that day and the
    // row of 6 March keep their NULLs.
    EXPECT_EQ(workRows(), (QStringList{"STAZ1|0|2024-03-05|Reso dell'ultimo|l'operatore", "STAZ1|1|2024-03-05|-|-",
                                       "STAZ1|0|2024-03-06|-|-", "STAZ2|0|2024-03-05|Reso dell'ultimo|l'operatore"}));
    Justification locked = load17(QStringLiteral("Altro"), QString());
    // With the cause locked the "Altro" passed in is ignored and the stored cause stays, but the
    // note is still replaced, here by a blank for the empty one.
    locked.causeLocked = true;
    SaveJustification(locked);
    EXPECT_EQ(giustifico(), QStringList{"17|2024-03-05|0|1|IT17|0|0|Reso dell'ultimo| "});
}

TEST_F(JustificationTest, RefusedJustificationLeavesTheWorkRowsAsTheyWere)
{
    const QStringList before = workRows();
    // A cause of 101 characters is refused. The checks after it need both tables unchanged, so a
    // save that had updated the work rows and then failed on GIUSTIFICO must undo them.
    EXPECT_ANY_THROW(SaveJustification(load17(QString(101, QLatin1Char('x')), QStringLiteral("nota"))));
    EXPECT_EQ(workRows(), before);
    EXPECT_TRUE(giustifico().isEmpty());
}

TEST_F(JustificationTest, ReminderSelectsTheLoadedRow)
{
    // Month and day go into Date() without leading zeros.
    EXPECT_EQ(ReminderFormula(17, 0, QDate(2024, 3, 5)),
              QStringLiteral(" {RP_HALVO.COMPUTERNAME} = 'STAZ1' AND {RP_HALVO.VAL1} = 17 AND {RP_HALVO.VAL2} = 0 AND "
                             "{RP_HALVO.DATE1} = Date(2024,3,5)"));
    // The name is read at the time of the call, so the change takes effect at once. Its apostrophe
    // must be doubled, or the quoted text in the formula would end after the D.
    qputenv("COMPUTERNAME", "D'ANGELO");
    EXPECT_TRUE(ReminderFormula(18, 1, QDate(2024, 12, 25))
                    .startsWith(QStringLiteral(" {RP_HALVO.COMPUTERNAME} = 'D''ANGELO' AND {RP_HALVO.VAL1} = 18 AND "
                                               "{RP_HALVO.VAL2} = 1 AND {RP_HALVO.DATE1} = Date(2024,12,25)")));
}

}  // namespace
}  // namespace talvero::justification
