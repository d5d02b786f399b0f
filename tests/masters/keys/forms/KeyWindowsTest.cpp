// The key windows over the shop database: what the user sees and what their buttons store.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/keys/KeyReports.h"
#include "masters/keys/forms/CONFOPR.h"
#include "masters/keys/forms/FKEY.h"
#include "masters/keys/forms/KEYOPER.h"
#include "masters/keys/forms/KeyCopyWindow.h"
#include "masters/keys/forms/KeyImage.h"
#include "masters/keys/forms/PICKEY.h"
#include "masters/keys/forms/RX5Img.h"
#include "state/PictureKeyState.h"
#include "state/Setup.h"
#include "support/DepartmentNetwork.h"
#include "support/HeldDatabase.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "support/WaitNotices.h"
#include "transfer/forms/ViewLog.h"
#include "upgrade/UpgradeDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <string>

namespace talvero::test {
namespace {

using Rows = QList<QStringList>;

// The upgraded shop database with department 3 "SALUMI", two articles and two scales.
class KeyWindows : public ShopDatabaseTest {
protected:
    // The upgrade runs first, as the inserts need its tables. The settings are global and are
    // reset so that nothing of an earlier test remains. The printer hook collects the report
    // requests in `printed`, where a test can check them.
    KeyWindows()
    {
        db::upgrade::UpgradeDatabase();
        settings::setup() = settings::Setup{};
        exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'SALUMI')"));
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (3, 10, 'PROSCIUTTO', 0), "
                            "(3, 20, 'SALAME', 0)"));
        exec(QStringLiteral("INSERT INTO BILANCE (CODBIL, DESBIL) VALUES (1, 'BANCO'), (2, 'CASSA')"));
        exec(QStringLiteral("INSERT INTO BILREP (CODBIL, CONTAT, CODREP) VALUES (1, 1, 3), (2, 1, 3)"));
        keys::SetKeyReportPrinter([this](const keys::KeyReportRequest& r) { printed.push_back(r); });
    }
    // Both hooks outlive the fixture. The printer captures this object, so a report asked for
    // after the test would write into a destroyed vector if the hook stayed.
    ~KeyWindows() override
    {
        keys::SetKeyReportPrinter({});
        keys::SetPictureChooser({});
    }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    Rows rows(const QString& sql) { return RawRows(db().handle(), sql); }
    // Boxes are numbered from 0 through the whole test, questions and messages alike, so one more
    // box early in a test shifts the numbers of those after it.
    QString box(size_t n) { return ui->boxes().at(n).text; }

    ScriptedUiScope ui;
    std::vector<keys::KeyReportRequest> printed;
};

// Follows picture keys through saving, loading, deleting and printing with the settings at their
// reset values, where the picture options are hidden and the copy button is shown.
TEST_F(KeyWindows, PictureKeysWithoutTouchScreen)
{
    settings::setup().CartellaRapporti = QStringLiteral("C:\\RPT");
    keys::PICKEY w;
    w.show();
    EXPECT_FALSE(w.Option1[0]->isVisible());
    EXPECT_TRUE(w.Command1[6]->isVisible());
    w.Msk1[0]->setText(QStringLiteral("3"));
    // Typing the department puts 0 in the scale field, so a scale entered after it replaces a text
    // that is already there.
    EXPECT_EQ(w.Msk1[1]->Text(), "0");
    w.Msk1[1]->setText(QStringLiteral("1"));
    w.Msk1[2]->setText(QStringLiteral("7"));
    w.Msk1[3]->setText(QStringLiteral("10"));
    w.Command1_Click(0);
    // Department and scale stay filled after a save, so the second key needs just its number and
    // article.
    w.Msk1[2]->setText(QStringLiteral("8"));
    w.Msk1[3]->setText(QStringLiteral("20"));
    w.Command1_Click(0);
    EXPECT_EQ(w.ListView1->itemCount(), 2);
    EXPECT_EQ(rows("SELECT KEYNUM, CATEG, FLAG FROM PKEY ORDER BY KEYNUM"), (Rows{{"7", "0", "1"}, {"8", "0", "1"}}));
    // A typed key number loads its key.
    w.Msk1[2]->setText(QStringLiteral("7"));
    EXPECT_EQ(w.Msk1[3]->Text(), "10");
    // Deleting shows two boxes and both answers must be queued before the click; the second box is
    // the message checked below.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    w.Command1_Click(1);
    EXPECT_EQ(box(1), "Tasto pittogramma cancellato");
    // A deleted picture key keeps its row and gets FLAG 2, where a newly saved one has FLAG 1.
    EXPECT_EQ(rows("SELECT FLAG FROM PKEY WHERE KEYNUM = 7"), (Rows{{"2"}}));
    w.Command1_Click(2);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].file, "C:\\RPT\\PICKEY.RPT");
    // The report is narrowed to the department and scale in the fields; the key number, though
    // filled in, plays no part.
    EXPECT_EQ(printed[0].selection, "{PKEY.CODREP} = 3 AND {PKEY.BILANCIA} = 1");
    EXPECT_EQ(printed[0].parameters, QStringList{"STATO; 0;TRUE"});
    EXPECT_EQ(printed[0].title, "TALVERO - Tasti pittogramma");
    EXPECT_EQ(printed[0].destination, 0);
    SaveScreen(w, QStringLiteral("PICKEY_0"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});
}

