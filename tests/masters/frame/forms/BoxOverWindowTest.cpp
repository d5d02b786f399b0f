// A message box over a window, as a shop sees it: on an X server with a window manager (Xvfb and
// openbox, started here on a free display), the window behind keeps its pixels while the box is up.
// The windows run in a child run of this program on that display; the tests of the child run are
// disabled in the usual offscreen run.
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/frame/forms/MasterWindow.h"
#include "platform/ui/Ui.h"
#include "platform/ui/forms/QtUi.h"
#include "support/HeldDatabase.h"
#include "support/ShopDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace talvero;

namespace {

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QImage screenArea(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The share of the window's pixels, outside the box, that differ from the picture before the box.
double changedOutsideBox(const QImage& before, const QImage& during, const QRect& window, const QRect& box)
{
    long changed = 0, counted = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            if (box.contains(window.topLeft() + QPoint(x, y)))
                continue;
            ++counted;
            const QRgb a = before.pixel(x, y), b = during.pixel(x, y);
            changed += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
        }
    return counted ? double(changed) / double(counted) : 1.0;
}

// The window shown on the screen, then `raise` brings up a box over it: the part of the window that
// the box leaves free is compared with the window's picture before the box.
void expectWindowKeptBehindBox(QWidget& window, const QString& shot, const std::function<void()>& raise)
{
    ui::QtUi dialogs;
    ui::setUi(&dialogs);
    window.show();
    window.activateWindow();
    runEventsFor(1500);
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QImage before = screenArea(area);
    double changed = -1;
    bool seen = false;
    auto* poll = new QTimer;
    QElapsedTimer boxUp;
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!boxUp.isValid()) {
            boxUp.start();
            return;
        }
        if (boxUp.elapsed() < 1500)  // the window manager's frame and the expose of what it covers
            return;
        poll->stop();
        seen = true;
        const QImage during = screenArea(area);
        test::SaveScreenImage(during, shot);
        changed = changedOutsideBox(before, during, area, box->frameGeometry().adjusted(-8, -8, 8, 8));
        box->accept();
    });
    poll->start(50);
    raise();
    delete poll;
    ui::setUi(nullptr);
    window.hide();
    ASSERT_TRUE(seen) << "no box came up";
    EXPECT_LT(changed, 0.05) << "share of the window's pixels changed behind the box: " << changed;
}

class BoxOverWindowOnScreen : public test::ShopDatabaseTest {
protected:
    BoxOverWindowOnScreen()
    {
        test::UseUpgradedSchema(shop);
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'MACELLERIA', 0)"));
    }
};

// The department window behind the box of a main department that stands in no table.
TEST_F(BoxOverWindowOnScreen, DISABLED_TheDepartmentWindowBehindALookupError)
{
    std::unique_ptr<masters::MasterWindow> window(masters::departments::REPARTI::Open()->form);
    expectWindowKeptBehindBox(*window, QStringLiteral("REPARTI-behind-lookup-box"), [&] {
        test::Type(*window->Msk1.at(0), QStringLiteral("9"));
        test::Tab();
        test::Type(*window->Msk1.at(1), QStringLiteral("PANE"));
        test::Type(*window->Msk1.at(2), QStringLiteral("99"));
        test::Tab();
        test::Click(*window->Command2[0]);
    });
}

// The same window behind the box that ends a failed send.
TEST_F(BoxOverWindowOnScreen, DISABLED_TheDepartmentWindowBehindTheSendErrorBox)
{
    std::unique_ptr<masters::MasterWindow> window(masters::departments::REPARTI::Open()->form);
    expectWindowKeptBehindBox(*window, QStringLiteral("REPARTI-behind-send-error-box"), [] {
        ui::MsgBox(QStringLiteral("Errore durante il colloquio con le bilance"), ui::mb::OKOnly | ui::mb::Critical,
                   QStringLiteral("ERRORE"));
    });
}

// The maximised lot window behind the busy box of F1 while another station holds the database.
class BoxOverLotWindowOnScreen : public test::KV40Test {};

TEST_F(BoxOverLotWindowOnScreen, DISABLED_TheMaximisedLotWindowBehindTheBusyBox)
{
    columns(3);
    test::HeldDatabase other{db(), shop.databaseFile()};
    QRect area;
    QImage before;
    double changed = -1;
    road.answer(ui::mb::OK, QStringLiteral("Archivio in uso"), [&](QWidget& box) {
        runEventsFor(1500);  // the window manager's frame and the expose of what it covers
        const QImage during = screenArea(area);
        test::SaveScreenImage(during, QStringLiteral("KV40-behind-busy-box"));
        changed = changedOutsideBox(before, during, area, box.frameGeometry().adjusted(-8, -8, 8, 8));
    });
    drive(QStringLiteral("3"), [&](lotwindow::KV40& w) {
        w.showMaximized();
        runEventsFor(1500);
        area = QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
        before = screenArea(area);
        test::Retype(*w.Msk1, QStringLiteral("7"));
        test::Retype(*w.txtDescrizione, QStringLiteral("BOVINO"));
        other.hold();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);
        other.release();
        test::Click(*w.Command1[4]);
    });
    EXPECT_GE(changed, 0.0) << "no busy box came up";
    EXPECT_LT(changed, 0.05) << "share of the window's pixels changed behind the box: " << changed;
}

// An X server and a window manager of the test's own, on a display no one uses.
class ScreenWithWindowManager {
public:
    ScreenWithWindowManager()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            return;
        // Xvfb picks the free display and writes its number on its standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QDeadlineTimer deadline(15000);
        while (!server_.canReadLine() && !deadline.hasExpired() && server_.state() != QProcess::NotRunning)
            server_.waitForReadyRead(200);
        const QByteArray number = server_.readLine().trimmed();
        if (number.isEmpty())
            return;
        display_ = QStringLiteral(":") + QString::fromLatin1(number);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        manager_.setProcessEnvironment(env);
        manager_.start(openbox, {});
        manager_.waitForStarted();
        QThread::msleep(1000);  // openbox takes the screen before the first window maps
    }
    ~ScreenWithWindowManager()
    {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
    }
    bool missing() const { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
                               || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(); }
    const QString& display() const { return display_; }

private:
    QProcess server_, manager_;
    QString display_;
};

TEST(BoxOverWindow, TheWindowBehindABoxKeepsItsPixelsUnderAWindowManager)
{
    ScreenWithWindowManager screen;
    if (screen.missing())
        GTEST_SKIP() << "Xvfb o openbox non installati (scripts/deps.sh): prova saltata";
    ASSERT_FALSE(screen.display().isEmpty()) << "Xvfb did not start";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BoxOverWindowOnScreen.*:BoxOverLotWindowOnScreen.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the windows' run did not end";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << output.toStdString();
}

}  // namespace
