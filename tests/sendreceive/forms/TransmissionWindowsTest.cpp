// The transmission menu from the main window on the demo shop, against its two simulated scale
// networks: the send selection with the article send window, the receive selection, and the
// transfer log after each run.
#include "DemoTransmissions.h"
#include "ScaleMemory.h"

#include "answers/InterpretRCmd.h"
#include "common/forms/FormsTestKit.h"
#include "db/Database.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/articles/forms/PLUREP.h"
#include "common/forms/MaskEdBox.h"
#include "platform/basic/Conversions.h"
#include "platform/files/NativePath.h"
#include "rooms/MenuTable.h"
#include "sendreceive/forms/SENDALL.h"
#include "sendreceive/forms/SENDPLU.h"
#include "settings/DemoShop.h"
#include "settings/LoadSaveSetup.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/forms/ViewLog.h"
#include "transfer/forms/WaitForms.h"
#include "upgrade/UpgradeDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using sendreceive::SENDALL;
using sendreceive::SENDPLU;

// Windows that open modally are answered by handlers queued in `ui.modals`, in the order the
// windows appear. A test therefore queues its answers first and only then runs the menu item.
class TransmissionWindowsTest : public ::testing::Test {
protected:
    TransmissionWindowsTest()
    {
        app::InstallMenuRooms(window);
        rooms::SetServiceMode(true);
    }
    // Runs before the members are destroyed, so the menu handlers are gone while `window` still
    // exists.
    ~TransmissionWindowsTest() override { rooms::ClearMenuHandlers(); }

    long scalar(const QString& sql) { return basic::CLng(shop.scalar(sql)); }
    // Counts the log lines for articles, which start like "ARTICOLI:REPARTO 0001 PLU 000012"; the
    // tests compare this with the number of rows marked in PLU.
    int articleSentences()
    {
        return static_cast<int>(
            TransferLogTexts().filter(QRegularExpression(QStringLiteral("^ARTICOLI:REPARTO \\d{4} PLU \\d{6}"))).size());
    }
    bool lockLeft() { return QFileInfo::exists(files::NativePath(settings::setup().LockFile)); }
    // Makes both simulated networks stop answering by setting a key in their ini files, so it has
    // to be called before the run that should meet the silence.
    void silenceNetworks()
    {
        for (const char* folder : {"RETE104", "RETE106"}) {
            const QString ini = shop.file(QStringLiteral("%1/scalesim.ini").arg(QLatin1String(folder)));
            QStringList lines = ReadTextLines(ini);
            // An earlier value is dropped first, so the key ends up there once, whatever it was.
            lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("NessunaRisposta")); });
            if (!lines.contains(QStringLiteral("[Guasti]")))
                lines << QStringLiteral("[Guasti]");
            // Placed right behind the section header, so that the key belongs to [Guasti] even
            // when other sections follow.
            lines.insert(lines.indexOf(QStringLiteral("[Guasti]")) + 1, QStringLiteral("NessunaRisposta=1"));
            WriteTextLines(ini, lines);
        }
    }
    // The selection window the menu item opens, acted on by `act`; "&Esci" ends it.
    void openFromMenu(const char* item, const std::function<void(sendreceive::SelectionWindow&)>& act)
    {
        EXPECT_TRUE(rooms::RunMenuItem(QString::fromLatin1(item)));
        // RunMenuItem has returned with the window still open, so it is looked up among the
        // visible top-level windows. The QPointer turns null when the window is deleted, which is
        // how the closing is checked below.
        QPointer<sendreceive::SelectionWindow> selection;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<sendreceive::SelectionWindow*>(top); shown && shown->isVisible())
                selection = shown;
        ASSERT_FALSE(selection.isNull()) << item;
        act(*selection);
        // A deferred delete waits for the event loop, which this helper does not run; the pending
        // deletes are delivered by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(selection.isNull()) << "left open: " << item;
    }
    void tick(sendreceive::SelectionWindow& w, const QString& text)
    {
        // The text has to match one line exactly. A failed ASSERT leaves only this helper, and the
        // calling code goes on.
        const auto found = w.List1->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(text);
        w.setTicked(w.List1->row(found[0]), true);
    }
    // The article window's answer, then the transfer log seen after the run.
    void answerSendPlu(int button, const char* screen = nullptr)
    {
        // Button 0 sends and gives SendPluResult 1, button 1 leaves and gives 2. The answer is
        // copied to a member because the tests check it after the window has been dealt with.
        ui.modals.push_back([this, button, screen](QWidget* w) {
            auto* plu = dynamic_cast<SENDPLU*>(w);
            EXPECT_NE(plu, nullptr);
            if (!plu)
                return 0;
            if (screen) {
                plu->show();
                SaveScreen(*plu, QString::fromLatin1(screen));
            }
            plu->Command2_Click(button);
            sendPluAnswer = plu->SendPluResult;
            return 0;
        });
    }
    void expectViewLog(const char* screen = nullptr)
    {
        ui.modals.push_back([this, screen](QWidget* w) {
            auto* log = dynamic_cast<transfer::ViewLog*>(w);
            EXPECT_NE(log, nullptr);
            if (!log)
                return 0;
            logLines = log->List1->count();
            EXPECT_FALSE(log->tree_ViewLOG->isVisible());
            if (screen) {
                log->show();
                SaveScreen(*log, QString::fromLatin1(screen));
            }
            return 0;
        });
    }

    ShopDatabase shop;
    RecordingUi ui;
    mainwin::WINMAIN window;
    // Declared after `shop`, whose path it needs, and therefore destroyed before it.
    DemoTransmissions demo{shop.path()};
    // Stays -1 until a log window has been seen, so a missing log differs from an empty one, which
    // gives 0.
    int logLines = -1;
    int16_t sendPluAnswer = 0;  // what the send window answered
};