TEST_F(KeyWindows, PictureKeysOfTheTouchScreen)
{
    // These settings come before the window is built, so that it opens in its touch screen form.
    settings::setup().RX5Image = 1;
    settings::setup().PittoDefaultCategoria = 2;
    // Drive C stands for the shop folder here: the picture copied to this path is found further
    // down as IMG/prosciutto.bmp inside it.
    settings::setup().Immagini_Destinazione = QStringLiteral("C:\\IMG\\");
    QDir(shop.path()).mkpath(QStringLiteral("IMG"));
    QDir(shop.path()).mkpath(QStringLiteral("SRC"));
    const QString chosen = shop.file(QStringLiteral("SRC/prosciutto.bmp"));
    // A real bitmap in a folder of its own, so that finding it in IMG later proves that it was
    // copied.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    picture.save(chosen, "BMP");
    // Takes the place of the file dialog and hands back the bitmap at once; the double click on
    // the image calls it.
    keys::SetPictureChooser([chosen](QWidget*, const QString&) { return chosen; });
    keys::PICKEY w;
    w.show();
    EXPECT_FALSE(w.Command1[6]->isVisible());
    w.Msk1[0]->setText(QStringLiteral("3"));
    w.Msk1[1]->setText(QStringLiteral("1"));
    w.Msk1[2]->setText(QStringLiteral("7"));
    w.Msk1[3]->setText(QStringLiteral("10"));
    w.Msk1[5]->setText(QStringLiteral("Crudo"));
    w.Option1[1]->setChecked(true);
    emit w.Image1->DblClick();
    w.Command1_Click(0);
    // The category 2 comes from the settings, IMGNAME is the file name without its folder, and
    // DISABLED is 1 from the second option. No shelf was typed, and SHELF_NO reads 7 like the key
    // number.
    EXPECT_EQ(rows("SELECT CATEG, KEYNUM, IMGNAME, DISABLED, SHORTTEXT, SHELF_NO, PFLAG FROM PKEY"),
              (Rows{{"2", "7", "prosciutto.bmp", "1", "Crudo", "7", "1"}}));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("IMG/prosciutto.bmp"))));
    // Clicking the row fills the fields again from the stored key, which is how the short text
    // comes back.
    emit w.ListView1->ItemClick(w.ListView1->item(0));
    EXPECT_EQ(w.ListView1->item(0)->text(3), "Disab.");
    EXPECT_EQ(w.Msk1[5]->Text(), "Crudo");
    SaveScreen(w, QStringLiteral("PICKEY_1"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});
}

