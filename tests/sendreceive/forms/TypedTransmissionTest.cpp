// The send-all and receive-all windows driven as a user does, on the demo shop against its two
// simulated scale networks: lines ticked from the keyboard, "&Accetta" clicked, the transfer log
// closed with its button.
#include "DemoTransmissions.h"

#include "commands/Commands.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "platform/basic/Conversions.h"
#include "rooms/MenuTable.h"
#include "sendreceive/forms/SENDALL.h"
#include "state/RunMode.h"
#include "support/HeldDatabase.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "transfer/TransferBatch.h"
#include "transfer/forms/ViewLog.h"
#include "transfer/forms/WaitForms.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace talvero::test {
namespace {

class TypedTransmission : public ::testing::Test {
protected:
    TypedTransmission()
    {
        app::InstallMenuRooms(window);
        rooms::SetServiceMode(true);
    }
    ~TypedTransmission() override { rooms::ClearMenuHandlers(); }

    long scalar(const QString& sql) { return basic::CLng(shop.scalar(sql)); }

    // Ticks the line that starts with `prefix`: typed to find it, Space to tick it.
    static void tickTyped(sendreceive::SelectionWindow& w, const QString& prefix)
    {
        Type(*w.List1, prefix);
        QTest::keyClick(w.List1, Qt::Key_Space);
        ASSERT_TRUE(w.List1->currentItem()->text().startsWith(prefix));
        ASSERT_EQ(w.List1->currentItem()->checkState(), Qt::Checked);
    }
    // "&Accetta": the wait window stands over the selection while the batch runs; the transfer log
    // comes after it has gone.
    void accept(sendreceive::SelectionWindow& w, TypedRoad& road)
    {
        road.onWindow([&](QWidget& log) {
            auto* view = dynamic_cast<transfer::ViewLog*>(&log);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(waitFormsShown(), 0);
            Click(*view->Command1);
        });
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* owner = waitFormOwner())
                waitOwner = owner;
        });
        watch.start();
        if (accepted == 0)
            firstTicks = w.selection().ticked;
        Click(*w.Command2[0]);
        ++accepted;
    }
    // The menu item opens its selection without a loop of its own: the road's step ticks `line`
    // and drives the first run (after `look`); the test goes on once that click has returned to
    // the event loop.
    QPointer<sendreceive::SelectionWindow> firstRun(TypedRoad& road, const char* item, const char* name,
                                                    const QString& line,
                                                    const std::function<void(sendreceive::SelectionWindow&)>& look = {})
    {
        window.show();
        QPointer<sendreceive::SelectionWindow> w;
        road.onWindow([&](QWidget& shown) {
            w = dynamic_cast<sendreceive::SelectionWindow*>(&shown);
            ASSERT_FALSE(w.isNull());
            EXPECT_EQ(w->objectName(), QLatin1String(name));
            if (look)
                look(*w);
            tickTyped(*w, line);
            accept(*w, road);
        });
        EXPECT_TRUE(rooms::RunMenuItem(QString::fromLatin1(item)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return accepted == 1; }, 120000));
        return w;
    }
    // Back in the event loop after the first "&Accetta": the window is there with the same ticks.
    bool stillOpenWithItsTicks(const QPointer<sendreceive::SelectionWindow>& w) const
    {
        if (w.isNull()) {
            ADD_FAILURE() << "the window is gone after its first run";
            return false;
        }
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->selection().ticked, firstTicks);
        return true;
    }
    // "&Esci": the window goes.
    static void closeWithExit(QPointer<sendreceive::SelectionWindow>& w)
    {
        Click(*w->Command2[1]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
    static int waitFormsShown()
    {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += qobject_cast<transfer::WAITFORM*>(top) && top->isVisible() ? 1 : 0;
        return n;
    }
    static QWidget* waitFormOwner()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<transfer::WAITFORM*>(top) && top->isVisible())
                return top->parentWidget();
        return nullptr;
    }

    ShopDatabase shop;
    mainwin::WINMAIN window;
    DemoTransmissions demo{shop.path()};
    QWidget* waitOwner = nullptr;
    int accepted = 0;
    std::vector<bool> firstTicks;  // the ticks of the first "&Accetta"
};

