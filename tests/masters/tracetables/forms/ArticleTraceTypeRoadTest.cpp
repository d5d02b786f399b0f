// The traceability type of an article (PLUCOLREP), driven as a user drives it: the type found at
// opening, saves that move the article from one type to another, and its send.
#include "answers/InterpretRCmd.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/tracetables/forms/PLUCOLREP.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using masters::tracetables::PLUCOLREP;

// Checks how the type window chooses between two tables and moves an article from one to the
// other. Option 1 stands for a short code in SHCODE, option 2 for direct texts in PLUTRC and
// option 0 for neither. A save writes the chosen table's row with FLAG 1 and marks the other with
// 2, and a send brings the waiting rows to 0. The constructor stores article 42 with its group,
// two text rows and short code 102. Rows that decide the type must be stored before open(), which
// reads them at once.
class ArticleTraceTypeRoad : public ShopDatabaseTest {
protected:
    ArticleTraceTypeRoad()
    {
        UseUpgradedSchema(shop);
        for (const char* table : {"TXTDIR", "SHCODEREP", "SHCODE", "PLUTRC", "PLU"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // CODGM 6 is the value a saved short code must copy into GMERCE.
        db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM) VALUES (1, 42, 'BISTECCA', 6)"));
        // Row 0 is the heading of the column. The gap between rows 1 and 4 makes a row's place in
        // the list differ from its number.
        db().execute(QStringLiteral("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES "
                                    "(1, 0, 0, 'Origine', 0), (1, 1, 0, 'ITALIA', 0), (1, 4, 0, 'FRANCIA', 0)"));
        db().execute(QStringLiteral("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (1, 102, 'MANZO', 0)"));
    }
    static std::unique_ptr<PLUCOLREP> open(const char* article = "42")
    {
        return std::make_unique<PLUCOLREP>(masters::articles::ArticleContext{
            QStringLiteral("1"), QString::fromLatin1(article), QStringLiteral("MACELLERIA"), QStringLiteral("BISTECCA")});
    }
    static int type(const PLUCOLREP& w)
    {
        // Gives the index of the checked option, or -1 when none is checked, so a window left
        // without a type fails the comparison.
        for (int i = 0; i < 3; ++i)
            if (w.Option1[i]->isChecked())
                return i;
        return -1;
    }
    QStringList cells(const QString& sql) { return JoinedRows(db().handle(), sql); }
};

// Opens the window over three states of the tables: a short code alone, both kinds of row live,
// and both marked as deletions.
TEST_F(ArticleTraceTypeRoad, TheTypeFoundAtOpening)
{
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 42, 102, 0)"));
    const auto byShortCode = open();
    EXPECT_EQ(type(*byShortCode), 1);  // the class the article window stored reads as a short code
    EXPECT_EQ(byShortCode->Msk1[0]->Text(), QStringLiteral("102"));
    // The description is not in SHCODE; it is looked up in SHCODEREP by code 102.
    EXPECT_EQ(byShortCode->Label2_10->text(), QStringLiteral("MANZO"));
    EXPECT_FALSE(byShortCode->Frame1->isEnabled());
    SaveScreen(*byShortCode, QStringLiteral("PLUCOLREP-shortcode"));

    // Both tables now hold a live row, and the direct texts win. FLAG 1 counts as live just like
    // 0.
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '04000000000000000000', 1)"));
    const auto both = open();
    EXPECT_EQ(type(*both), 2);
    EXPECT_EQ(both->columns->Msk1[2]->Text(), QStringLiteral("04"));
    EXPECT_EQ(both->columns->Label2[0]->text(), QStringLiteral("FRANCIA"));
    EXPECT_FALSE(both->Msk1[0]->isEnabled());
    // The short code 102 is still live in SHCODE, yet its field stays empty while the other type
    // is chosen.
    EXPECT_EQ(both->Msk1[0]->Text(), QString());
    SaveScreen(*both, QStringLiteral("PLUCOLREP-directtexts"));

    // Once both rows carry FLAG 2 neither counts, and the window opens on option 0.
    db().execute(QStringLiteral("UPDATE PLUTRC SET FLAG = 2"));
    db().execute(QStringLiteral("UPDATE SHCODE SET FLAG = 2"));
    EXPECT_EQ(type(*open()), 0);
}

