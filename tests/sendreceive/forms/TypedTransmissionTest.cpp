// The send-all and receive-all windows driven as a user does, on the demo shop against its two
// simulated scale networks: lines ticked from the keyboard, "&Accetta" clicked, the transfer log
// closed with its button.
#include "DemoTransmissions.h"

#include "commands/Commands.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/forms/WINMAIN.h"
#include "platform/basic/Conversions.h"
#include "sendreceive/forms/SENDALL.h"
#include "state/RunMode.h"
#include "support/ShopDatabase.h"
#include "transfer/TransferBatch.h"
#include "transfer/forms/ViewLog.h"
#include "transfer/forms/WaitForms.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class TypedTransmission : public ::testing::Test {
protected:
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
        Click(*w.Command2[0]);
        ++accepted;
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
};

TEST_F(TypedTransmission, SendAllWorksTwiceInARowAndShowsItsFourButtons)
{
    db::DbConnection().execute(QStringLiteral("UPDATE TARA SET FLAG = 1"));
    TypedRoad road;
    window.show();
    sendreceive::SENDALL w(&window);
    road.exec(w, [&](QWidget&) {
        SaveScreen(w, QStringLiteral("SENDALL_typed"));
        for (QPushButton* button : w.Command2)
            EXPECT_LE(button->geometry().right(), w.width()) << qPrintable(button->text());
        tickTyped(w, QStringLiteral("00215"));
        accept(w, road);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE FLAG <> 0")), 0);
        // The selection hides itself while it sends: the wait window stands over the main window.
        EXPECT_EQ(waitOwner, &window);
        // The second use: the window is still there and sends again.
        db::DbConnection().execute(QStringLiteral("UPDATE TARA SET FLAG = 1"));
        ASSERT_TRUE(w.isVisible());
        accept(w, road);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE FLAG <> 0")), 0);
        Click(*w.Command2[1]);
    });
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TypedTransmission, ReceiveAllOfTheArticlesKeepsPricesAndVatAndAddsNoDepartmentZero)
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
    sendreceive::RECEIVEALL receive(&window);
    road.exec(receive, [&](QWidget&) {
        tickTyped(receive, QStringLiteral("00207"));
        accept(receive, road);
        Click(*receive.Command2[1]);
    });
    EXPECT_EQ(scalar(prices), priced);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 0 OR CODPLU = 0")), 0);
    EXPECT_FALSE(road.pending());
}

}  // namespace
}  // namespace talvero::test
