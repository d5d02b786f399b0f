// Saving a lot row: refusals, the ways a lot is stored, the correction, withdrawal, failures.
#include "platform/draw/ConfirmationCode.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "lots/LotEngine.h"
#include "lots/LotLoading.h"
#include "lots/LotSave.h"

#include "support/QtPrint.h"
#include "support/RawRows.h"

#include <QFile>

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

// Shared fixture for the save tests; LotCorrection builds on it too. Helpers such as typed, show,
// save, refuse and lastBox are inherited, and a test queues its answers on ui before the call that
// opens the box.
class LotSave : public lots::test::LotEngineTest {
protected:
    // A lot row count, a weighing count and the serials in use, as one text.
    QString tables()
    {
        // The first count includes row 0, the column definition, so "2/1/0" reads as the
        // definition, one lot, one weighing and nothing in SHORTCODE.
        return value("SELECT COUNT(*) FROM RTRC") + "/" + value("SELECT COUNT(*) FROM RTRC_REG") + "/" +
               value("SELECT COUNT(*) FROM SHORTCODE");
    }
    // Stores a typed lot on `row` (1000 g) and gives its serial number.
    QString lotOn(int16_t row, const QStringList& texts)
    {
        // EXPECT_EQ is used because a fatal ASSERT can't stand in a function that returns a value.
        // A failed save is therefore reported, but the query below still runs.
        LotEntry entry = typed(row, texts);
        EXPECT_EQ(save(entry), save::Stored);
        // A replaced lot stays in the table under the same row number, so MAX is needed to pick
        // the newest one.
        return value(QStringLiteral("SELECT MAX(SERIALNUMBER) FROM RTRC WHERE RIGA = %1").arg(row));
    }
};

TEST_F(LotSave, RowsAboveTheLastShortCodeOrWithoutRowZeroAreRefused)
{
    // No columns are defined yet, so even a row number within the limit is refused.
    LotEntry entry = typed(5, {"L1"});
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry), save::Refused);
    EXPECT_EQ(lastBox(), "Manca la riga zero\r\rSi tenta di creare un lotto con numero di riga 5\r"
                         "L'operazione è illegale.   ");
    EXPECT_EQ(ui->boxes().back().title, "Errore");
    EXPECT_EQ(ui->boxes().back().icon, ui::mb::Critical);
    EXPECT_EQ(tables(), "0/0/0");

    // From here row 0 exists, which adds one to the first count: "0/0/0" becomes "1/0/0" although
    // no lot is stored.
    defineColumns();
    LotEntry high = typed(100, {"L1"});
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(high), save::Refused);
    EXPECT_EQ(lastBox(), "Non è possibile inserire numeri di riga maggiori di 99\r\r"
                         "Si tenta di creare un lotto con numero di riga 100\rL'operazione è illegale.   ");
    EXPECT_EQ(tables(), "1/0/0");
    // The limit is inclusive: 100 is refused but 99 is stored, adding one lot row and one
    // weighing.
    lotOn(99, {"L1"});
    EXPECT_EQ(tables(), "2/1/0");
}

