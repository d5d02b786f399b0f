// The groups that follow the customer, the markups and discounts and the per-client settings,
// without their windows.
#include "commands/TableBuilderTables.h"
#include "masters/codetables/ClientSettings.h"
#include "masters/codetables/Markups.h"
#include "masters/codetables/ServiceCodeTables.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "state/ClientLink.h"
#include "state/ProgramState.h"

#include <gmock/gmock.h>

using namespace talvero;
using masters::MasterController;
using masters::SaveOutcome;

namespace {

// Adds nothing but a name for the tests; the database helpers and the scripted message boxes come
// from the base class.
class GroupsMarkups : public commands::test::TableBuilderTest {};

TEST_F(GroupsMarkups, ASavedGroupIsLiveAgainAndPrintsWithItsOwnTitle)
{
    exec(QStringLiteral("INSERT INTO ROVING (CDGROUP, DSGROUP, FLAG) VALUES (3, 'FORMAGGI', 1)"));
    exec(QStringLiteral("INSERT INTO ROVING (CDGROUP, DSGROUP, FLAG) VALUES (4, ' ', 0)"));
    // The fake view has field 1 for the number and field 2 for the description, the same indexes
    // the calls below use.
    test::FakeMasterView view({1, 2});
    MasterController groups(service::GroupsTable(), view);
    groups.load();
    // Group 3 is left out because its FLAG is 1; group 4 is listed although its description is
    // only a blank.
    EXPECT_EQ(view.keys(), QStringList{"4"});
    EXPECT_EQ(view.headers, (QStringList{"CODICE", "DESCRIZIONE"}));
    view.setFieldText(1, QStringLiteral("3"));
    // Setting the text and then reporting the change together stand for typing in a field. The
    // lookup happens in the second call, which fills field 2.
    groups.fieldChanged(1);
    EXPECT_EQ(view.fieldText(2), QStringLiteral("FORMAGGI"));  // a deleted group is found
    view.setFieldText(2, QStringLiteral("FORMAGGI D'ALPEGGIO"));
    groups.fieldChanged(2);
    // Saving over the deleted row sets its FLAG back to 0, so 3 is listed again. The apostrophe in
    // the description has to survive the way into the database.
    ASSERT_EQ(groups.save(), SaveOutcome::Done);
    EXPECT_EQ(view.keys(), (QStringList{"3", "4"}));
    // A number whose row holds a blank description is updated, not given a second row.
    view.setFieldText(1, QStringLiteral("4"));
    groups.fieldChanged(1);
    view.setFieldText(2, QStringLiteral("SALUMI"));
    groups.fieldChanged(2);
    ASSERT_EQ(groups.save(), SaveOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT CDGROUP, DSGROUP, FLAG FROM ROVING ORDER BY CDGROUP")),
              (QList<QStringList>{{"3", "FORMAGGI D'ALPEGGIO", "0"}, {"4", "SALUMI", "0"}}));
    // The delete marks the row with 1.
    groups.listClicked(QStringLiteral("4"));
    // The answer is queued before remove() because the question opens inside that call.
    ui->answer(ui::mb::OK);
    groups.remove();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Si vuole cancellare il gruppo"));
    EXPECT_EQ(view.keys(), QStringList{"3"});
    EXPECT_EQ(rows(QStringLiteral("SELECT FLAG FROM ROVING WHERE CDGROUP = 4")), (QList<QStringList>{{"1"}}));
    settings::setup().CartellaRapporti = QStringLiteral("C:\\R");
    groups.print();
    // The three parts are the title, an empty text and the report path, which is the folder
    // setting joined to the file name with a backslash.
    EXPECT_EQ(view.printed, (QStringList{"Gruppi a seguire il cliente", QString(), "C:\\R\\ROVING.RPT"}));
}

// One typed text and the number it must give; an empty optional means that the text is refused.
struct PercentCase {
    const char* typed;
    std::optional<double> value;
};

// The comma is the decimal sign and a point only separates groups of three digits. "1.234,50"
// loses its point and reads as 1234.5, while "12.5" and "1.23" are refused because one or two
// digits after a point make no group. Parentheses are accepted and do not turn the value negative.
// Empty text is refused, whereas "0" is a value.
TEST_F(GroupsMarkups, PercentagesReadTheItalianWay)
{
    const PercentCase cases[] = {{"12,5", 12.5},  {"1.234,50", 1234.5}, {"12.5", std::nullopt},
                                 {"0", 0.0},      {"(3,25)", 3.25},     {"1.234.567", 1234567.0},
                                 {"", std::nullopt}, {"abc", std::nullopt}, {"1.23", std::nullopt}};
    // An exact comparison works because the expected values, such as 12.5 and 3.25, have an exact
    // binary form.
    for (const PercentCase& c : cases)
        EXPECT_EQ(service::ParsePercentage(QString::fromUtf8(c.typed)), c.value) << c.typed;
}

TEST_F(GroupsMarkups, AMarkupSavedReplacesItsRowAndAFailedInsertKeepsTheOld)
{
    exec(QStringLiteral("INSERT INTO MARKDSC (CODMRK, TXTDSP, TXTPRN, MYSIGN, MRKDSC, FLAG) "
                        "VALUES (2, 'VECCHIO', 'VECCHIO', '+', 5, 2)"));
    service::Markups w;
    w.load();
    // FLAG 2 marks a deleted markup, so the list is empty, yet typing its code still finds the row
    // and fills the fields.
    EXPECT_TRUE(w.rows.empty());
    w.setCode(QStringLiteral("2"));
    EXPECT_EQ(w.display, QStringLiteral("VECCHIO"));
    w.display = QStringLiteral("SCONTO D'ESTATE");
    w.printer = QStringLiteral("SCONTO");
    // With markup off the sign is stored as '-', in a column apart from the percentage, which
    // stays positive.
    w.markup = false;
    w.percentage = QStringLiteral("12,5");
    ui->answer(ui::mb::OK);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Informazioni inserite"));
    // The whole table is read, so this also shows that the old row was replaced and not joined by
    // a second one with the same code.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODMRK, TXTDSP, MYSIGN, MRKDSC, FLAG FROM MARKDSC")),
              (QList<QStringList>{{"2", "SCONTO D'ESTATE", "-", "12.5", "0"}}));
    EXPECT_EQ(w.rows.size(), 1u);
    // A successful save empties the form and disables saving until a code is set again.
    EXPECT_TRUE(w.code.isEmpty());
    EXPECT_FALSE(w.saveEnabled);
    // "12.5" is refused with its message; nothing changes.
    w.setCode(QStringLiteral("2"));
    w.percentage = QStringLiteral("12.5");
    // The refused save shows two boxes, so two answers are queued, and the text about the comma is
    // looked for in the last but one.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_FALSE(w.save());
    EXPECT_THAT(ui->boxes().at(ui->boxes().size() - 2).text.toStdString(), ::testing::HasSubstr("virgola"));
    // An insert that the database refuses keeps the old row.
    rawExec(QStringLiteral("CREATE TRIGGER NO_INSERT BEFORE INSERT ON MARKDSC BEGIN SELECT RAISE(ABORT, 'no'); END"));
    w.setCode(QStringLiteral("2"));
    w.percentage = QStringLiteral("1.234,50");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(w.save());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Errore durante l'inserimento delle informazioni"));
    // The trigger stops inserts only, so the failure shows that saving an existing code goes
    // through an INSERT. The old row must still be there after it: the percentage stays 12.5 and
    // does not become 1234.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTDSP, MRKDSC FROM MARKDSC")), (QList<QStringList>{{"SCONTO D'ESTATE", "12.5"}}));
    // The delete marks the row with 2 and hides it.
    w.setCode(QStringLiteral("2"));
    // Two answers for the two boxes of a deletion. The trigger is still in place, so remove() has
    // to mark the row without inserting anything.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    w.remove();
    EXPECT_EQ(rows(QStringLiteral("SELECT FLAG FROM MARKDSC")), (QList<QStringList>{{"2"}}));
    EXPECT_TRUE(w.rows.empty());
    QStringList printed;
    // The callback writes into a local list by reference, so it must be set before print() and
    // must not be called after this test ends.
    w.onPrint = [&](const QString& t, const QString& s, const QString& f) { printed = {t, s, f}; };
    settings::setup().CartellaRapporti = QStringLiteral("C:\\R");
    w.print();
    EXPECT_EQ(printed, (QStringList{"Tabella Maggiorazioni e Sconti", QString(), "C:\\R\\MRKDSC.RPT"}));
}