TEST_F(TypedTransmission, SendAllFromTheMenuSendsTwiceWithTheSameTicksAndShowsItsFourButtons)
{
    db::DbConnection().execute(QStringLiteral("UPDATE TARA SET FLAG = 1"));
    TypedRoad road;
    QPointer<sendreceive::SelectionWindow> w =
        firstRun(road, "mnuTrsInv", "SENDALL", QStringLiteral("00215"), [](sendreceive::SelectionWindow& shown) {
            SaveScreen(shown, QStringLiteral("SENDALL_typed"));
            for (QPushButton* button : shown.Command2)
                EXPECT_LE(button->geometry().right(), shown.width()) << qPrintable(button->text());
        });
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE FLAG <> 0")), 0);
    // The selection hides itself while it sends: the wait window stands over the main window.
    EXPECT_EQ(waitOwner, &window);
    ASSERT_TRUE(stillOpenWithItsTicks(w));
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    db::DbConnection().execute(QStringLiteral("UPDATE TARA SET FLAG = 1"));
    accept(*w, road);
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE FLAG <> 0")), 0);
    closeWithExit(w);
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TypedTransmission, ReceiveAllFromTheMenuReceivesTheArticlesTwiceAndStaysModal)
{
    // The scales hold what an unattended send gave them.
    mainwin::Unattended = true;
    {
        transfer::TransferBatch batch;
        ASSERT_TRUE(commands::Command207(batch));
        ASSERT_TRUE(batch.run(207));
    }
    mainwin::Unattended = false;
    TypedRoad road;
    const QString prices = QStringLiteral("SELECT COUNT(*) FROM PLU WHERE PREZZO1E > 0 AND CODIVA1 <> ''");
    const long priced = scalar(prices);
    ASSERT_GT(priced, 0);
    QPointer<sendreceive::SelectionWindow> w = firstRun(road, "mnuTrsRic", "RECEIVEALL", QStringLiteral("00207"));
    EXPECT_EQ(scalar(prices), priced);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 0 OR CODPLU = 0")), 0);
    ASSERT_TRUE(stillOpenWithItsTicks(w));
    EXPECT_EQ(QApplication::activeModalWidget(), w.data());
    // The second run brings back the articles the scales hold.
    db::DbConnection().execute(QStringLiteral("DELETE FROM PLU"));
    accept(*w, road);
    EXPECT_EQ(accepted, 2);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP > 0 AND CODPLU > 0")), 0);
    closeWithExit(w);
    EXPECT_FALSE(road.pending());
}

// Another station holding the database past the busy wait: "&Accetta" tells it as busy in the road's own
// boxes (the builder's, the pending statements', the batch's failure and the answer step's), stores
// nothing and clears no mark, and reaches no event guard; the window stays with its ticks, and
// "&Accetta" again, the database free, sends or receives.
TEST_F(TypedTransmission, UnderAHeldDatabaseTellsItAndRunsOnceFree)
{
    const QString kBusy = QStringLiteral("Archivio in uso da un'altra postazione, riprovare");
    const struct {
        const char *item, *name, *line;
        QStringList boxes;  // a part of each box's text, in order
        const char* held;  // a count the held run leaves as it was
        const char* free;  // a count the free run takes above 0
    } cases[] = {
        {"mnuTrsInv", "SENDALL", "00215", {kBusy, kBusy, "Errore durante il colloquio con le bilance", kBusy},
         "SELECT COUNT(*) FROM TARA WHERE FLAG <> 0", "SELECT COUNT(*) = 0 FROM TARA WHERE FLAG <> 0"},
        {"mnuTrsRic", "RECEIVEALL", "00207", {kBusy, "Errore durante il colloquio con le bilance", kBusy},
         "SELECT COUNT(*) FROM PLU", "SELECT COUNT(*) FROM PLU WHERE CODREP > 0 AND CODPLU > 0"},
    };
    // The scales hold the articles for the receive; the tares are marked for the send.
    mainwin::Unattended = true;
    {
        transfer::TransferBatch batch;
        ASSERT_TRUE(commands::Command207(batch));
        ASSERT_TRUE(batch.run(207));
    }
    mainwin::Unattended = false;
    db::DbConnection().execute(QStringLiteral("UPDATE TARA SET FLAG = 1"));
    db::DbConnection().execute(QStringLiteral("DELETE FROM PLU"));
    HeldDatabase other(db::DbConnection(), shop.databaseFile());
    for (const auto& c : cases) {
        accepted = 0;
        const long before = scalar(QString::fromLatin1(c.held));
        other.hold();
        TypedRoad road;
        QPointer<sendreceive::SelectionWindow> w =
            firstRun(road, c.item, c.name, QString::fromLatin1(c.line), [&](sendreceive::SelectionWindow&) {
                for (const QString& box : c.boxes)
                    road.answer(ui::mb::OK, box);
            });
        other.release();
        EXPECT_EQ(road.boxes.size(), c.boxes.size()) << c.name;
        EXPECT_EQ(scalar(QString::fromLatin1(c.held)), before) << c.name;
        ASSERT_TRUE(stillOpenWithItsTicks(w)) << c.name;
        accept(*w, road);
        EXPECT_GT(scalar(QString::fromLatin1(c.free)), 0) << c.name;
        closeWithExit(w);
        EXPECT_FALSE(road.pending()) << c.name;
        EXPECT_EQ(road.boxes.size(), c.boxes.size()) << c.name;
    }
    EXPECT_EQ(TransferLogTexts().filter(QStringLiteral("Errore non gestito")), QStringList{});
}

}  // namespace
}  // namespace talvero::test
