// The article window's "&Trasmetti" end to end: the send window driven through its controls, the
// batch run against the simulated scale network, the answers read by the program's interpreter.
#include "ScaleMemory.h"

#include "answers/InterpretRCmd.h"
#include "db/Database.h"
#include "masters/articles/ArticleSubWindows.h"
#include "masters/articles/forms/FPLU.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Ui.h"
#include "masters/tracetables/forms/PLUCOL.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "sendreceive/forms/SENDPLU.h"
#include "state/FlagFilterState.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/ArticleFixture.h"
#include "support/HeldDatabase.h"
#include "support/QtPrint.h"
#include "support/SimulatedNetwork.h"
#include "support/WaitNotices.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/BatchWindows.h"
#include "transfer/SendPluWindow.h"
#include "transfer/forms/ViewLog.h"
#include "transfer/forms/WaitForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

using namespace talvero;
using masters::articles::test::ArticleTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ArticleSend : public ArticleTest {
protected:
    ArticleSend()
    {
        QDir().mkpath(shop.file(QStringLiteral("LAVORO")));
        settings::setup().CartellaLavoro = shop.file(QStringLiteral("LAVORO"));
        settings::setup().LockFile = shop.file(QStringLiteral("TALVERO.LCK"));
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        transfer::NetworkRunList = QStringList{QString()};
        // The program's interpreter of the answers; the flags of PLU are kept as the answers left
        // them, before the end of the run.
        transfer::SetAnswerInterpreter({[this](const QString& path) {
                                            const bool ok = answers::InterpretRCmd(path);
                                            flagsDuringRun = flags("PLU");
                                            return ok;
                                        },
                                        {}});
        sendreceive::InstallSendPluWindow();
        // Every department has a changed article with its label data and ingredients.
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES "
                            "(3, 1, 'Arrosto', 9.9, 1), (3, 4, 'Fesa', 15, 1), (5, 2, 'Salame', 4, 1), "
                            "(7, 3, 'Grana', 12, 1)"));
        exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, FLAG) VALUES (3, 1, 1, 1), (5, 2, 1, 1), "
                            "(7, 3, 1, 1)"));
        exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (3, 1, 'Vitello', 1), "
                            "(5, 2, 'Suino, sale', 1), (7, 3, 'Latte, sale', 1)"));
    }
    ~ArticleSend() override
    {
        transfer::InstallSendPluWindow({});
        transfer::SetAnswerInterpreter({});
        transfer::NetworkRunList = QStringList{QString()};
        QDir::setCurrent(QDir::tempPath());
    }

    // The send window as the user sees it: its lines, then `act` presses its controls.
    void inSendWindow(const std::function<void(sendreceive::SENDPLU&)>& act)
    {
        ui->answerModal([this, act](QWidget* w) {
            auto* window = dynamic_cast<sendreceive::SENDPLU*>(w);
            EXPECT_NE(window, nullptr);
            if (!window)
                return 0;
            lockedWhileChoosing = QFile::exists(settings::setup().LockFile);
            for (int i = 0; i < window->List1->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* line = window->List1->topLevelItem(i);
                lines << line->text(0) + QLatin1Char('|') + line->text(1) + QLatin1Char('|') + line->text(2)
                        + (line->checkState(0) == Qt::Checked ? QStringLiteral("|x") : QStringLiteral("|"));
            }
            act(*window);
            sendPluAnswer = window->SendPluResult;
            return 0;
        });
    }
    void transmit()
    {
        masters::articles::FPLU window;
        window.show();
        window.Command2[5]->click();
    }
    // Article 1 of department 3 typed into the article window, its fields left.
    static void openArticle(masters::articles::FPLU& window)
    {
        test::Type(*window.Msk1[0], QStringLiteral("3"));
        test::Tab();
        test::Type(*window.Msk1[1], QStringLiteral("1"));
        test::Tab();
    }
    // "department article" of every article of which the scales hold records of a command.
    QStringList held(int command) const
    {
        QStringList out;
        scalesim::ScaleMemory memory(ethernet.path());
        for (const scalesim::StoredRecord& r : memory.records(command, QStringLiteral("0000"), QStringLiteral("00")))
            out << r.department + QLatin1Char(' ') + r.key.left(6);
        out.removeDuplicates();
        return out;
    }
    QList<QStringList> flags(const char* table)
    {
        return rows(QStringLiteral("SELECT CODREP, CODPLU, FLAG FROM %1 ORDER BY CODREP, CODPLU").arg(QLatin1String(table)));
    }

    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
    QStringList lines;
    QList<QStringList> flagsDuringRun;
    bool lockedWhileChoosing = false;
    int16_t sendPluAnswer = 0;  // what the send window answered
};

