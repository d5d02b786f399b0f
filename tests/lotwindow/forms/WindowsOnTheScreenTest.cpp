// Every window at the screens its layout is made for (640 x 480, 800 x 600 and 1280 x 1024 where
// it names them, 800 x 600 for the rest): each visible button and field lies on the screen, no
// caption and no title is cut. Pictures go to screens/<window>-<width>x<height>.png.
#include "common/forms/CALENDA.h"
#include "common/forms/FFind.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/ScreenUnits.h"
#include "common/forms/Trova.h"
#include "common/forms/TypedRoad.h"
#include "mainwin/StartUp.h"
#include "masters/articles/forms/ArticleSideWindows.h"
#include "masters/articles/forms/PLUPRT.h"
#include "masters/articles/forms/SALDOMOV.h"
#include "masters/departments/forms/EURO.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/frame/forms/MasterWindow.h"
#include "masters/tracetables/forms/PLUCOL.h"
#include "masters/tracetables/forms/PLUCOLREP.h"
#include "rooms/MenuTable.h"
#include "state/ReportRange.h"
#include "state/WinMainCaption.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "platform/drivers/KdIo.h"
#include "reports/forms/RPREP.h"
#include "reports/forms/ReportPrinter.h"
#include "reports/forms/SELDATE1.h"
#include "reports/forms/SELDATE2.h"
#include "reports/forms/SELDATE3.h"
#include "reports/forms/SELDATE4.h"
#include "reports/forms/SELDATE5.h"
#include "reports/forms/SELSCON.h"
#include "reports/forms/SelCodBr.h"
#include "reports/forms/frmFiltroRptPLU.h"
#include "reports/ReportControl.h"
#include "state/Setup.h"
#include "support/SimulatedTerminal.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/AskRep.h"
#include "justification/forms/Giustifica.h"
#include "importer/shell/forms/TLVUtil.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/NETIC.h"
#include "platform/serial/SerialPort.h"
#include "lotwindow/forms/PQCScn.h"
#include "lotwindow/forms/WHINTER.h"
#include "sendreceive/forms/SENDALL.h"
#include "sendreceive/forms/SENDPLU.h"
#include "settings/forms/LOGIN.h"
#include "transfer/forms/ViewLog.h"
#include "transfer/forms/WaitForms.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include "SourceDir.h"

namespace talvero::test {
namespace {

using Make = std::function<std::unique_ptr<QWidget>()>;

// Each test sets a screen size, builds a window and measures it. The size is shared by the whole
// process and is read while a window is laid out, so it is set before the window is made, and the
// destructor puts 800 x 600 back for the tests that follow.
class WindowsOnTheScreen : public KV40Test {
protected:
    WindowsOnTheScreen()
    {
        // The columns come before the UPDATE that gives the first of them its long caption; the
        // captions are then measured at their widest by every window that shows them.
        columns(3);
        // The longest caption a shop gives a column.
        exec(QStringLiteral("UPDATE RTRC SET RIGA1 = 'LOTTO FORNITORE' WHERE RIGA = 0"));
        mainwin::WinMainCaption = mainwin::MainCaption();  // as the start-up sets it
        lot(3, 5, 21, 0, 0, "MEZZENA", "L5");
    }
    ~WindowsOnTheScreen() override
    {
        common::SetScreenSize(QSize(800, 600));
        mainwin::ResetWinMainCaption();
    }