TEST_F(LotSave, RowZeroIsReplacedAndOnlyInServiceMode)
{
    defineColumns({"LOTTO"});
    // The second definition must take the place of the first. The query has no WHERE, so a
    // leftover first row would show up as a second result. An unnamed column is kept as a single
    // space, and the definition has serial 0 and no weighing.
    defineColumns({"LOTTO", "ORIGINE"});
    EXPECT_EQ(rows("SELECT RIGA1, RIGA2, RIGA3, SERIALNUMBER, CHECKSUM, IDKEY, FLAG FROM RTRC"),
              (QList<QStringList>{{"LOTTO", "ORIGINE", " ", "0", " ", "0", "1"}}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0");

    refuse("INSERT ON RTRC WHEN NEW.RIGA = 0");  // the old row 0 stays when the new one fails
    LotEntry refused = show(0);
    refused.columns[0].text = "NUOVO";
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(refused), save::Failed);
    // The text joins the row count and the first column name: "1LOTTO" means one row that still
    // has its old name. If the old row had been deleted before the failing insert, the query would
    // return nothing.
    EXPECT_EQ(value("SELECT COUNT(*) & RIGA1 FROM RTRC GROUP BY RIGA1"), "1LOTTO");

    // With the mode off the result is Refused, not Failed as above: the save is turned down by
    // rule and not by a database error.
    service::ServiceMode = false;
    LotEntry entry = show(0);
    // Columns count from 0 in the entry and from 1 in the table, so columns[2] is RIGA3.
    entry.columns[2].text = "TAGLIO";
    EXPECT_EQ(save(entry), save::Refused);
    EXPECT_EQ(value("SELECT RIGA3 FROM RTRC"), " ");
}

TEST_F(LotSave, AnUnchangedLotIsMarkedAndAChangedOneReplacesIt)
{
    defineColumns({"LOTTO", "ORIGINE", "RIGA"});
    // The code 99 on row 0 takes the third column out of the comparison that decides whether a lot
    // has changed. The edit of that column further down relies on it.
    exec("UPDATE RTRC SET CODICE3 = '99' WHERE RIGA = 0");
    const QString first = lotOn(3, {"L1", "IT", "3"});
    EXPECT_EQ(value("SELECT IDKEY & '/' & REFCOL FROM RTRC WHERE RIGA = 3"), "L1/1");
    // Clears the mark left by storing the lot, so that the 1 found after the next save can only
    // come from that save.
    exec("UPDATE RTRC SET FLAG = 0");

    LotEntry same = show(3);  // no weight: only marked for sending
    EXPECT_EQ(save(same), save::Done);
    EXPECT_EQ(value("SELECT COUNT(*) & '/' & MAX(FLAG) FROM RTRC WHERE RIGA = 3"), "1/1");
    LotEntry code99 = show(3);  // a column coded 99 does not count
    code99.columns[2].text = "33";
    EXPECT_EQ(save(code99), save::Done);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 3"), "1");

    // The second column does count, so IT to FR closes the stored lot and adds a new one. The old
    // row gets status 10 and both dates set to the clock's day; the new one takes the next serial
    // with status 0 and no dates.
    LotEntry changed = show(3);
    changed.columns[1].text = "FR";
    EXPECT_EQ(save(changed), save::Stored);
    EXPECT_EQ(rows("SELECT SERIALNUMBER, STATUS, DATA_REPAC, DATA_VALID FROM RTRC WHERE RIGA = 3 ORDER BY SERIALNUMBER"),
              (QList<QStringList>{{first, "10", "2026-03-10 00:00:00", "2026-03-10 00:00:00"},
                                  {QString::number(first.toInt() + 1), "0", "<null>", "<null>"}}));
    // The save also writes back into the caller's entry, which now stands for the new lot.
    EXPECT_EQ(changed.serialNumber, first.toInt() + 1);
    EXPECT_EQ(changed.print.NumRec, 1);
}

TEST_F(LotSave, ScannedLabelOfALiveLotMakesASecondLotOrAddsItsWeight)
{
    setup().EAN128 = 1;
    defineColumns();
    const QString first = lotOn(1, {"L1", "IT"});
    const QString scanned = "0123456789";
    LotEntry again = typed(2, {"L1", "IT"}, "500");
    again.scannedLabel = scanned;
    again.row = "5";  // whatever row is shown, the next short code takes it
    // This form of save takes the row by reference and hands back the one really used: 5 goes in
    // and 2 comes out, because row 1 is the last one taken.
    int16_t row = 5;
    EXPECT_EQ(save(again, row, 0), save::Stored);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 2 AND STATUS = 0"), "1");

    setup().SommaEtichette = 1;  // now the newest such lot takes the weight, no question
    LotEntry added = typed(3, {"L1", "IT"}, "700");
    added.scannedLabel = scanned;
    // The shown row is overruled again, this time by the lot that takes the weight. Rows 1 and 2
    // hold the same information and the newer, row 2, wins, so both row and added.row end as 2.
    row = 3;
    EXPECT_EQ(save(added, row, 0), save::Stored);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(added.row, "2");
    // Still row 0 and two lots, as the third label made no lot of its own.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "3");
    // 500 g from the second label plus 700 g from the third; the 1000 g of row 1 are not touched.
    EXPECT_EQ(value("SELECT SUM(PESOCL) FROM RTRC_REG WHERE RIGA = 2"), "1200");

    // Typed by hand, the same information asks first; Cancel stores nothing.
    LotEntry asked = typed(3, {"L1", "IT"}, "300");
    ui->answer(ui::mb::Cancel);
    EXPECT_EQ(save(asked), save::Refused);
    EXPECT_EQ(lastBox(), "Le informazioni di questo lotto sono gia' presenti sulla riga 2   \r\r"
                         "Sommare il peso di carico al valore gia' memorizzato?\r( 300 + 1200 )");
    EXPECT_EQ(ui->boxes().back().title, " ATTENZIONE");
    // The three weighings are the earlier 1000, 500 and 700; the 300 of the cancelled entry is not
    // among them.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "3");
    // The window keeps showing the lot found.
    EXPECT_EQ(asked.netTotal, "1200");
    // A refused save can still change the entry: it now carries the serial and net total of the
    // lot on row 2, not the values typed.
    EXPECT_EQ(QString::number(asked.serialNumber), value("SELECT SERIALNUMBER FROM RTRC WHERE RIGA = 2"));
    (void)first;
}

TEST_F(LotSave, TypedRepeatsOfALiveLotWithTheScannerSetUp)
{
    setup().EAN128 = 1;
    defineColumns();
    const QString first = lotOn(1, {"L1", "IT"});
    // One line for each FLAG value the stored lot may have when the same information is typed
    // again on its own row. An empty box text means the save must finish without asking anything.
    const struct {
        int flag;
        int16_t result;
        QString box;
    } sameRow[] = {
        {0, save::Done, ""},
        // A lot off the scales is no live lot: found by its serial number, it is told as deleted.
        {2, save::Refused,
         "Il lotto è gia' presente su questa riga (1)   \r\rma è stato cancellato. L'operazione è illegale.   "},
        {3, save::Refused,
         "Le informazioni di questo lotto sono gia' presenti su questa riga ( 1 )\r\rL'operazione è illegale.   "},
    };
    for (const auto& c : sameRow) {
        // Sets the flag anew on each pass, since the pass with flag 0 leaves it at 1.
        exec(QStringLiteral("UPDATE RTRC SET FLAG = %1 WHERE RIGA = 1").arg(c.flag));
        LotEntry entry = typed(1, {"L1", "IT"});
        if (!c.box.isEmpty())
            ui->answer(ui::mb::OK);
        EXPECT_EQ(save(entry), c.result) << c.flag;
        EXPECT_EQ(c.box.isEmpty() ? QString() : lastBox(), c.box);
        // The lot is never doubled. Only flag 0 is raised to 1; the refused cases keep their flag,
        // giving "1/2" and "1/3".
        EXPECT_EQ(value("SELECT COUNT(*) & '/' & MAX(FLAG) FROM RTRC WHERE RIGA = 1"),
                  c.flag == 0 ? "1/1" : QStringLiteral("1/%1").arg(c.flag));
    }

    // The loop leaves flag 3 behind, so the lot is made live again before the same information is
    // tried on other rows.
    exec("UPDATE RTRC SET FLAG = 1");
    LotEntry next = typed(2, {"L1", "IT"});  // the next short code, the same information on row 1
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(next), save::Stored);
    EXPECT_EQ(lastBox(), "Le informazioni di questo lotto sono gia' presenti sulla riga 1   \r\r"
                         "Creo un nuovo lotto con gli stessi dati sulla riga 2 ?");
    EXPECT_EQ(ui->boxes().back().title, " INSERT");
    EXPECT_EQ(ui->boxes().back().defaultIndex, 1);
    // Two live lots now match, so the question names both rows, newest first: "2,1".
    LotEntry third = typed(3, {"L1", "IT"});
    ui->answer(ui::mb::Cancel);
    EXPECT_EQ(save(third), save::Refused);
    EXPECT_EQ(lastBox(), "Le informazioni di questo lotto sono gia' presenti  \rsulle righe 2,1\r\r"
                         "Creo un nuovo lotto con gli stessi dati sulla riga 3 ?");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"), "2");
    (void)first;
}