TEST_F(ArticleSend, TickedDepartmentsGoOutAndTheRefusedArticleGoesAgain)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7"), QStringLiteral("[Guasti]"),
                         QStringLiteral("Rifiuti=207 0003000004 1")});
    QString filter;
    inSendWindow([&](sendreceive::SENDPLU& w) {
        EXPECT_TRUE(w.Check1->isChecked());
        w.Command2[3]->click();  // "&Deseleziona tutti"
        w.List1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        w.List1->topLevelItem(1)->setCheckState(0, Qt::Checked);
        w.Command2[0]->click();  // "&Trasmetti"
        filter = common::FlagFilter;
    });
    transmit();
    EXPECT_THAT(lines, ElementsAre(QStringLiteral("0003 - MACELLERIA|2||x"), QStringLiteral("0005 - SALUMI|1||x"),
                                   QStringLiteral("0007 - FORMAGGI|1||x")));
    EXPECT_TRUE(lockedWhileChoosing);
    EXPECT_EQ(sendPluAnswer, 1);
    EXPECT_EQ(filter, QStringLiteral("Nz(FLAG, 1) <> 0 AND CODREP IN( 3,5)"));
    // Articles, label data and ingredients of departments 3 and 5 reached the scales; 7 stayed.
    EXPECT_THAT(held(207), ElementsAre(QStringLiteral("0003 000001"), QStringLiteral("0005 000002")));
    EXPECT_THAT(held(208), ElementsAre(QStringLiteral("0003 000001"), QStringLiteral("0005 000002")));
    EXPECT_THAT(held(209), ElementsAre(QStringLiteral("0003 000001"), QStringLiteral("0005 000002")));
    // The refusal marked the article 100 higher while the run went on; the end of the run took
    // the mark off again, so it is a changed row while the sent ones are in step.
    EXPECT_EQ(flagsDuringRun,
              (QList<QStringList>{{"3", "1", "1"}, {"3", "4", "101"}, {"5", "2", "1"}, {"7", "3", "1"}}));
    EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "0"}, {"3", "4", "1"}, {"5", "2", "0"}, {"7", "3", "1"}}));
    EXPECT_EQ(flags("ETIPLU"), (QList<QStringList>{{"3", "1", "0"}, {"5", "2", "0"}, {"7", "3", "1"}}));
    EXPECT_EQ(flags("INGREDIENTI"), (QList<QStringList>{{"3", "1", "0"}, {"5", "2", "0"}, {"7", "3", "1"}}));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.OK"))));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));

    // The next send goes out with the refused article again.
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7")});
    inSendWindow([&](sendreceive::SENDPLU& w) {
        w.List1->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        w.Command2[0]->click();
        filter = common::FlagFilter;
    });
    lines.clear();
    transmit();
    EXPECT_THAT(lines, ElementsAre(QStringLiteral("0003 - MACELLERIA|1||x"), QStringLiteral("0005 - SALUMI|||x"),
                                   QStringLiteral("0007 - FORMAGGI|1||x")));
    EXPECT_EQ(filter, QStringLiteral("Nz(FLAG, 1) <> 0 AND CODREP IN( 3,5)"));
    EXPECT_THAT(held(207), ElementsAre(QStringLiteral("0003 000001"), QStringLiteral("0003 000004"),
                                       QStringLiteral("0005 000002")));
    EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "0"}, {"3", "4", "0"}, {"5", "2", "0"}, {"7", "3", "1"}}));
}