TEST_F(TransmissionWindowsTest, SendAllSendsTheChangedArticlesAndShowsTheLog)
{
    const long changed = scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0"));
    // Without marked rows, comparing the sent articles with them would hold even if nothing was
    // sent.
    ASSERT_GT(changed, 0);
    answerSendPlu(0, "SENDPLU");
    expectViewLog("ViewLog");
    openFromMenu("mnuTrsInv", [this](sendreceive::SelectionWindow& w) {
        tick(w, QStringLiteral("00207-PLU (e tabelle accessorie)"));
        w.show();
        SaveScreen(w, QStringLiteral("SENDALL"));
        w.Command2_Click(0);
        // After its run the window stays open without the modal flag.
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isModal());
        w.Command2_Click(1);
    });
    EXPECT_EQ(sendPluAnswer, 1);
    EXPECT_EQ(articleSentences(), changed);
    EXPECT_GT(logLines, 0);
    // No row with a non-zero FLAG may be left, whether its mark was cleared or the row itself
    // removed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")), 0);
    EXPECT_TRUE(QFileInfo::exists(shop.file(QStringLiteral("SCALES.OK"))));
    EXPECT_FALSE(lockLeft());
}

TEST_F(TransmissionWindowsTest, LeavingTheArticleWindowStillSendsTheOtherLines)
{
    const long changed = scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0"));
    answerSendPlu(1);
    expectViewLog();
    openFromMenu("mnuTrsInv", [this](sendreceive::SelectionWindow& w) {
        tick(w, QStringLiteral("00207-PLU (e tabelle accessorie)"));
        // This second line gives the batch something to send once the articles are left out.
        tick(w, QStringLiteral("00206-Reparti"));
        w.Command2_Click(0);
        w.Command2_Click(1);
    });
    EXPECT_EQ(sendPluAnswer, 2);
    EXPECT_EQ(articleSentences(), 0);
    // Articles that were not sent must keep their marks, or a later send of changed rows would
    // miss them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")), changed);
    // The departments went in the same batch.
    EXPECT_TRUE(TransferLogTexts().filter(QStringLiteral("REPARTO")).size() > 0);
    EXPECT_TRUE(QFileInfo::exists(shop.file(QStringLiteral("SCALES.OK"))));
    EXPECT_FALSE(lockLeft());
}

TEST_F(TransmissionWindowsTest, ReceiveAllBringsTheScaleGroupAndDepartmentsBack)
{
    const long departments = scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI"));
    ASSERT_GT(departments, 0);
    // Emptied so that the rows counted after the run can only have come from the scales.
    db::DbConnection().execute(QStringLiteral("DELETE FROM BILREP"));
    expectViewLog("ViewLog_receive");
    openFromMenu("mnuTrsRic", [this](sendreceive::SelectionWindow& w) {
        w.setTicked(0, true);  // "---<BILANCE>---"
        tick(w, QStringLiteral("---<REPARTI>---"));
        w.show();
        SaveScreen(w, QStringLiteral("RECEIVEALL"));
        w.Command2_Click(0);
        w.Command2_Click(1);
    });
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM BILREP")), 0);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI")), 0);
    EXPECT_FALSE(lockLeft());
}