TEST_F(LotSave, RepeatsBoundToTheDayWithoutTheScannerSetUp)
{
    setup().IngresVincoloData = 1;
    defineColumns();
    const QString first = lotOn(1, {"L1", "IT"});
    // Row, day and information all match, so no box is expected and the 400 g join the 1000 g
    // under the same serial, for a net total of 1400.
    LotEntry again = typed(1, {"L1", "IT"}, "400");  // the same row: the weight goes to the lot
    EXPECT_EQ(save(again), save::Stored);
    EXPECT_EQ(rows("SELECT SERIALNUMBER, PESOCL FROM RTRC_REG ORDER BY PESOCL"),
              (QList<QStringList>{{first, "400"}, {first, "1000"}}));
    EXPECT_EQ(again.netTotal, "1400");

    // The same information on the same day but on another row does lead to a question, and Cancel
    // stores nothing.
    LotEntry elsewhere = typed(4, {"L1", "IT"});
    ui->answer(ui::mb::Cancel);
    EXPECT_EQ(save(elsewhere), save::Refused);
    EXPECT_EQ(lastBox(), "Le informazioni di questo lotto sono gia' presenti sulla riga 1\r\r"
                         "Creo un nuovo lotto con gli stessi dati sulla riga 4 ?");
    clock.set(QDateTime(QDate(2026, 3, 11), QTime(8, 0)));  // another day: another lot, no question
    LotEntry nextDay = typed(4, {"L1", "IT"});
    EXPECT_EQ(save(nextDay), save::Stored);
    // The two lots are the one on row 1 and the next day's on row 4; the cancelled entry added
    // none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"), "2");
}