TEST_F(ArticleSend, LeavingTheSendWindowBuildsNothingAndLeavesNoLock)
{
    inSendWindow([](sendreceive::SENDPLU& w) { w.Command2[1]->click(); });  // "&Esci"
    transmit();
    EXPECT_EQ(lines.size(), 3);
    EXPECT_TRUE(lockedWhileChoosing);
    EXPECT_EQ(sendPluAnswer, 2);
    EXPECT_EQ(common::FlagFilter, QString());
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
    for (const char* name : {"LAVORO/CMD.TXT", "PENDING.LOG", "SCALES.OK", "SCALES.ERR"})
        EXPECT_FALSE(QFile::exists(shop.file(QString::fromLatin1(name)))) << name;
    EXPECT_THAT(held(207), IsEmpty());
    EXPECT_THAT(flagsDuringRun, IsEmpty());  // no network ran
    EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "1"}, {"3", "4", "1"}, {"5", "2", "1"}, {"7", "3", "1"}}));
}

// Typed from the keyboard: the price typed over the stored one is what the scales get.
TEST_F(ArticleSend, TraceColumnsSavedFromTheArticleWindowGoOutWithItsSend)
{
    masters::tracetables::RegisterArticleTraceColumns();
    exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, STATUS, RIGA1, RIGA2) VALUES "
                        "(0, 0, 0, 0, 'Origine', 'Macellato in'), (0, 0, 1, 0, 'ITALIA', 'IT 1'), "
                        "(0, 0, 2, 0, 'FRANCIA', 'FR 2')"));
    const auto send = [&](const std::function<void(masters::tracetables::PLUCOL&)>& inColumns, int boxes) {
        test::TypedRoad road;
        road.onWindow([&](QWidget& w) {
            auto& columns = dynamic_cast<masters::tracetables::PLUCOL&>(w);
            inColumns(columns);
            test::Click(*columns.Command1[4]);  // "&Esci"
        });
        for (int i = 0; i < boxes; ++i)
            road.answer(ui::mb::OK);
        road.onWindow([](QWidget& w) { test::Click(*dynamic_cast<sendreceive::SENDPLU&>(w).Command2[0]); });
        road.answer(ui::mb::No, QStringLiteral("modifiche"));  // the article itself is left as stored
        masters::articles::FPLU window;
        road.exec(window, [&](QWidget&) {
            openArticle(window);
            test::Click(*window.Command3[4]);  // "&Tracciabilità"
            test::Click(*window.Command2[5]);  // "&Trasmetti"
            test::Click(*window.Command2[3]);  // "&Esci"
        });
    };
    send(
        [](masters::tracetables::PLUCOL& w) {
            test::Type(*w.columns->Msk1[2], QStringLiteral("1"));
            test::Type(*w.columns->Msk1[3], QStringLiteral("2"));
            test::Click(*w.Command1[0]);
        },
        1);
    QStringList records;
    scalesim::ScaleMemory memory(ethernet.path());
    for (const scalesim::StoredRecord& r : memory.records(269, QStringLiteral("0000"), QStringLiteral("00")))
        records << QStringLiteral("000269") + QStringLiteral("0000") + r.department + r.scale + r.body;
    EXPECT_THAT(records, ElementsAre(QStringLiteral("000269000000030000000101020000000000000000")));
    EXPECT_EQ(rows(QStringLiteral("SELECT TRCDIR, FLAG FROM PLUTRC")),
              (QList<QStringList>{{"01020000000000000000", "0"}}));

    send([](masters::tracetables::PLUCOL& w) { test::Click(*w.Command1[1]); }, 1);  // "&Cancella", OK
    QStringList deletions;
    for (const QString& line : test::ReadTextLines(shop.file(QStringLiteral("LAVORO/CMD.TXT"))))
        for (const QString& record : line.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (record.startsWith(QStringLiteral("000269")))
                deletions << record;
    EXPECT_THAT(deletions, ElementsAre(QStringLiteral("0002690001000300000001")));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM PLUTRC")).isEmpty());
    EXPECT_TRUE(memory.records(269, QStringLiteral("0000"), QStringLiteral("00")).empty());
}