TEST_F(KeyWindows, FixedKeysAndTheirCopy)
{
    keys::FKEY w;
    w.show();
    w.Msk1[0]->setText(QStringLiteral("3"));
    w.Msk1[1]->setText(QStringLiteral("1"));
    w.Msk1[2]->setText(QStringLiteral("7"));
    w.Msk1[3]->setText(QStringLiteral("3"));
    w.Msk1[4]->setText(QStringLiteral("10"));
    // The answer is queued before the click because the box opens while the click is still being
    // handled.
    ui->answer(ui::mb::OK);
    w.Command1_Click(0);
    EXPECT_EQ(box(0), "Informazioni inserite");
    // The second department and article were left empty and are stored as 0.
    EXPECT_EQ(rows("SELECT COD, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2"), (Rows{{"7", "3", "10", "0", "0"}}));
    ASSERT_EQ(w.ListView1->itemCount(), 1);
    EXPECT_EQ(w.ListView1->item(0)->text(2), "PROSCIUTTO");
    // Emptied first so that typing 7 is a change of text, even if the field still holds 7 from the
    // save; the change is what loads the key.
    w.Msk1[2]->setText(QString());
    w.Msk1[2]->setText(QStringLiteral("7"));
    EXPECT_EQ(w.Msk1[4]->Text(), "10");
    w.Command1_Click(2);
    ASSERT_EQ(printed.size(), 1u);
    // Unlike the picture key report, this one is not limited to the department and scale in the
    // fields.
    EXPECT_EQ(printed[0].selection, "");
    EXPECT_EQ(printed[0].title, "TALVERO - Tasti fissi");
    SaveScreen(w, QStringLiteral("FKEY"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});

    // Built on the stack after `w`, so it is destroyed before the window it is given. The
    // department is handed over and not typed, and its name is already shown.
    keys::KeyCopyWindow copy(keys::KeyLayout::Fixed, w.Msk1[0]->Text(), &w);
    copy.show();
    EXPECT_EQ(copy.Label2[1]->text(), "SALUMI");
    // Copying stays disabled while the scales are missing and is possible once source and target
    // are both entered.
    EXPECT_FALSE(copy.Command1[0]->isEnabled());
    copy.Msk1[0]->setText(QStringLiteral("1"));
    copy.Msk1[1]->setText(QStringLiteral("2"));
    EXPECT_TRUE(copy.Command1[0]->isEnabled());
    EXPECT_EQ(copy.Label2[3]->text(), "CASSA");
    ui->answer(ui::mb::OK);
    copy.Command1_Click(0);
    EXPECT_EQ(box(1), "Copia terminata");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM FISSI2 WHERE CODBILANCIA = 2"), (Rows{{"1"}}));
    SaveScreen(copy, QStringLiteral("CPFIX"));
    EXPECT_EQ(ControlsOutOfSight(copy), QStringList{});
    // Source and target are both scale 1 and PKEY has no rows, so this copy ends in the error box.
    keys::KeyCopyWindow pictures(keys::KeyLayout::Picture, QStringLiteral("3"), &w);
    pictures.show();
    pictures.Msk1[0]->setText(QStringLiteral("1"));
    pictures.Msk1[1]->setText(QStringLiteral("1"));
    ui->answer(ui::mb::OK);
    pictures.Command1_Click(0);
    EXPECT_EQ(box(2), "E' accaduto un'errore durante la copia delle bilance");
    SaveScreen(pictures, QStringLiteral("CPKEY"));
}