TEST_F(LotSave, AutomaticDescriptionNamesTheRow)
{
    // @R in the template is replaced by the row number, so row 7 gives "LOTTO 7", both in the
    // table and in the caller's entry.
    setup().Descrizione_Lotto_Auto = "LOTTO @R";
    defineColumns();
    LotEntry entry = typed(7, {"L7"});
    EXPECT_EQ(save(entry), save::Stored);
    EXPECT_EQ(value("SELECT DESSHS FROM RTRC WHERE RIGA = 7"), "LOTTO 7");
    EXPECT_EQ(entry.description, "LOTTO 7");
}

// Starts each test with one stored lot on row 1 (L1, IT, 1000 g) and a confirmation code that can
// be foreseen, so a test can type the right code or a wrong one.
class LotCorrection : public LotSave {
protected:
    void SetUp() override
    {
        // The base goes first because the column definition and the stored lot below need its
        // database.
        LotSave::SetUp();
        setup().EAN128 = 1;
        defineColumns();
        serial = lotOn(1, {"L1", "IT"});
        // The fixed fraction makes the code come out as 0042. The call returns the source that was
        // in use, which TearDown puts back; otherwise later tests would go on drawing the same
        // code.
        previous = draw::setFractionSource([] { return 0.0415; });
    }
    void TearDown() override
    {
        draw::setFractionSource(previous);
        LotSave::TearDown();
    }
    // Loads the stored lot and changes both its information (IT to FR) and its weight (1000 to
    // 800), so a test can see separately whether the lot row and the weighing were rewritten.
    // Nothing is saved here.
    LotEntry corrected()
    {
        LotEntry entry = show(1);
        entry.columns[1].text = "FR";
        entry.setTypedWeight("800");
        return entry;
    }
    // Serial number of the lot on row 1. A correction must keep it, unlike a replacement, which
    // takes a new one.
    QString serial;
    draw::FractionSource previous;
};