TEST_F(ArticleSend, APriceTypedInTheWindowReachesTheScales)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7")});
    test::TypedRoad road;
    road.onWindow([](QWidget& w) { test::Click(*dynamic_cast<sendreceive::SENDPLU&>(w).Command2[0]); });
    masters::articles::FPLU window;
    road.exec(window, [&](QWidget&) {
        openArticle(window);
        test::Retype(*window.Msk1[11], QStringLiteral("17,50"));
        test::Tab();
        test::Click(*window.Command2[0]);  // "&Modifica"
        test::Click(*window.Command2[5]);  // "&Trasmetti"
        test::Click(*window.Command2[3]);  // "&Esci"
    });
    scalesim::ScaleMemory memory(ethernet.path());
    QString price;
    for (const scalesim::StoredRecord& r : memory.records(207, QStringLiteral("0003"), QStringLiteral("00")))
        if (r.key.startsWith(QStringLiteral("000001")))
            price = r.body.mid(136 - 17, 8);
    EXPECT_EQ(price, QStringLiteral("00001750"));
    EXPECT_EQ(rows("SELECT PREZZO1E, FLAG FROM PLU WHERE CODREP = 3 AND CODPLU = 1"), (QList<QStringList>{{"17.5", "0"}}));
}

using test::WaitNoticesShown;

// Another station's send takes the work folder while this one's send window is open (the window
// holds none of it): "&Trasmetti" then waits in the wait window naming the other station, never
// frozen. "&Esci" leaves it with the reason, nothing of the other send's touched; tried again
// once the other send is over, the articles go out, each once.
TEST_F(ArticleSend, AnotherSendOnTheWorkFolderIsWaitedForInAWindowThatCanBeLeft)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7")});
    settings::setup().LockFile.clear();  // the demo's set-up: the work folder is the only lock
    test::WaitNoticeWatch watch;
    QLockFile other(shop.file(QStringLiteral("LAVORO/INVIO.LCK")));
    const QString theirs = shop.file(QStringLiteral("LAVORO/CMD.TXT"));
    QStringList waits;
    test::TypedRoad road;
    const auto send = [&](masters::articles::FPLU& window, bool leave) {
        road.onWindow([&](QWidget& w) {
            // The other station's send starts now, and finds the work folder free.
            EXPECT_TRUE(other.tryLock(0)) << "the send window holds the work folder";
            files::WriteLines(theirs, {QStringLiteral("0002070000000300000001")});
            test::Click(*dynamic_cast<sendreceive::SENDPLU&>(w).Command2[0]);  // "&Trasmetti"
        });
        road.onWindow([&](QWidget& w) {
            auto& wait = dynamic_cast<transfer::WAITFORM2&>(w);
            waits << wait.Label2->text();
            if (leave) {
                test::Click(*wait.Command1);  // "&Esci"
                return;
            }
            other.unlock();  // the other send is over
            wait.poll();
        });
        if (leave)
            road.answer(ui::mb::OK, QStringLiteral("Invio in corso da un'altra postazione, riprovare"));
        else
            road.onWindow([](QWidget& log) { test::Click(*dynamic_cast<transfer::ViewLog&>(log).Command1); });
        test::Click(*window.Command2[5]);  // "&Trasmetti"
    };
    masters::articles::FPLU window;
    road.exec(window, [&](QWidget&) {
        send(window, true);
        EXPECT_EQ(test::ReadTextLines(theirs), QStringList{QStringLiteral("0002070000000300000001")});
        EXPECT_THAT(held(207), IsEmpty());
        EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "1"}, {"3", "4", "1"}, {"5", "2", "1"}, {"7", "3", "1"}}));
        EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.ERR"))));
        other.unlock();
        send(window, false);
        test::Click(*window.Command2[3]);  // "&Esci"
    });
    ASSERT_EQ(waits.size(), 2);
    EXPECT_TRUE(waits[0].startsWith(QStringLiteral("Invio in corso da un'altra postazione (computer ")))
        << waits[0].toStdString();
    EXPECT_THAT(held(207), ElementsAre(QStringLiteral("0003 000001"), QStringLiteral("0003 000004"),
                                       QStringLiteral("0005 000002"), QStringLiteral("0007 000003")));
    QStringList sent;
    for (const QString& line : test::ReadTextLines(theirs))
        if (line.startsWith(QStringLiteral("000207")))
            sent << line.mid(10, 12);
    // Each article once, and nothing of the other send's.
    EXPECT_EQ(sent.size(), 4) << sent.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sent.size(), QSet<QString>(sent.begin(), sent.end()).size());
    EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "0"}, {"3", "4", "0"}, {"5", "2", "0"}, {"7", "3", "0"}}));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.OK"))));
}