// Another station holds the database as the fixed keys of a scale are listed: the window says the
// archive is in use, never shows the scale as having no keys; once free the same keys list them.
TEST_F(KeyWindows, FixedKeysListedUnderAHeldDatabaseAreToldAsBusy)
{
    // Written straight to the table, so that an empty list below can come from the held database
    // and not from missing data.
    exec(QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2) "
                        "VALUES (3, 1, 7, 3, 10, 0, 0)"));
    HeldDatabase other(db(), shop.databaseFile());
    keys::FKEY w;
    TypedRoad road;
    // The text belongs to the script: this box, with these words, is the one the road expects to
    // answer.
    road.answer(ui::mb::OK, QStringLiteral("Archivio in uso da un'altra postazione, riprovare"));
    road.exec(w, [&](QWidget&) {
        Type(*w.Msk1[0], QStringLiteral("3"));
        Tab();
        Type(*w.Msk1[1], QStringLiteral("1"));
        // Armed before the Tab, since leaving the scale field is what starts the query. The text
        // must match part of the statement that lists the keys.
        other.holdDuring("FROM FISSI2 WHERE CODREPARTO");
        Tab();
        // Guards the test itself: if the statement were reworded the hold would never take place,
        // and this check would fail instead of the test passing for nothing.
        EXPECT_TRUE(other.wasHeld());
        EXPECT_EQ(w.ListView1->itemCount(), 0);
        // Entering the same scale again repeats the query, now with the database free.
        Retype(*w.Msk1[1], QStringLiteral("1"));
        Tab();
        EXPECT_EQ(w.ListView1->itemCount(), 1);
        Click(*w.Command1[4]);
    });
    EXPECT_FALSE(road.pending());
    // One box in all, so the second listing must raise none.
    EXPECT_EQ(road.boxes.size(), 1) << road.boxes.join(u'\n').toStdString();
}

// Keys read back from the scales (FLAG Null) are live keys: the list shows them and the copy
// window copies them to the other scale, where the read-back key no source key replaces goes as
// deleted.
TEST_F(KeyWindows, ReadBackKeysAreListedAndCopied)
{
    // Key 7 of scale 1 was read back, key 8 is deleted, and key 9 sits on the target scale. Null
    // matters here: in SQL a comparison such as FLAG <> 2 is not true for Null and would drop keys
    // 7 and 9 without a word.
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG) VALUES "
                        "(3, 1, 7, 3, 10, NULL, 0), (3, 1, 8, 3, 20, 2, 0), (3, 2, 9, 3, 20, NULL, 0)"));
    keys::PICKEY w;
    TypedRoad road;
    // Registered beforehand because the copy window opens during the click on Command1[6] further
    // down. The handler fills in both scales, copies and then closes the window with Command1[1].
    road.onWindow([](QWidget& copy) {
        auto& c = static_cast<keys::KeyCopyWindow&>(copy);
        Type(*c.Msk1[0], QStringLiteral("1"));
        Tab();
        Type(*c.Msk1[1], QStringLiteral("2"));
        Tab();
        Click(*c.Command1[0]);
        Click(*c.Command1[1]);
    });
    road.answer(ui::mb::OK, QStringLiteral("Copia terminata"));
    road.exec(w, [&](QWidget&) {
        Type(*w.Msk1[0], QStringLiteral("3"));
        Tab();
        // Retyped and not just typed, because entering the department has already put 0 in this
        // field.
        Retype(*w.Msk1[1], QStringLiteral("1"));
        Tab();
        EXPECT_EQ(w.ListView1->itemCount(), 1);
        // EXPECT_EQ goes on after a failure, so the first item is read only when there is one.
        if (w.ListView1->itemCount() > 0) {
            EXPECT_EQ(w.ListView1->item(0)->text(0), "7");
        }
        Click(*w.Command1[6]);
        Click(*w.Command1[4]);
    });
    // Key 7 arrives with FLAG 1, as a new key would. Key 9 has no source key and turns to FLAG 2,
    // and the deleted key 8 is not copied at all.
    EXPECT_EQ(rows("SELECT KEYNUM, KEYPLU, FLAG FROM PKEY WHERE BILANCIA = 2 ORDER BY KEYNUM"),
              (Rows{{"7", "10", "1"}, {"9", "20", "2"}}));
}