TEST_F(LotCorrection, TheCodeMustBeTypedBackExactly)
{
    // Two ways of not confirming: the right number without its leading zeros, and no answer at
    // all. The code is compared as text, so 42 does not pass for 0042.
    for (const std::optional<QString>& answer : {std::optional<QString>("42"), std::optional<QString>()}) {
        LotEntry entry = corrected();
        ui->answerInput(answer);
        EXPECT_EQ(save(entry), save::Refused);
        EXPECT_EQ(value("SELECT RIGA2 FROM RTRC WHERE RIGA = 1"), "IT");
    }
    const auto& box = ui->boxes().back();
    EXPECT_TRUE(box.input);
    EXPECT_EQ(box.title, " UPDATE");
    EXPECT_EQ(box.text, "ATTENZIONE: La riga esiste già ma non sono presenti dei totali\r\r"
                        "MODIFICA DELLE INFORMAZIONI SULLA RIGA 1\r"
                        "Procedere solo se effettivamente si tratta di una correzione!\r"
                        "IL PRECEDENTE REGISTRO DI INGRESSO SARA' CANCELLATO!!!\r\r"
                        "Inserire il codice  0042  per conferma:");

    LotEntry entry = corrected();
    ui->answerInput(QString("0042"));
    EXPECT_EQ(save(entry), save::Stored);
    // The lot is rewritten in place: one row, the same serial, the new text.
    EXPECT_EQ(rows("SELECT SERIALNUMBER, RIGA2 FROM RTRC WHERE RIGA = 1"), (QList<QStringList>{{serial, "FR"}}));
    // The old 1000 g weighing is gone and not added to; a sum would have left two rows.
    EXPECT_EQ(rows("SELECT SERIALNUMBER, PESOKB FROM RTRC_REG"), (QList<QStringList>{{serial, "800"}}));
}

TEST_F(LotCorrection, ALotThatSoldOrNoLotInHandIsNotCorrected)
{
    // Gives the lot an outgoing total of 250 under its serial. That is enough to block the
    // correction before any code is asked for, so only a plain OK is queued.
    exec("INSERT INTO SHORTCODE (SERIALNUMBER, TIPOTRAN, TOTALEPESO) VALUES (" + serial + ", 12, 250)");
    LotEntry entry = corrected();
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry), save::Refused);
    EXPECT_EQ(lastBox(), "Si tenta di modificare le INFORMAZIONI di un lotto già presente \r\r"
                         "La riga 1 contiene totali in uscita. L'operazione è illegale.  \r");

    // Row 1 is the last one taken, so 2 would be accepted here while 5 would leave a gap.
    LotEntry skip = typed(5, {"L5"});  // no lot on row 5, not the next short code
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(skip), save::Refused);
    EXPECT_EQ(lastBox(), "La riga 5 non esiste, non è possibile \r\ralterare la normale successione dei lotti");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC") + "/" + value("SELECT COUNT(*) FROM RTRC_REG"), "2/1");
}

