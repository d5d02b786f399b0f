// The justification window as an operator drives it over the register the real filter builds:
// the list with each lot's state, a row loaded, a cause and a note saved, the reminder printed,
// and at a weighing terminal the end of work.
#include "justification/forms/Giustifica.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "platform/account/SessionEnd.h"
#include "reports/FiltroData.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/ComputerNameScope.h"
#include "support/HeldDatabase.h"
#include "support/PdfText.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include "SourceDir.h"

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using justification::Giustifica;

// Drives the justification window with keys and clicks over a small shop of three lots and two
// sales. The constructor fills the trace tables and replaces the filter's dialog by fixed dates;
// buildRegister then runs the real filter, which fills RP_HALVO, and it has to come before a
// window is opened on its own. TypedRoad runs the window, answers the boxes a test expects and
// records them. Results are read from GIUSTIFICO, RP_HALVO and the text of the printed report.
// Settings, report windows, run mode and the log-off action are global, so the destructor puts
// them back.
class GiustificaRoad : public ShopDatabaseTest {
protected:
    ComputerNameScope computer_{"STAZ1"};
    GiustificaRoad()
    {
        UseUpgradedSchema(shop);
        settings::setup() = settings::Setup{};
        auto& s = settings::setup();
        s.DSN = QStringLiteral("talvero");
        s.CartellaRapporti = shop.path();
        s.OutputReportIF = 2;  // the printer, as with 1: a PDF in STAMPE where none is installed
        // The reminder's report file has to lie in the folder that CartellaRapporti names, which
        // is the test shop's own.
        QFile::copy(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports/TRCGIORNALE.RPT"), shop.file(QStringLiteral("TRCGIORNALE.RPT")));
        reports::InstallReportWindows();
        // The header row names columns 1 and 2 ("." stands for its number) and leaves 3 blank.
        exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, RIGA1, RIGA2, RIGA3) VALUES (0, 0, 0, 0, 'Razza', '.', ' ')");
        // The statuses give the listed letters: 3 is A for lot 1, while 4 and 9 are R for lots 2
        // and 3. Lot 2 has an empty key, for which the window and the save use the lot number,
        // "2".
        exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, IDKEY, STATUS, PQCCOL, RIGA1, RIGA2) VALUES "
             "(1, 0, 0, 17, 'IT017', 3, 0, 'Frisona', 'Italia'), (2, 0, 0, 18, '', 4, 1, 'Limousine', NULL), "
             "(3, 0, 0, 19, 'IT019', 9, 0, NULL, NULL)");
        // The weights are in grams: 120500 is listed as 120,500 kg.
        exec("INSERT INTO RTRC_REG (SERIALNUMBER, CODREP, CODGM, RIGA, IDKEY, PQCCOL, TIPOPESO, DATAOP, PESOCL) VALUES "
             "(17, 0, 0, 1, 'IT017', 0, 1, '2024-03-05 08:00:00', 120500), "
             "(18, 0, 0, 2, '', 1, 1, '2024-03-05 09:00:00', 5000), "
             "(19, 0, 0, 3, 'IT019', 0, 1, '2024-03-06 09:00:00', 700)");
        // A sale of lot 1 and one of a lot no longer in the register.
        exec("INSERT INTO SHORTCODE (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER, IDKEY, TIPOTRAN, "
             "TOTALEPESO) VALUES (1, '2024-03-06 00:00:00', 1, 1, 10, 1, 17, 'IT017', 0, 1234), "
             "(2, '2024-03-06 00:00:00', 1, 1, 10, 9, 999, 'IT999', 0, 2000)");
        // The real filter runs, but its dialog is replaced by a function that sets the dates.
        // March 2024 covers the loads and sales above.
        reports::parameterWindows().FiltroData = [](bool dateOrderBox) {
            EXPECT_FALSE(dateOrderBox);
            return reports::FiltroData(dateOrderBox, [](bool) {
                reports::DataInizio = QDate(2024, 3, 1);
                reports::DataFine = QDate(2024, 3, 31);
            });
        };
        // Counts the calls instead of ending the session of the user who runs the tests.
        account::LogOffAndRestart() = [this] { ++logOffs_; };
    }
    ~GiustificaRoad() override
    {
        // The action set by the constructor holds a pointer to this fixture, so it must not
        // outlive it.
        account::LogOffAndRestart() = previousEnd_;
        reports::parameterWindows() = reports::ParameterWindows();
        reports::setReportOutput(nullptr);
        settings::setup() = settings::Setup{};
        mainwin::ResetRunMode();
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    // Each row of the query as its stored values joined by "|".
    QStringList query(const char* sql)
    {
        QStringList out;
        for (const QStringList& row : RawRows(db().handle(), QString::fromUtf8(sql)))
            out << row.join(QLatin1Char('|'));
        return out;
    }
    // The register of this computer built by the filter, and a few rows of another computer.
    void buildRegister()
    {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_GT(reports::parameterWindows().FiltroData(false), 0);
        // This row shares serial, day and movement with the load of lot 1. It must not be listed,
        // as its weight 9,999 would show, but a save of that load updates it too.
        exec("INSERT INTO RP_HALVO (COMPUTERNAME, CODE1, DATE1, VAL1, VAL2, VAL3, VAL4, TEXT1, TEXT2) VALUES "
             "('STAZ2', 1, '2024-03-05 00:00:00', 17, 0, 0, 3, 'IT017', '9,999')");
    }
    // The register built and another station's connection ready to hold it; the window driven by
    // `act`, the one box of the archive in use answered. The boxes shown.
    QStringList underHeldDatabase(const std::function<void(Giustifica&, HeldDatabase&)>& act)
    {
        // The register is built before the window, which would otherwise open on an empty list,
        // and before the other connection can hold the database.
        buildRegister();
        HeldDatabase other(db(), shop.databaseFile());
        Giustifica w;
        TypedRoad road;
        road.answer(mb::OK, QStringLiteral("Archivio in uso"));
        road.exec(w, [&](QWidget&) { act(w, other); });
        return road.boxes;
    }
    // The lot alone does not name a row: lot 1 has a load and a sale. Columns 0, 3 and 4 hold lot,
    // day and movement. If nothing matches, the test is marked failed and row 0 is returned, so
    // the caller can go on and close the window.
    static int rowOf(Giustifica& w, const QString& lot, const QString& day, const QString& movement)
    {
        for (int i = 0; i < w.ListView1->itemCount(); ++i) {
            const QTreeWidgetItem* item = w.ListView1->item(i);
            if (item->text(0) == lot && item->text(3) == day && item->text(4) == movement)
                return i;
        }
        ADD_FAILURE() << "no row " << lot.toStdString() << " " << day.toStdString();
        return 0;
    }
    QString printedText(const QString& screen = {})
    {
        return TakePrintedText(shop.file(QStringLiteral("STAMPE")), screen);
    }

    int logOffs_ = 0;
    // Member initialisers run before the constructor's body, so this keeps the action as it was
    // before the fixture replaced it.
    std::function<void()> previousEnd_ = account::LogOffAndRestart();
};