TEST_F(GroupsMarkups, ClientSettingsGoByTheWorkstationsOwnKey)
{
    exec(QStringLiteral("INSERT INTO PERSONALIZZAZIONE (NOMECONNESSIONE, IPCLIENT, REPORTDIR, LIREVALUTA, TIPOCON) "
                        "VALUES ('LOOP', '127.0.0.1', 'C:\\LOOP', 1, 'TCP')"));
    settings::setup().PortaServer = 2000;
    // No row exists for this address yet. The connection name stays empty instead of being taken
    // from the loopback row, and the server port comes from the running settings.
    service::ClientSettingsForm form = service::OpenClientSettings(QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(form.connection.isEmpty());
    EXPECT_EQ(form.serverPort, QStringLiteral("2000"));
    form.connection = QStringLiteral("CASSA 1");
    form.reportDir = QStringLiteral("C:\\REPORT");
    form.workDir = QStringLiteral("C:\\LAVORO");
    form.server = QStringLiteral("10.0.0.1");
    form.clientPort = QStringLiteral("3000");
    // The typed client port reaches the running settings here, before anything is saved.
    service::PortsChanged(form);
    EXPECT_EQ(settings::PortaClient, 3000);
    // The loopback row is left alone; this workstation gets its own row, with RS232.
    ASSERT_TRUE(service::SaveClientSettings(form, QStringLiteral("10.0.0.5")));
    // IPSERVER is null after this first save although the form held an address; only the running
    // setting checked below has it so far.
    EXPECT_EQ(rows(QStringLiteral("SELECT IPCLIENT, NOMECONNESSIONE, TIPOCON, PTCLIENT, PTSERVER, IPSERVER "
                                  "FROM PERSONALIZZAZIONE ORDER BY IPCLIENT")),
              (QList<QStringList>{{"10.0.0.5", "CASSA 1", "RS232", "3000", "2000", "<null>"},
                                  {"127.0.0.1", "LOOP", "TCP", "<null>", "<null>", "<null>"}}));
    EXPECT_EQ(settings::setup().CartellaRapporti, QStringLiteral("C:\\REPORT"));
    EXPECT_EQ(settings::IndirizzoServer, QStringLiteral("10.0.0.1"));
    // The box shown is stored, not the running mode; loading a lire row switches the mode on.
    exec(QStringLiteral("UPDATE PERSONALIZZAZIONE SET LIREVALUTA = 1 WHERE IPCLIENT = '10.0.0.5'"));
    form = service::OpenClientSettings(QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(form.lire);
    // Opening the form is not a plain read: a row with LIREVALUTA 1 also changes the mode of the
    // running program.
    EXPECT_EQ(mainwin::ModoLire, 1);
    form.lire = false;
    form.server = QStringLiteral("10.0.0.1");  // a later save writes the server address
    // Sets the mode against the box on purpose. The save must store the box's 0 and then bring the
    // running mode to 0 as well.
    mainwin::ModoLire = 1;
    ASSERT_TRUE(service::SaveClientSettings(form, QStringLiteral("10.0.0.5")));
    EXPECT_EQ(rows(QStringLiteral("SELECT LIREVALUTA, IPSERVER FROM PERSONALIZZAZIONE WHERE IPCLIENT = '10.0.0.5'")),
              (QList<QStringList>{{"0", "10.0.0.1"}}));
    EXPECT_EQ(mainwin::ModoLire, 0);
}

}  // namespace