TEST_F(LotCorrection, AFailedCorrectionKeepsTheLotAndItsWeighings)
{
    // Makes the insert of the new weighing fail, while changes to the lot row are still possible.
    refuse("INSERT ON RTRC_REG");
    LotEntry entry = corrected();
    // The code is right, so the failure can come only from the database; the second answer closes
    // the error box.
    ui->answerInput(QString("0042"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry), save::Failed);
    EXPECT_TRUE(lastBox().startsWith("SaveData Error: ")) << qPrintable(lastBox());
    EXPECT_EQ(ui->boxes().back().title, "DEBUG");
    // Text and weighing must be kept or changed together: IT is still there and so is the one
    // weighing, so neither half of the correction remains.
    EXPECT_EQ(rows("SELECT SERIALNUMBER, RIGA2 FROM RTRC WHERE RIGA = 1"), (QList<QStringList>{{serial, "IT"}}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG WHERE SERIALNUMBER = " + serial), "1");
}

TEST_F(LotSave, EliminationAndExhaustion)
{
    // Counts from the day of exhaustion: 10 March plus 5 days gives the 15 March expected in
    // DATA_REPAC. Elimination ignores it and puts the same day in both dates.
    setup().SecondaSogliaGiorni = 5;
    defineColumns();
    lotOn(1, {"L1"});
    LotEntry entry = show(1);
    EXPECT_EQ(save(entry, 2), save::Done);  // exhausted: stays on the scales five more days
    EXPECT_EQ(value("SELECT FLAG & '/' & STATUS & '/' & LIMIT1 & '/' & FORMAT(DATA_VALID, 'dd/mm/yyyy') & '/' & "
                    "FORMAT(DATA_REPAC, 'dd/mm/yyyy') FROM RTRC WHERE RIGA = 1"),
              "1/4/0/10/03/2026/15/03/2026");

    lotOn(2, {"L2"});
    LotEntry second = show(2);
    EXPECT_EQ(save(second, 1), save::Done);  // eliminated: off the scales at once
    EXPECT_EQ(value("SELECT FLAG & '/' & STATUS & '/' & LIMIT1 & '/' & FORMAT(DATA_VALID, 'dd/mm/yyyy') & '/' & "
                    "FORMAT(DATA_REPAC, 'dd/mm/yyyy') FROM RTRC WHERE RIGA = 2"),
              "2/4/0/10/03/2026/10/03/2026");
    // 1 and 2 are the withdrawals used here; 3 is not accepted and ends as Failed, not Refused.
    EXPECT_EQ(save(second, 3), save::Failed);
    EXPECT_TRUE(second.alibi.isEmpty());
}

// Without a lot in hand (serial 0, as every row 0 has) neither withdrawal touches a row.
TEST_F(LotSave, AWithdrawalWithoutALotInHandTouchesNoRow)
{
    defineColumns();
    // A second row 0, for another department, also with serial 0. An update that looked only for
    // the serial would hit both rows, and the comparison with the earlier snapshot would show it.
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG) VALUES (0, 2, 0, 0, 0, 0)");
    const QString query = "SELECT CODREP, FLAG, STATUS, DATA_REPAC FROM RTRC ORDER BY CODREP";
    const QList<QStringList> before = rows(query);
    for (int16_t typeDel : {int16_t(1), int16_t(2)}) {
        LotEntry entry = show(3);
        // Guards the point of the test: row 3 has no lot, so the entry must carry serial 0 when
        // the withdrawal is tried.
        ASSERT_EQ(entry.serialNumber, 0);
        EXPECT_EQ(save(entry, typeDel), save::Refused) << typeDel;
        EXPECT_EQ(rows(query), before) << typeDel;
    }
}

TEST_F(LotSave, ANewLotThatCannotBeStoredLeavesTheOldOneLive)
{
    defineColumns();
    const QString first = lotOn(3, {"L1"});
    // The weighing is refused, so the save fails although the new lot row itself could be written.
    refuse("INSERT ON RTRC_REG");
    LotEntry entry = typed(3, {"L2"});
    entry.alibi = "A-77";
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry), save::Failed);
    EXPECT_TRUE(lastBox().startsWith("SaveData Error: ")) << qPrintable(lastBox());
    EXPECT_TRUE(lastBox().contains('\r'));
    // The value set above does not survive the failure, so the entry can't carry it into another
    // attempt.
    EXPECT_TRUE(entry.alibi.isEmpty());
    // Closing the old lot and storing the new one stand or fall together: status 0 and no date,
    // where a completed replacement leaves status 10.
    EXPECT_EQ(rows("SELECT SERIALNUMBER, STATUS, DATA_REPAC FROM RTRC WHERE RIGA = 3"),
              (QList<QStringList>{{first, "0", "<null>"}}));

    talvero::test::RawExecUnchecked(db().handle(), "DROP TRIGGER refuse");
    EXPECT_EQ(lotOn(3, {"L2"}), QString::number(first.toInt() + 1));  // no serial was used up
}