TEST_F(GiustificaRoad, ListsThisComputersRowsWithTheLotsState)
{
    buildRegister();
    // Clears the weight of lot 3, to see how an empty one is shown in the list and in the detail.
    exec("UPDATE RP_HALVO SET TEXT2 = NULL WHERE VAL1 = 19");
    Giustifica w;
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("Selezionare un lotto"));
    road.exec(w, [&](QWidget&) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tabella Giustificativi"));
        QStringList headers, rows;
        for (int c = 0; c < w.ListView1->columnHeaderCount(); ++c)
            headers << w.ListView1->columnCaption(c);
        EXPECT_EQ(headers, (QStringList{"     Lotto", "Stato", "Lotto Fornitore", "Data", "Movimento", "Tracciabilità",
                                        "Peso Kg", "Giustificativo", "Note"}));
        // The first seven columns are compared; the cause and the note, still empty, are left out.
        for (int i = 0; i < w.ListView1->itemCount(); ++i)
            rows << w.ListView1->rowTexts(w.ListView1->item(i)).mid(0, 7).join(u'|');
        // Ordered by lot, day, serial and movement; another computer's row is not listed.
        EXPECT_EQ(rows, (QStringList{"1|A|IT017|05/03/2024|I|N|120,500", "1|A|IT017|06/03/2024|U|N|1,234",
                                     "2|R|2|05/03/2024|I|P|5,000", "3|R|IT019|06/03/2024|I|N|", "9|E|IT999|06/03/2024|U|N|2,000"}));
        // Rows 0, 2 and 4 stand for the states A, R and E. A is plain black without an icon; R and
        // E are both red and bold and differ by their icon.
        const QTreeWidgetItem* active = w.ListView1->item(0);
        const QTreeWidgetItem* lastDays = w.ListView1->item(2);
        const QTreeWidgetItem* closed = w.ListView1->item(4);
        EXPECT_EQ(active->foreground(1).color(), QColor(Qt::black));
        EXPECT_FALSE(active->font(1).bold());
        EXPECT_TRUE(active->icon(0).isNull());
        for (const QTreeWidgetItem* red : {lastDays, closed}) {
            EXPECT_EQ(red->foreground(1).color(), QColor(Qt::red));
            EXPECT_TRUE(red->font(1).bold());
        }
        // Equal cache keys mean the two icons share the same data, so no pixels need comparing.
        EXPECT_EQ(lastDays->icon(0).cacheKey(), common::LotImages().value(QStringLiteral("2")).cacheKey());
        EXPECT_EQ(closed->icon(0).cacheKey(), common::LotImages().value(QStringLiteral("3")).cacheKey());
        EXPECT_TRUE(w.Command1[1]->isHidden());
        EXPECT_FALSE(w.ListView1->GridLines());
        SaveScreen(w, QStringLiteral("Giustifica-list"));
        QTest::keyClick(Focused(), Qt::Key_F3);  // nothing loaded yet
        // An empty weight reads 0.000; a lot gone from the register clears without a word.
        ClickRow(*w.ListView1, 3);
        EXPECT_EQ(w.PesoKg->text(), QStringLiteral("0.000"));
        // Row 4 is the sale of lot 9, which has no row in RTRC. The lot field goes back to its
        // empty mask.
        ClickRow(*w.ListView1, 4);
        EXPECT_EQ(w.Msk1->text(), QStringLiteral("___"));
        Click(*w.Command1[4]);
    });
    // The one box comes from F3 with nothing loaded. A box raised by the click on lot 9 would
    // appear here as a second entry.
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Messaggio di servizio|Selezionare un lotto")});
}