// Starts from direct texts and saves three times: to a short code, back to direct texts, then to
// no type.
TEST_F(ArticleTraceTypeRoad, SavesMoveTheArticleBetweenTypes)
{
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '01000000000000000000', 0)"));
    const auto w = open();
    TypedRoad road;
    // Each of the three saves shows its own confirmation, so three answers are queued.
    for (int i = 0; i < 3; ++i)
        road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        Click(*w->Option1[1]);
        Click(*w->Command1[0]);  // an empty short code stores 0
        EXPECT_EQ(cells(QStringLiteral("SELECT SHCODE, GMERCE, FLAG FROM SHCODE")), QStringList{"0|6|1"});
        // The same save that stored the short code marked the PLUTRC row for deletion; it stays in
        // the table so the deletion can still be sent.
        EXPECT_EQ(cells(QStringLiteral("SELECT FLAG FROM PLUTRC")), QStringList{"2"});
        Click(*w->Option1[2]);
        Type(*w->columns->Msk1[2], QString());  // the field takes the focus
        ClickRow(*w->columns->ListView1, 1);  // "FRANCIA", row 4
        // List item 1 yields 4, the row's own number and not its position.
        EXPECT_EQ(w->columns->Msk1[2]->Text(), QStringLiteral("4"));
        Click(*w->Command1[0]);
        // The row marked 2 gives way to one with FLAG 1, so going back to a type leaves no second
        // row for the article.
        EXPECT_EQ(cells(QStringLiteral("SELECT TRCDIR, FLAG FROM PLUTRC")), QStringList{"04000000000000000000|1"});
        EXPECT_EQ(cells(QStringLiteral("SELECT FLAG FROM SHCODE")), QStringList{"2"});
        Click(*w->Option1[0]);
        Click(*w->Command1[0]);
        Click(*w->Command1[4]);
    });
    // Option 0 writes no row of its own. It marks the live PLUTRC row, and the SHCODE row keeps
    // the 2 it got from the save before.
    EXPECT_EQ(cells(QStringLiteral("SELECT FLAG FROM PLUTRC UNION ALL SELECT FLAG FROM SHCODE")),
              (QStringList{"2", "2"}));
}

// Article 77 is not in PLU, so its save finds no group to copy and stores GMERCE 0 instead of
// failing.
TEST_F(ArticleTraceTypeRoad, AnArticleNotStoredGetsGroupZeroAndFailuresAreTold)
{
    const auto w = open("77");
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("salvataggio"));
    road.exec(*w, [&](QWidget&) {
        Click(*w->Option1[1]);
        Type(*w->Msk1[0], QStringLiteral("102"));
        Click(*w->Command1[0]);
        // Created only after the first save. It blocks updates and not inserts, because marking a
        // row as deleted is an update.
        RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON SHCODE BEGIN SELECT "
                                                       "RAISE(ABORT, 'rifiutato'); END"));
        Click(*w->Option1[0]);  // the deletions refused: told as a failed save
        Click(*w->Command1[0]);
        Click(*w->Command1[4]);
    });
    EXPECT_EQ(road.boxes.value(1), QStringLiteral("Errore|E' accaduto un'errore durante il salvataggio delle informazioni"));
    // The refused update leaves the row at FLAG 1, so the short code is still waiting to be sent.
    EXPECT_EQ(cells(QStringLiteral("SELECT CODPLU, SHCODE, GMERCE, FLAG FROM SHCODE")), QStringList{"77|102|0|1"});
}

// One click sends the waiting rows of both tables, also those of articles other than the one on
// screen.
TEST_F(ArticleTraceTypeRoad, TransmitSendsShortCodesAndColumnsInOneBatch)
{
    // The work folder has to exist, and the setup has to point to it, before the send runs.
    QDir().mkpath(shop.file(QStringLiteral("LAVORO")));
    settings::setup().CartellaLavoro = shop.file(QStringLiteral("LAVORO"));
    LotNetworks networks(shop);
    // The interpreter is shared by the whole process, so it is installed for this send and cleared
    // again below.
    transfer::SetAnswerInterpreter({[](const QString& path) { return answers::InterpretRCmd(path); }, {}});
    // This short code belongs to article 43 while the window shows 42, so the send cannot be
    // limited to the open article.
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 43, 5, 1)"));
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '01000000000000000000', 1)"));
    const auto w = open();
    TypedRoad road;
    road.exec(*w, [&](QWidget&) {
        Click(*w->Command1[5]);
        Click(*w->Command1[4]);
    });
    transfer::SetAnswerInterpreter({});
    // After the space come the article as 000042 and then the twenty digits of TRCDIR, starting
    // with 01.
    EXPECT_EQ(LotNetworks::held(networks.ethernet, 269, LotNetworks::Shown::Body),
              QStringList{"0001 00004201000000000000000000"});
    EXPECT_EQ(LotNetworks::held(networks.ethernet, 288, LotNetworks::Shown::Key).size(), 1);
    // Both rows go from 1 to 0, which records that they have been sent.
    EXPECT_EQ(cells(QStringLiteral("SELECT FLAG FROM PLUTRC UNION ALL SELECT FLAG FROM SHCODE")),
              (QStringList{"0", "0"}));
}

}  // namespace
}  // namespace talvero::test