TEST_F(LotSave, AFailedWeightAdditionChangesNothingAndIsReported)
{
    setup().EAN128 = 1;
    setup().SommaEtichette = 1;
    setup().PrimaSogliaGiorni = 3;
    defineColumns();
    lotOn(1, {"L1"});
    const QString before = value("SELECT FLAG & '/' & DATA_VALID FROM RTRC WHERE RIGA = 1");
    // Sets the flag to 0 so that a mark left behind by the failed addition would be seen.
    exec("UPDATE RTRC SET FLAG = 0 WHERE RIGA = 1");
    refuse("INSERT ON RTRC_REG");
    // Two days later, a DATA_VALID written again from the clock would differ from the one read
    // before.
    clock.set(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    LotEntry entry = typed(2, {"L1"}, "400");
    entry.scannedLabel = "LABEL";
    int16_t row = 2;
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry, row, 0), save::Failed);
    EXPECT_TRUE(lastBox().startsWith("SaveData Error: ")) << qPrintable(lastBox());
    // mid(1) cuts off the one-character flag and keeps the rest, so the check expects the 0 set
    // above followed by the unchanged date.
    EXPECT_EQ(value("SELECT FLAG & '/' & DATA_VALID FROM RTRC WHERE RIGA = 1"), "0" + before.mid(1));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "1");
}

TEST_F(LotSave, ADepartmentThatIsNoNumberWritesNothing)
{
    defineColumns();
    LotEntry entry = typed(1, {"L1"});
    // Put into a condition as it stands, this text would match every row. It must stop at the
    // conversion to a number, with error 13, before anything is written.
    entry.department = "1 OR 1=1";
    ui->answer(ui::mb::OK);
    EXPECT_EQ(save(entry), save::Failed);
    EXPECT_TRUE(lastBox().startsWith("SaveData Error: 13\r")) << qPrintable(lastBox());
    // The one row is the column definition.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "1");
}

TEST_F(LotSave, WhileTheAcquisitionLogIsOnEventsAndErrorsGoToIt)
{
    defineColumns();
    common::LogTraceOn = true;
    LotEntry entry = typed(1, {"L1"});
    EXPECT_EQ(save(entry), save::Done);  // stored, no label while the scanner dialog is open
    refuse("INSERT ON RTRC_REG");
    LotEntry failing = typed(2, {"L2"});
    EXPECT_EQ(save(failing), save::Failed);  // no box: the error is in the log
    // No answer is queued: while the log is on, the call returns 3 by itself and the question goes
    // to LOG.APP, not to the trace file.
    EXPECT_EQ(MsgBoxWithLog("DOMANDA", ui::mb::OKCancel, "T"), 3);
    // Switched off before the ASSERTs below, because a failing ASSERT leaves the test at once and
    // would keep the log on for the tests that follow.
    common::LogTraceOn = false;

    QFile trace(shop.file("LOGTRACE.APP"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString lines = QString::fromLatin1(trace.readAll());
    EXPECT_TRUE(lines.contains("NUOVO LOTTO INSERITO SULLA RIGA: 1")) << qPrintable(lines);
    EXPECT_TRUE(lines.contains("SaveData Error: ")) << qPrintable(lines);
    QFile log(shop.file("LOG.APP"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("DOMANDA"));
}

}  // namespace