TEST_F(GiustificaRoad, ARowLoadedJustifiedAndPrinted)
{
    buildRegister();
    {
    Giustifica w;
    TypedRoad road;
    // F3 with unsaved changes asks first. Yes saves them, so that the report prints the new cause
    // and note.
    road.answer(mb::Yes, QStringLiteral("Salvare le modifiche prima della stampa?"));
    road.exec(w, [&](QWidget&) {
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        EXPECT_EQ(w.Msk1->text(), QStringLiteral("1"));
        EXPECT_EQ(w.PesoKg->text(), QStringLiteral("120,500"));
        EXPECT_EQ(w.TipoTraccia->text(), QStringLiteral("Ingresso non PQC"));
        EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("Razza"));
        EXPECT_EQ(w.Label1[1]->text(), QStringLiteral("Colonna 2"));
        // The blank third header hides its field.
        EXPECT_TRUE(w.Text1[2]->isHidden());
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("Frisona"));
        // No causes are set in the settings file, so the list holds "None" and the default one.
        EXPECT_EQ(w.Giustifico->count(), 2);
        // Saving is not offered until something of the loaded row has been changed.
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        // F1 while disabled only moves to the note.
        QTest::keyClick(w.ListView1, Qt::Key_F1);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.NoteLotto));
        // F11 moves to the list of causes and F12 back to the note, so the keys below can go to
        // whatever has the focus.
        QTest::keyClick(w.NoteLotto, Qt::Key_F11);
        QTest::keyClick(Focused(), Qt::Key_Down);  // "Errore Inserimento"
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        QTest::keyClick(Focused(), Qt::Key_F12);
        Type(*w.NoteLotto, QStringLiteral("Carico dell'alba"));
        QTest::keyClick(Focused(), Qt::Key_F3);  // Yes: saved, then printed
        SaveScreen(w, QStringLiteral("Giustifica-loaded"));
        Click(*w.Command1[4]);
    });
    }
    EXPECT_EQ(query("SELECT SERIALNUMBER, substr(DATAOP,1,10), RIGA, IDKEY, PQC, MOV, CAUSALE, NOTEOP FROM GIUSTIFICO"),
              QStringList{"17|2024-03-05|1|IT017|0|0|Errore Inserimento|Carico dell'alba"});
    // The formula picks the row by computer, serial, movement and day, which leaves out the sale
    // of the same lot.
    EXPECT_EQ(reports::SPOOL().SelectionFormula,
              QStringLiteral(" {RP_HALVO.COMPUTERNAME} = 'STAZ1' AND {RP_HALVO.VAL1} = 17 AND {RP_HALVO.VAL2} = 0 AND "
                             "{RP_HALVO.DATE1} = Date(2024,3,5)"));
    EXPECT_EQ(reports::SPOOL().parameterFields().at(0), QStringLiteral("DateInterval;;TRUE"));
    EXPECT_EQ(reports::SPOOL().ReportTitle, QStringLiteral("Promemoria giustificativo"));
    const QString text = printedText(QStringLiteral("report-promemoria"));
    EXPECT_TRUE(text.contains(QStringLiteral("Promemoria giustificativo"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Errore Inserimento")) && text.contains(QStringLiteral("Carico dell'alba")))
        << text.toStdString();
    // 120,500 is the load that was selected and 1,234 the sale of the same lot. Finding the second
    // would mean the formula let another row through.
    EXPECT_TRUE(text.contains(QStringLiteral("120,500")) && !text.contains(QStringLiteral("1,234"))) << text.toStdString();

    // Loaded again: the stored cause is locked; a second save changes only the note, in one row.
    Giustifica again;
    TypedRoad second;
    second.exec(again, [&](QWidget&) {
        const int row = rowOf(again, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I"));
        EXPECT_EQ(again.ListView1->item(row)->text(7), QStringLiteral("Errore Inserimento"));
        ClickRow(*again.ListView1, row);
        // A cause once stored can no longer be changed from the window; the note can.
        EXPECT_FALSE(again.Giustifico->isEnabled());
        EXPECT_EQ(again.Giustifico->currentText(), QStringLiteral("Errore Inserimento"));
        // The typed text is added to the stored note, which gives "Carico dell'alba bis".
        Type(*again.NoteLotto, QStringLiteral(" bis"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*again.Command1[4]);
    });
    // One row in the whole table shows that the second save replaced the first.
    EXPECT_EQ(query("SELECT CAUSALE, NOTEOP FROM GIUSTIFICO"), QStringList{"Errore Inserimento|Carico dell'alba bis"});
    // The save also reaches the row of STAZ2, since it goes by serial, day and movement and not by
    // computer.
    EXPECT_EQ(query("SELECT COMPUTERNAME, TEXT3, TEXT4 FROM RP_HALVO WHERE VAL1 = 17 AND VAL2 = 0"),
              (QStringList{"STAZ1|Errore Inserimento|Carico dell'alba bis", "STAZ2|Errore Inserimento|Carico dell'alba bis"}));
}

TEST_F(GiustificaRoad, ATypedCauseAndNoneAreSavedAsTheyRead)
{
    buildRegister();
    Giustifica w;
    TypedRoad road;
    road.exec(w, [&](QWidget&) {
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("2"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        // The list accepts a cause that is not among its items. The apostrophe has to come through
        // the save unchanged.
        Retype(*w.Giustifico, QStringLiteral("Peso dell'osso"));
        Type(*w.NoteLotto, QStringLiteral("x"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("3"), QStringLiteral("06/03/2024"), QStringLiteral("I")));
        // Here just the note is changed. The cause stays at "None" and is stored as a blank, not
        // as the word.
        Type(*w.NoteLotto, QStringLiteral("y"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    // Serial 18 had no key of its own, so its IDKEY is the lot number 2.
    EXPECT_EQ(query("SELECT SERIALNUMBER, IDKEY, PQC, CAUSALE, NOTEOP FROM GIUSTIFICO ORDER BY SERIALNUMBER"),
              (QStringList{"18|2|1|Peso dell'osso|x", "19|IT019|0| |y"}));
}

// After a save the window stands cleared: choosing "0 - None" there enables no F1, and F1 stores
// no row for serial 0.
TEST_F(GiustificaRoad, F1ActsOnlyOnALoadedRow)
{
    buildRegister();
    Giustifica w;
    TypedRoad road;
    road.exec(w, [&](QWidget&) {
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        Type(*w.NoteLotto, QStringLiteral("nota"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        // The empty mask shows that the save has cleared the window, which is the state the rest
        // of the test is about.
        ASSERT_EQ(w.Msk1->text(), QStringLiteral("___"));
        QTest::keyClick(Focused(), Qt::Key_F11);
        QTest::keyClick(Focused(), Qt::Key_Down, Qt::AltModifier);  // the list open: "0 - None" chosen
        // While the list is open its keys belong to the popup's view, so Return goes there and not
        // to the combo box.
        QTest::keyClick(w.Giustifico->view(), Qt::Key_Return);
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        // The button is disabled, but the key can still be pressed and must not save either.
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    // Serial 17 from the first save stands alone; a row with serial 0 would be the cleared window
    // saved.
    EXPECT_EQ(query("SELECT SERIALNUMBER FROM GIUSTIFICO"), QStringList{"17"});
}

TEST_F(GiustificaRoad, ARefusedSaveKeepsTheWorkRowsAndSaysWhy)
{
    buildRegister();
    // The trigger makes the database refuse any new row in GIUSTIFICO, so the save fails midway
    // with a text the test can look for in the box.
    RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON GIUSTIFICO BEGIN SELECT "
                                                   "RAISE(ABORT, 'archivio bloccato'); END"));
    const QStringList before = query("SELECT TEXT3, TEXT4 FROM RP_HALVO ORDER BY CODE1, DATE1, VAL2");
    Giustifica w;
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("archivio bloccato"));
    road.exec(w, [&](QWidget&) {
        ClickRow(*w.ListView1, 0);
        Type(*w.NoteLotto, QStringLiteral("nota"));
        Click(*w.Command1[0]);
        // The window can still be closed normally after the failed save, and one box is expected
        // in the whole run.
        Click(*w.Command1[4]);
    });
    ASSERT_EQ(road.boxes.size(), 1);
    EXPECT_TRUE(road.boxes[0].startsWith(QStringLiteral("Error in Giustifica.SaveData()|"))) << road.boxes[0].toStdString();
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
    // The work rows are written in the same step as GIUSTIFICO, so the refusal there must leave
    // them without the note.
    EXPECT_EQ(query("SELECT TEXT3, TEXT4 FROM RP_HALVO ORDER BY CODE1, DATE1, VAL2"), before);
}

// Another station holding the database past the busy wait: F1 says so in the save's box, keeps the
// note typed and stores nothing; F1 again, the database free, stores it.
TEST_F(GiustificaRoad, F1UnderAHeldDatabaseSaysSoAndStoresOnceFree)
{
    QString kept;
    const QStringList boxes = underHeldDatabase([&](Giustifica& w, HeldDatabase& other) {
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        Type(*w.NoteLotto, QStringLiteral("nota"));
        // The database is held after the row has been loaded, as loading reads from it and would
        // fail first.
        other.hold();
        QTest::keyClick(w.NoteLotto, Qt::Key_F1);
        // Read before the second F1, because a successful save clears the note.
        kept = w.NoteLotto->toPlainText();
        other.release();
        QTest::keyClick(w.NoteLotto, Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    // One box for two presses of F1: the first was refused with the message and the second went
    // through silently.
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Error in Giustifica.SaveData()|Archivio in uso da un'altra postazione, riprovare")});
    EXPECT_EQ(kept, QStringLiteral("nota"));
    EXPECT_EQ(query("SELECT SERIALNUMBER, NOTEOP FROM GIUSTIFICO"), QStringList{"17|nota"});
}

// A row clicked while another station holds the database: the box says the archive is busy, the
// list keeps its rows and nothing of the row stands loaded; clicked again once free, it loads.
TEST_F(GiustificaRoad, ARowClickedUnderAHeldDatabaseKeepsTheListAndSaysTheArchiveIsBusy)
{
    int rowsBefore = 0, rowsAfter = 0;
    // Starts as true so that the final check fails if the steps below do not get as far as setting
    // it.
    bool saveOffered = true;
    const QStringList boxes = underHeldDatabase([&](Giustifica& w, HeldDatabase& other) {
        rowsBefore = w.ListView1->itemCount();
        other.hold();
        // rowOf looks in the list already on screen and needs no database; it is the click that
        // reads and meets the hold.
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        rowsAfter = w.ListView1->itemCount();
        // Either an enabled save button or a note open for typing would let the operator work on a
        // row that was not read.
        saveOffered = w.Command1[0]->isEnabled() || !w.NoteLotto->isReadOnly();
        other.release();
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("05/03/2024"), QStringLiteral("I")));
        // Typing the note and saving it proves that the second click really loaded the row.
        Type(*w.NoteLotto, QStringLiteral("nota"));
        Click(*w.Command1[0]);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare")});
    EXPECT_GT(rowsBefore, 0);
    EXPECT_EQ(rowsAfter, rowsBefore);
    EXPECT_FALSE(saveOffered);
    EXPECT_EQ(query("SELECT SERIALNUMBER, NOTEOP FROM GIUSTIFICO"), QStringList{"17|nota"});
}

TEST_F(GiustificaRoad, ARowWithoutASerialNumberIsAReadError)
{
    buildRegister();
    // The row of lot 3 stays in the register and in the list, but without the serial by which it
    // would be loaded.
    exec("UPDATE RP_HALVO SET VAL1 = 0 WHERE VAL1 = 19");
    Giustifica w;
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"));
    road.exec(w, [&](QWidget&) {
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("3"), QStringLiteral("06/03/2024"), QStringLiteral("I")));
        // After the error the window is as empty as before the click: no lot shown and no note to
        // type.
        EXPECT_EQ(w.Msk1->text(), QStringLiteral("___"));
        EXPECT_TRUE(w.NoteLotto->isReadOnly());
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
}

TEST_F(GiustificaRoad, AComputerNameWithAnApostrophePrintsItsOwnRow)
{
    // The name is changed before the register is built, so that the filter writes its rows under
    // it and the window looks for the same one.
    qputenv("COMPUTERNAME", "STAZ'1");
    buildRegister();
    Giustifica w;
    TypedRoad road;
    road.exec(w, [&](QWidget&) {
        // The sale of lot 1 is chosen this time, so its 1,234 must be printed and the load's
        // 120,500 must not.
        ClickRow(*w.ListView1, rowOf(w, QStringLiteral("1"), QStringLiteral("06/03/2024"), QStringLiteral("U")));
        // Nothing was changed in the loaded row, so F3 prints without asking to save and no answer
        // is prepared.
        QTest::keyClick(Focused(), Qt::Key_F3);
        Click(*w.Command1[4]);
    });
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("1,234")) && !text.contains(QStringLiteral("120,500"))) << text.toStdString();
}

// At the terminal: the filter first, the window only over rows, F5 asks; Cancel clears, OK ends
// the work, logging off only with TipoScanner 0.
TEST_F(GiustificaRoad, TheTerminalEndsItsWorkThroughF5)
{
    // The two rounds differ in TipoScanner alone: 0 must log off once and 1 not at all.
    for (const int16_t scanner : {0, 1}) {
        SCOPED_TRACE(scanner);
        settings::setup().TipoScanner = scanner;
        mainwin::TerminalMode = true;
        // The first round leaves this flag true, so without the reset the check at the end of the
        // second would prove nothing.
        mainwin::ExitNoConfirm = false;
        logOffs_ = 0;
        TypedRoad road;
        // ShowGiustifica creates the window itself, so the steps are handed over beforehand and
        // run when it appears. It also runs the filter, which is why buildRegister is not called
        // here.
        road.onWindow([&](QWidget& window) {
            auto& w = static_cast<Giustifica&>(window);
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Tabella Giustificativi"));
            EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
            ClickRow(*w.ListView1, 0);
            QTest::keyClick(w.ListView1, Qt::Key_F5);  // Cancel: cleared
            EXPECT_EQ(w.Msk1->text(), QStringLiteral("___"));
            // Escape asks the same question as F5 and takes the second answer, OK, which ends the
            // work.
            QTest::keyClick(w.NoteLotto, Qt::Key_Escape);  // OK
        });
        // The answers are used in the order given: Cancel for F5, then OK for Escape.
        road.answer(mb::Cancel, QStringLiteral("Siete sicuri di voler terminare il lavoro"));
        road.answer(mb::OK, QStringLiteral("Siete sicuri di voler terminare il lavoro"));
        EXPECT_TRUE(justification::ShowGiustifica(nullptr));
        // Both answers must have been used, so the question was really asked twice.
        EXPECT_FALSE(road.pending());
        EXPECT_TRUE(mainwin::ExitNoConfirm);
        EXPECT_EQ(logOffs_, scanner == 0 ? 1 : 0);
    }
}

TEST_F(GiustificaRoad, NoRowsNoWindow)
{
    TypedRoad road;  // any window shown would be unexpected
    // The real filter again, but over a single day of 2020, where it finds none of the rows from
    // March 2024.
    reports::parameterWindows().FiltroData = [](bool dateOrderBox) {
        return reports::FiltroData(dateOrderBox, [](bool) { reports::DataInizio = reports::DataFine = QDate(2020, 1, 1); });
    };
    EXPECT_TRUE(justification::ShowGiustifica(nullptr));
    // A filter that returns 0 stands for one the user has left. ShowGiustifica treats it like an
    // empty result: no window, and still true.
    reports::parameterWindows().FiltroData = [](bool) { return 0; };  // the filter left
    EXPECT_TRUE(justification::ShowGiustifica(nullptr));
}

}  // namespace
}  // namespace talvero::test