TEST_F(TransmissionWindowsTest, ReceiveWithoutAnswerEmptiesNothing)
{
    silenceNetworks();
    // The rows present before the run must still be there after it: a receive that gets no answer
    // may not clear the tables it was going to fill.
    const long departments = scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI"));
    const long scales = scalar(QStringLiteral("SELECT COUNT(*) FROM BILANCE"));
    ui.modals.push_back([](QWidget*) { return 0; });  // the transfer log
    openFromMenu("mnuTrsRic", [](sendreceive::SelectionWindow& w) {
        w.setTicked(0, true);
        w.setTicked(static_cast<int>(w.selection().texts.indexOf(QStringLiteral("---<REPARTI>---"))), true);
        w.Command2_Click(0);
        w.Command2_Click(1);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM REPARTI")), departments);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILANCE")), scales);
    EXPECT_FALSE(lockLeft());
}

TEST_F(TransmissionWindowsTest, SendAllHeaderClicks)
{
    SENDALL w(&window);
    const int articles = static_cast<int>(w.selection().texts.indexOf(QStringLiteral("---<ARTICOLI>---")));
    // The articles header refuses its tick with a beep, while the departments header below accepts
    // one and ticks its group.
    w.setTicked(articles, true);
    EXPECT_EQ(w.List1->item(articles)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ui.beeps, 1);
    const int departments = static_cast<int>(w.selection().texts.indexOf(QStringLiteral("---<REPARTI>---")));
    w.setTicked(departments, true);
    const auto list = w.selection();
    // Ticked are the header and the six lines after it; for a header at row 10 that is rows 10 to
    // 16. Each other row must be unticked, the refused articles header included.
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.ticked[static_cast<size_t>(i)], i >= departments && i < departments + 7) << i;
}

TEST_F(TransmissionWindowsTest, ThePriceOnlyWindowSendsTheRepricedArticle)
{
    // With all marks cleared, the article repriced below is the only one the send can pick up as
    // changed.
    db::DbConnection().execute(QStringLiteral("UPDATE PLU SET FLAG = 0"));
    const QString department = shop.scalar(QStringLiteral("SELECT MIN(CODREP) FROM PLU")).toString();
    const QString article =
        shop.scalar(QStringLiteral("SELECT MIN(CODPLU) FROM PLU WHERE CODREP = %1").arg(department)).toString();
    answerSendPlu(0);
    expectViewLog();
    // Put in front because the price window opens before the two windows queued above; their
    // handlers then follow in order.
    ui.modals.push_front([&](QWidget* w) {
        auto* prices = dynamic_cast<masters::articles::PLUREP*>(w);
        EXPECT_NE(prices, nullptr);
        if (!prices)
            return 0;
        prices->Msk1[0]->setText(department);
        prices->Msk1[1]->setText(article);
        // The price is typed with a decimal comma, but the scale record holds its digits without
        // one, so 43,21 is looked for as 4321.
        prices->Msk1[2]->setText(QStringLiteral("43,21"));
        prices->Command2_Click(0);
        prices->Command2_Click(1);
        prices->Command2_Click(3);
        return 0;
    });
    EXPECT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuAnaVen")));
    EXPECT_EQ(sendPluAnswer, 1);
    EXPECT_EQ(articleSentences(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")), 0);
    QStringList held;
    // The log shows what was sent; this reads what the simulated scale stored. Key and department
    // are compared as numbers, so leading zeros do not matter.
    for (const scalesim::StoredRecord& r :
         scalesim::ScaleMemory(shop.file(QStringLiteral("RETE104"))).records(207, QStringLiteral("0000"), QStringLiteral("00")))
        if (r.key.toInt() == article.toInt() && r.department.toInt() == department.toInt())
            held << r.body;
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(held[0].contains(QStringLiteral("4321"))) << qPrintable(held[0]);
    EXPECT_FALSE(lockLeft());
}

}  // namespace
}  // namespace talvero::test