TEST_F(KeyWindows, ImageEditorMarksItsKey)
{
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, "
                        "SHORTTEXT, SHELF_NO, PFLAG) VALUES (3, 1, 7, 3, 10, 0, 2, '', 0, 'Crudo', 4, 0)"));
    // The editor takes its key from this global list, in the order department, scale, key number
    // and article, so it is set before the window is built.
    keys::PictKeyArgs = QStringList{"3", "1", "7", "10"};
    keys::RX5Img w;
    w.show();
    EXPECT_EQ(w.Msk1[1]->Text(), "Crudo");
    EXPECT_EQ(w.Msk1[2]->Text(), "4");
    ui->answer(ui::mb::OK);
    w.Command1_Click(0);
    EXPECT_EQ(box(0), "Tasto inserito");
    // Storing sets PFLAG to 1 and deleting sets it to 2, the same values that FLAG takes for the
    // key itself. The row stays in both cases.
    EXPECT_EQ(rows("SELECT PFLAG FROM PKEY"), (Rows{{"1"}}));
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    w.Command1_Click(1);
    EXPECT_EQ(rows("SELECT PFLAG FROM PKEY"), (Rows{{"2"}}));
    SaveScreen(w, QStringLiteral("RX5Img"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});
    // A key without a row is not reported as stored.
    keys::PictKeyArgs = QStringList{"3", "1", "9", "10"};
    keys::RX5Img other;
    ui->answer(ui::mb::OK);
    other.Command1_Click(0);
    // Box 3, since storing showed one box and deleting two before it.
    EXPECT_EQ(box(3), "E'accaduto un'errore durante l'inserimento dell'immagine");
    // Too few arguments: the message, and no window.
    keys::PictKeyArgs = QStringList{"3"};
    // The message is a box too and needs its answer although no window opens.
    ui->answer(ui::mb::OK);
    keys::ShowRX5Img(nullptr);
    EXPECT_EQ(box(4), "Linea comandi errata");
}

// One click on the save button writes the key to RKEYDEF and the keyboard with its options to
// RKEY.
TEST_F(KeyWindows, OperatorKeyboardSavesTheKeyAndItsKeyboard)
{
    keys::KEYOPER w;
    w.show();
    w.Msk1[0]->setText(QStringLiteral("3"));
    w.Msk1[1]->setText(QStringLiteral("1"));
    w.Msk1[2]->setText(QStringLiteral("2"));
    // The first and the last check box are the two ends of the option word, which gives the "8001"
    // checked below.
    w.Check1[0]->setChecked(true);
    w.Check1[15]->setChecked(true);
    // Key number 1 with type 2. The type enables the second frame, whose field takes the
    // department: 2048 + 3 gives the text 2051.
    w.Msk1[3]->setText(QStringLiteral("1"));
    w.Msk1[4]->setText(QStringLiteral("2"));
    EXPECT_TRUE(w.Frame3[1]->isEnabled());
    w.Msk1[9]->setText(QStringLiteral("3"));
    ui->answer(ui::mb::OK);
    w.Command2_Click(0);
    EXPECT_EQ(box(0), "Tasto inserito");
    EXPECT_EQ(rows("SELECT KEYTXT, KEYTXTS FROM RKEYDEF"), (Rows{{"2051", "0000"}}));
    EXPECT_EQ(rows("SELECT KEYBOARD, NUMOPE, FKEY FROM RKEY"), (Rows{{"2", "2", "8001"}}));
    // An empty model is refused before any row is written.
    w.Msk1[2]->setText(QString());
    ui->answer(ui::mb::OK);
    w.Command2_Click(0);
    EXPECT_EQ(box(1), "Indicare la tastiera");
    // Still the model of the first save: the refused click left the row alone.
    EXPECT_EQ(rows("SELECT KEYBOARD FROM RKEY"), (Rows{{"2"}}));
    SaveScreen(w, QStringLiteral("KEYOPER"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});
}