    static QString sizeName(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
    // The window shown (its activation run) and looked at, then hidden.
    static void look(QWidget& window, const QString& name, const QSize& screen)
    {
        // Showing only queues part of the work. The event turns let activation, layout and
        // painting run, so that the picture and the measurements are taken of the settled window;
        // one turn may leave events that an earlier one posted.
        window.show();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        SaveScreen(window, name + QLatin1Char('-') + sizeName(screen));
        // OffTheScreen returns the list of what does not fit, so comparing it with an empty list
        // makes a failure name the offending controls instead of just saying false.
        EXPECT_EQ(OffTheScreen(window, screen), QStringList()) << name.toStdString() << " " << sizeName(screen).toStdString();
        // A list or a picture runs off the screen with its window; a window not as large as the
        // screen stands under the title bar the window manager gives it.
        const QSize room = window.size() == screen ? screen : common::WindowRoom();
        // Both rectangles start at the origin, so this compares sizes alone and not where the
        // window stands: 640 x 480 fits a room of 800 x 600, while 810 x 500 fails on its width.
        EXPECT_TRUE(QRect(QPoint(), room).contains(QRect(QPoint(), window.size())))
            << name.toStdString() << " " << sizeName(window.size()).toStdString();
        window.hide();
    }
    // A fresh window is made for each size, after the size is set; one window reused for two sizes
    // would keep the layout of the first. The unique_ptr destroys it before the next size is set.
    void each(const QString& name, const QList<QSize>& screens, const Make& make)
    {
        for (const QSize& screen : screens) {
            common::SetScreenSize(screen);
            const std::unique_ptr<QWidget> window = make();
            look(*window, name, screen);
        }
    }
    // Windows with no screen of their own, at 800 x 600.
    void eachAt800(const QList<std::pair<const char*, Make>>& windows)
    {
        // The names are Latin-1 literals or buffers the caller keeps alive; they are turned into
        // QString here, at the time of use.
        for (const auto& [name, make] : windows)
            each(QString::fromLatin1(name), {QSize(800, 600)}, make);
    }
    void lotWindow(const QSize& screen, const QString& name)
    {
        // As in each, the size is set before drive opens the lot window, which would otherwise be
        // laid out for the screen before it.
        common::SetScreenSize(screen);
        drive("3", [&](lotwindow::KV40& w) {
            SaveScreen(w, name + QLatin1Char('-') + sizeName(screen));
            EXPECT_EQ(OffTheScreen(w, screen), QStringList()) << sizeName(screen).toStdString();
            // Row 0 shows each column's two codes and its two set boxes.
            QTest::keyClicks(w.Msk1, QStringLiteral("0"));
            // Tab leaves the field, and with that the typed 0 is taken as the row; the second
            // picture and measurement therefore show another set of controls than the first.
            QTest::keyClick(w.Msk1, Qt::Key_Tab);
            SaveScreen(w, name + QStringLiteral("-row0-") + sizeName(screen));
            EXPECT_EQ(OffTheScreen(w, screen), QStringList()) << "row 0 " << sizeName(screen).toStdString();
            // The script closes the window itself, so that drive can return and the next size can
            // start with a new one.
            Click(*w.Command1[4]);
        });
    }
};

const QSize k640{640, 480}, k800{800, 600}, k1280{1280, 1024};

TEST_F(WindowsOnTheScreen, TheLotWindowAtEveryScreenAndInPqcMode)
{
    // The three sizes run with the set-up's own PQC value; the two PQC runs come last, since the
    // switch is set once and stays on for the rest of the test.
    for (const QSize& screen : {k640, k800, k1280})
        lotWindow(screen, QStringLiteral("KV40"));
    // A window manager maximises the window after it has shown, under its title bar: the list
    // and the buttons follow the height it ends with.
    common::SetScreenSize(k1280);
    drive("3", [&](lotwindow::KV40& w) {
        // 994 is the 1024 of the screen less 30 for a title bar. The window was laid out for 1024
        // when it opened, so only its handling of the resize can bring the lowest controls back
        // above 994.
        const QSize underTheTitle(1280, 994);
        w.resize(underTheTitle);
        // The resize has to be processed before the controls are measured, or they would still
        // stand where the full height put them.
        QCoreApplication::processEvents();
        EXPECT_EQ(OffTheScreen(w, underTheTitle), QStringList());
        Click(*w.Command1[4]);
    });
    settings::setup().PQC = 1;
    lotWindow(k1280, QStringLiteral("KV40-PQC"));
    lotWindow(k800, QStringLiteral("KV40-PQC"));
}

TEST_F(WindowsOnTheScreen, TheWeighingStationWindows)
{
    // The terminal is in the shop folder before the driver object and the windows that use it. The
    // maker captures kd by reference, which holds because each destroys every window before this
    // test's locals go.
    SimulatedTerminal terminal{shop.path()};
    drivers::KdIoLibrary kd;
    each(QStringLiteral("WHINTER"), {k640, k800}, [&] { return std::make_unique<lotwindow::WHINTER>(kd, nullptr); });
    reports::RepartoLotti = QStringLiteral("3");  // its column captions
    each(QStringLiteral("Giustifica"), {k640, k800}, [] { return std::make_unique<justification::Giustifica>(); });
    // The department chosen for the lots is a global, so it is set back to "0" once the window
    // that reads its captions has been looked at.
    reports::RepartoLotti = QStringLiteral("0");
    each(QStringLiteral("AskRep"), {k640, k800}, [] { return std::make_unique<lotwindow::AskRep>(); });
    each(QStringLiteral("NETIC"), {k640, k800}, [] { return std::make_unique<lotwindow::NETIC>(); });
    settings::setup().TipoScanner = 0;
    for (const QSize& screen : {k640, k800}) {
        common::SetScreenSize(screen);
        // Both windows are built on a live lot window, so they are made inside the drive script,
        // where w exists, and not through each.
        drive("3", [&](lotwindow::KV40& w) {
            lotwindow::Kv40f2 operations(&w);
            look(operations, QStringLiteral("Kv40f2"), screen);
            lotwindow::PQCScn scanner(w);
            look(scanner, QStringLiteral("PQCScn"), screen);
            Click(*w.Command1[4]);
        });
    }
}

TEST_F(WindowsOnTheScreen, TheSelectionLoginLogAndWaitWindows)
{
    const QList<std::pair<const char*, Make>> windows{
        {"SENDALL", [] { return std::make_unique<sendreceive::SENDALL>(); }},
        {"RECEIVEALL", [] { return std::make_unique<sendreceive::RECEIVEALL>(); }},
        {"SENDPLU", [] { return std::make_unique<sendreceive::SENDPLU>(); }},
        {"LOGIN", [] { return std::make_unique<settings::LOGIN>(); }},
        {"ViewLog", [] { return std::make_unique<transfer::ViewLog>(); }},
        {"WAITFORM", [] { return std::make_unique<transfer::WAITFORM>(); }},
        {"TLVUtil", [] {
             // The importer's window is looked at only after Start, so the maker runs it before
             // handing the window over; the other makers just construct.
             auto importer = std::make_unique<importer::TLVUtil>();
             importer->Start();
             return importer;
         }},
    };
    eachAt800(windows);
}

TEST_F(WindowsOnTheScreen, TheReportWindows)
{
    // SELDATE1 stands here twice, with its default set-up and with a title and other flags, as the
    // set-up can change what it shows. The second name keeps its picture from overwriting the
    // first.
    const QList<std::pair<const char*, Make>> windows{
        {"SELDATE1", [] { return std::make_unique<reports::SELDATE1>(reports::Seldate1Setup{}); }},
        {"SELDATE1-data", [] { return std::make_unique<reports::SELDATE1>(reports::Seldate1Setup{QStringLiteral("Selezione data"), true, true, false}); }},
        {"SELDATE2", [] { return std::make_unique<reports::SELDATE2>(); }},
        {"SELDATE3", [] { return std::make_unique<reports::SELDATE3>(); }},
        {"SELDATE4", [] { return std::make_unique<reports::SELDATE4>(reports::SELDATE4::Setup{true, true}); }},
        {"SELDATE5", [] { return std::make_unique<reports::SELDATE5>(); }},
        {"SELSCON", [] { return std::make_unique<reports::SELSCON>(); }},
        {"SelCodBr", [] { return std::make_unique<reports::SelCodBr>(); }},
        {"frmFiltroRptPLU", [] { return std::make_unique<reports::frmFiltroRptPLU>(); }},
        {"RPREP", [] { return std::make_unique<reports::RPREP>(); }},
    };
    eachAt800(windows);
}

// The windows the department and article windows open from their own buttons, over department 3.
TEST_F(WindowsOnTheScreen, TheWindowsOpenedFromTheDepartmentAndArticleWindows)
{
    // Declared before the makers run, so that a message box raised while a window is built is
    // recorded instead of waiting for a user.
    RecordingUi ui;
    const masters::departments::DepartmentShown shown{QStringLiteral("3"), QStringLiteral("MACELLERIA"), QString()};
    QList<std::pair<const char*, Make>> windows;
    // The numbers are indexes into SubWindows and the names serve for the pictures and messages.
    // The table is not continuous: 7 and 8 are left out, so a name's place in this list is not its
    // index.
    const std::pair<int, const char*> departmentWindows[] = {{0, "TARE"},   {1, "EAN"},    {2, "ETIREP"},
                                                            {3, "COPIAREPART"}, {4, "ETINOR"}, {5, "ETIMAC"},
                                                            {6, "DTRC"},   {9, "TXTDIR"}, {10, "SHCOLREP"}};
    // The makers run after this loop has ended, so the index is copied into each of them, while
    // shown is a local of the test and can be held by reference. The raw pointer that open returns
    // passes to the unique_ptr, which deletes the window.
    for (const auto& [index, name] : departmentWindows)
        windows.append({name, [&shown, index = index] {
                            return std::unique_ptr<QWidget>(masters::departments::SubWindows[index].open(shown, nullptr));
                        }});
    const masters::articles::ArticleContext article{QStringLiteral("3"), QStringLiteral("21"), QStringLiteral("MACELLERIA"),
                                                    QStringLiteral("MEZZENA")};
    const auto makers = masters::articles::ArticleSideWindowMakers();
    // The windows list holds bare char pointers, so these arrays must live until eachAt800
    // returns. Appending may move the QByteArray objects, but each one's text stays in its own
    // heap buffer, and the pointers taken earlier remain good.
    QList<QByteArray> names;
    for (const auto& [name, make] : makers) {
        names.append(name.toLatin1());
        windows.append({names.last().constData(),
                        [&article, make = make] { return std::unique_ptr<QWidget>(make(article, nullptr)); }});
    }
    windows.append({"PLUCOL", [&article] { return std::make_unique<masters::tracetables::PLUCOL>(article); }});
    windows.append({"PLUCOLREP", [&article] { return std::make_unique<masters::tracetables::PLUCOLREP>(article); }});
    windows.append({"PLUPRT", [] { return std::make_unique<masters::articles::PLUPRT>(3); }});
    windows.append({"EURO", [] { return std::make_unique<masters::EURO>(); }});
    // Nothing has been opened up to here: the list holds makers, and each window exists only for
    // its own look.
    eachAt800(windows);
}

// The stock balance with its date picker, and the filter and lookup prompts the article window's
// list headings and fields open.
TEST_F(WindowsOnTheScreen, TheStockBalanceAndThePrompts)
{
    using masters::articles::CodeAndDescription;
    // Trova is looked at both without an argument and with the column name, as two entries with
    // separate pictures.
    eachAt800({
        {"SALDOMOV", [] {
             return std::make_unique<masters::articles::SALDOMOV>(CodeAndDescription{QStringLiteral("1"), QStringLiteral("MAGAZZINO")},
                                                                  CodeAndDescription{QStringLiteral("3"), QStringLiteral("CARNI")},
                                                                  CodeAndDescription{QStringLiteral("21"), QStringLiteral("MEZZENA")});
         }},
        {"CALENDA", [] { return std::make_unique<common::CALENDA>(); }},
        {"Trova", [] { return std::make_unique<common::Trova>(); }},
        {"Trova-STATO", [] { return std::make_unique<common::Trova>(QStringLiteral("STATO")); }},
        {"FFind", [] { return std::make_unique<common::FFind>(QStringLiteral("SELECT CODREP, DESREP FROM REPARTI")); }},
    });
}

// The report preview as the lot window's F3 opens it on a weighing terminal's screens: in front,
// on the screen whole, its title and the page's headings seen.
TEST_F(WindowsOnTheScreen, TheReportPreviewOfTheLotWindow)
{
    // The preview is opened by the report code and not by the test, so the report windows are
    // installed before F3 is pressed.
    reports::InstallReportWindows();
    for (const QSize& screen : {k640, k800}) {
        common::SetScreenSize(screen);
        drive("3", [&](lotwindow::KV40& w) {
            QTest::keyClick(w.Msk1, Qt::Key_F3);
            // The test gets no pointer to the preview, so it searches the top-level windows by
            // object name. The visibility check passes over a preview of the earlier screen size
            // that has been closed but may still exist.
            QWidget* preview = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QLatin1String("ReportPreview"))
                    preview = top;
            EXPECT_NE(preview, nullptr) << sizeName(screen).toStdString();
            // EXPECT_NE lets the script go on after a failure, so the pointer is tested again; the
            // lot window must be closed in either case for drive to return.
            if (preview) {
                look(*preview, QStringLiteral("ReportPreview"), screen);
                preview->close();
            }
            Click(*w.Command1[4]);
        });
    }
    // The report output belongs to the process, not to this test, so it is cleared at the end.
    reports::setReportOutput(nullptr);
}

// The previews of the department list and of the article list, as their "Stampa" opens them.
TEST_F(WindowsOnTheScreen, TheListPreviewsOfTheDepartmentAndArticleWindows)
{
    reports::InstallReportWindows();
    // The layouts of the two lists are copied into the shop folder before either print button is
    // clicked.
    for (const char* file : {"REPARTI.RPT", "PLUCOD.RPT"})
        QFile::copy(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports/") + QLatin1String(file), shop.file(QLatin1String(file)));
    // Run straight after a click: it finds the one preview then visible, looks at it and closes
    // it, so that the search for the second list cannot meet the first one's preview.
    const auto preview = [](const char* name) {
        QWidget* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("ReportPreview"))
                shown = top;
        EXPECT_NE(shown, nullptr) << name;
        if (shown) {
            look(*shown, QString::fromLatin1(name), k800);
            shown->close();
        }
    };
    // The unique_ptr takes over the form that Open made and deletes it at the end of the test.
    std::unique_ptr<masters::MasterWindow> departments(masters::departments::REPARTI::Open()->form);
    departments->show();
    Click(*departments->Command2[2]);
    preview("ReportPreview-REPARTI");
    // The department window is out of the way before the article window is shown and its own
    // preview opened.
    departments->hide();
    masters::articles::PLUPRT articles(3);
    articles.show();
    Click(*articles.Command2[0]);
    preview("ReportPreview-PLUPRT");
    reports::setReportOutput(nullptr);
}

// The windows of the main window's menus, each as its item opens it (its boxes recorded, not
// shown; the windows it would open in turn are not reached).
TEST_F(WindowsOnTheScreen, TheWindowsOfTheMenus)
{
    // The loop below skips actions that are not enabled, so the settings and the service mode come
    // before the main window is built and its menus are filled.
    settings::setup().EAN128 = 1;
    rooms::SetServiceMode(true);
    mainwin::WINMAIN main;
    app::InstallMenuRooms(main);
    QStringList looked;
    {
        RecordingUi ui;
        // Of the names beginning with mnuUtl, only mnuUtlSrvAbl and those beginning with
        // "mnuUtlSrvM(" get through: a name such as mnuUtlSrvM(2) is looked at, any other mnuUtl
        // name is skipped.
        for (const auto& [name, action] : main.Menu) {
            const rooms::MenuHandler handler = rooms::menuHandler(name);
            // Leaving, the reports (which read the scales first) and the windows of their own
            // tests above are left out.
            if (!handler || !action->isEnabled() || name == QLatin1String("mnuEnd") || name.startsWith(QLatin1String("mnuRap"))
                || name == QLatin1String("mnuTabTrc") || name == QLatin1String("mnuTrcGiu")
                || (name.startsWith(QLatin1String("mnuUtl")) && !name.startsWith(QLatin1String("mnuUtlSrvM("))
                    && name != QLatin1String("mnuUtlSrvAbl"))
                || name.startsWith(QLatin1String("mnuTrs")))
                continue;
            // An item may open no window and leave its script unused. Clearing first makes sure
            // that the script waiting is this item's, so a window is never recorded under the name
            // of the item before it.
            ui.modals.clear();
            // The script stands in for the modal run: it looks at the window and returns 0 at
            // once, so the handler goes on as if the window had been closed.
            ui.modals.push_back([&, name = name](QWidget* window) {
                look(*window, name, k800);
                looked << name;
                return 0;
            });
            handler();
        }
        ui.modals.clear();
    }
    // An item that opens nothing fails no check in the loop. This lower bound keeps the test from
    // passing when the handlers are missing or most of the items are disabled.
    EXPECT_GT(looked.size(), 25) << looked.join(u' ').toStdString();
    // Handlers and service mode are shared by the process; both are reset here, while the main
    // window the handlers were installed for still exists.
    rooms::ClearMenuHandlers();
    rooms::SetServiceMode(false);
}

}  // namespace
}  // namespace talvero::test