// One wait window while the articles go out, none left standing behind the failure box.
TEST_F(ArticleSend, OneWaitNoticeWhileSendingAndNoneBehindTheFailureBox)
{
    test::WaitNoticeWatch watch;
    int atTheBox = -1;
    test::TypedRoad road;
    const auto send = [&](masters::articles::FPLU& window, bool fails) {
        road.onWindow([](QWidget& w) { test::Click(*dynamic_cast<sendreceive::SENDPLU&>(w).Command2[0]); });
        if (fails)
            road.answer(ui::mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"),
                        [&](QWidget&) { atTheBox = WaitNoticesShown(); });
        road.onWindow([](QWidget& log) { test::Click(*dynamic_cast<transfer::ViewLog&>(log).Command1); });  // the log
        test::Click(*window.Command2[5]);  // "&Trasmetti"
    };
    masters::articles::FPLU window;
    road.exec(window, [&](QWidget&) {
        ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7")});
        send(window, false);
        EXPECT_EQ(WaitNoticesShown(), 0);
        // The scales' driver ends on an error: the batch fails and tells it.
        exec(QStringLiteral("UPDATE PLU SET FLAG = 1"));
        ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Reparti=3,5,7"), QStringLiteral("[Guasti]"),
                             QStringLiteral("Codice=1")});
        send(window, true);
        test::Click(*window.Command2[3]);  // "&Esci"
    });
    EXPECT_EQ(watch.whileSending, 1);
    EXPECT_EQ(atTheBox, 0);
    EXPECT_EQ(WaitNoticesShown(), 0);
}

}  // namespace

namespace {

// Another station holds the database as "&Trasmetti" reads the departments: the box says the
// archive is busy and offers to read again. Annulla opens no window on an empty list and sends
// nothing; Riprova, the database free, opens the window on its lines.
TEST_F(ArticleSend, ADepartmentListThatCannotBeReadIsToldAndReadAgain)
{
    test::HeldDatabase other(db::DbConnection(), shop.databaseFile());
    const QString busy = QStringLiteral("Archivio in uso da un'altra postazione, riprovare");
    test::TypedRoad road;
    masters::articles::FPLU window;
    QStringList shown;
    road.exec(window, [&](QWidget&) {
        other.hold();
        road.answer(ui::mb::Cancel, busy);
        test::Click(*window.Command2[5]);  // "&Trasmetti"
        road.answer(ui::mb::Retry, busy, [&](QWidget&) { other.release(); });
        road.onWindow([&](QWidget& w) {
            auto* send = dynamic_cast<sendreceive::SENDPLU*>(&w);
            ASSERT_NE(send, nullptr);
            for (int i = 0; i < send->List1->topLevelItemCount(); ++i)
                shown << send->List1->topLevelItem(i)->text(0);
            test::Click(*send->Command2[1]);  // "&Esci"
        });
        test::Click(*window.Command2[5]);  // "&Trasmetti"
        test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(road.boxes, (QStringList{QStringLiteral("DEBUG|") + busy, QStringLiteral("DEBUG|") + busy}));
    EXPECT_THAT(shown, ElementsAre(QStringLiteral("0003 - MACELLERIA"), QStringLiteral("0005 - SALUMI"),
                                   QStringLiteral("0007 - FORMAGGI")));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("LAVORO/CMD.TXT"))));
    EXPECT_EQ(flags("PLU"), (QList<QStringList>{{"3", "1", "1"}, {"3", "4", "1"}, {"5", "2", "1"}, {"7", "3", "1"}}));
}

}  // namespace