TEST_F(KeyWindows, KeyboardLayoutPerDepartmentAndScale)
{
    keys::CONFOPR w;
    w.show();
    // Nothing can be assigned to a key until department and scale are both known.
    EXPECT_FALSE(w.Frame2->isEnabled());
    w.Msk1[0]->setText(QStringLiteral("3"));
    w.Msk1[1]->setText(QStringLiteral("1"));
    EXPECT_TRUE(w.Frame2->isEnabled());
    w.Option1[3]->setChecked(true);
    w.Command3_Click(0);
    // Clicked a second time on purpose: the layout already has its row, which must be updated and
    // not doubled.
    w.Command3_Click(0);
    EXPECT_EQ(rows("SELECT TASTIERA FROM FISSI1"), (Rows{{"3 - T100"}}));
    w.Msk1[2]->setText(QStringLiteral("7"));
    // Kind 3 is the PLU key, stored as 600H with the department and article entered next.
    w.selectKind(3);
    w.Msk1[3]->setText(QStringLiteral("3"));
    w.Msk1[4]->setText(QStringLiteral("10"));
    w.Command3_Click(5);
    EXPECT_EQ(rows("SELECT TIPOFUNZIONE, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2"),
              (Rows{{"600H", "3", "10", "0", "0"}}));
    // Emptied and typed again so that the text changes and the stored key is loaded, with its kind
    // and article name.
    w.Msk1[2]->setText(QString());
    w.Msk1[2]->setText(QStringLiteral("7"));
    EXPECT_TRUE(w.Option2[3]->isChecked());
    EXPECT_EQ(w.Label2[3]->text(), "PROSCIUTTO");
    SaveScreen(w, QStringLiteral("CONFOPR"));
    EXPECT_EQ(ControlsOutOfSight(w), QStringList{});
}

// A key window and its "&Trasmetti".
struct KeySendCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QPushButton*(QDialog&)> trasmetti;
};

// "&Trasmetti" of the key windows on the simulated scale network.
class KeyWindowSend : public KeyWindows, public ::testing::WithParamInterface<KeySendCase> {
protected:
    // Stores one fixed key and one picture key, so whichever window is tested finds something to
    // send for department 3 and scale 1.
    KeyWindowSend()
    {
        exec(QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2) "
                            "VALUES (3, 1, 7, 3, 10, 0, 0)"));
        exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG) "
                            "VALUES (3, 1, 7, 3, 10, 1, 0)"));
    }
    DepartmentNetwork network{shop};
};

// One wait window while the keys go out, none left standing behind the failure box.
TEST_P(KeyWindowSend, OneWaitNoticeWhileSendingAndNoneBehindTheFailureBox)
{
    WaitNoticeWatch watch;
    // Starts at -1, a count that cannot occur, so the final check for 0 also fails if the failure
    // box never opened.
    int atTheBox = -1;
    TypedRoad road;
    const std::unique_ptr<QDialog> window = GetParam().open();
    // Queues the reactions first and clicks last, as both windows appear during the click. For a
    // failing send the notices are counted while the box is still open, and the log window that
    // follows is closed in either case.
    const auto send = [&](bool fails) {
        if (fails)
            road.answer(ui::mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"),
                        [&](QWidget&) { atTheBox = WaitNoticesShown(); });
        road.onWindow([](QWidget& log) { Click(*dynamic_cast<transfer::ViewLog&>(log).Command1); });
        Click(*GetParam().trasmetti(*window));
    };
    road.exec(*window, [&](QWidget&) {
        send(false);
        EXPECT_EQ(WaitNoticesShown(), 0);
        // Marks the picture key for sending again, so that the second send has work whatever the
        // first did to the flag.
        exec(QStringLiteral("UPDATE PKEY SET FLAG = 1"));
        // Makes the simulated scales answer with an error, which leads to the failure box.
        network.ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=1")});
        send(true);
        // Ends the window's event loop; without it `exec` would not return.
        window->reject();
    });
    EXPECT_EQ(watch.whileSending, 1);
    EXPECT_EQ(atTheBox, 0);
    EXPECT_EQ(WaitNoticesShown(), 0);
}

// The cast is sound because both functions of a case are made for the same Window type. Both
// windows keep their send button at Command1[5].
template <typename Window>
KeySendCase SendOf(const char* name)
{
    return {name, [] { return std::unique_ptr<QDialog>(new Window); },
            [](QDialog& w) { return static_cast<Window&>(w).Command1[5]; }};
}

// The generator puts the window name in the test name, so a failure tells which window it came
// from.
INSTANTIATE_TEST_SUITE_P(, KeyWindowSend, ::testing::Values(SendOf<keys::FKEY>("FKEY"), SendOf<keys::PICKEY>("PICKEY")),
                         [](const ::testing::TestParamInfo<KeySendCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
