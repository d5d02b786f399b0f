// Reports printed on the shop database: the PDF's text carries the titles, a group's rows and the
// totals the database holds; a user with departments sees only theirs.
#include "answers/InterpretRCmd.h"
#include "commands/Commands.h"
#include "common/FlagFilter.h"
#include "mainwin/LoadRegister.h"
#include "mainwin/SalesReports.h"
#include "mainwin/ShortCodeReport.h"
#include "mainwin/TraceReports.h"
#include "masters/codetables/forms/MRKDSC.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/articles/PriceChangeList.h"
#include "masters/articles/forms/GLEAMPLU.h"
#include "masters/departments/forms/EAN.h"
#include "masters/departments/forms/GRUPPOM.h"
#include "masters/departments/forms/INGREDIE.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/departments/forms/TARE.h"
#include "masters/scales/forms/BILANCE.h"
#include "masters/scales/forms/FISSI.h"
#include "masters/texts/forms/TDESC.h"
#include "masters/texts/forms/TESTISCO.h"
#include "masters/texts/forms/TESTOETI.h"
#include "masters/texts/forms/TextWindows.h"
#include "masters/tracetables/forms/ReferenceWindows.h"
#include "platform/clock/FixedClock.h"
#include "reports/ReportControl.h"
#include "reports/PrintReport.h"
#include "reports/forms/ReportDialog.h"
#include "reports/forms/SELDATE4.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/IVA.h"
#include "masters/frame/forms/MasterWindow.h"
#include "reports/forms/ReportParameterWindows.h"
#include "reports/forms/ReportPrinter.h"
#include "common/forms/FormsTestKit.h"
#include "reports/ParameterWindows.h"
#include "settings/DemoShop.h"
#include "settings/LoadSaveSetup.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/PdfText.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/TransferBatch.h"

#include "db/Database.h"
#include "upgrade/UpgradeDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QTest>
#include <QRadioButton>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include "SourceDir.h"

namespace talvero::reports {
namespace {

// Runs the report menu handlers, the parameter windows and the print buttons of the master windows
// on a scratch shop database, and checks the text of the PDF that comes out. The fixture copies
// the shipped templates into the shop's folder, sends output to the printer, which becomes a PDF
// in STAMPE where none is installed, and replaces three parameter windows by functions that only
// set the range. A test inserts rows, queues the answers to the dialogs it expects, calls a
// handler and takes the text with printedText. Later fixtures add list windows and simulated
// scales. Settings, user departments and the SPOOL control are shared globals.
class ReportPdfTest : public test::ShopDatabaseTest {
protected:
    ReportPdfTest()
    {
        test::UseUpgradedSchema(shop);
        // Starts from default settings, so that nothing an earlier test changed reaches this one.
        // The values the reports need are then filled in below.
        settings::setup() = settings::Setup{};
        settings::setup().DSN = QStringLiteral("talvero");
        InstallReportWindows();
        const QDir shipped(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports"));
        // The templates are copied beside the database and CartellaRapporti points there, so the
        // reports run on the shipped layouts. QFile::copy does not overwrite a file that already
        // exists.
        for (const QString& f : shipped.entryList({QStringLiteral("*.RPT")}))
            QFile::copy(shipped.filePath(f), shop.file(f));
        auto& s = settings::setup();
        s.CartellaRapporti = shop.path();
        s.OutputReportIF = 1;  // the printer: a PDF in STAMPE where none is installed
        s.OutputReportBatch = 1;
        s.Online = QStringLiteral("1");
        s.PuntoVendita = QStringLiteral("Macelleria Demo");
        s.TitoloTrcRegCaSca = QStringLiteral("Registro Carico/Scarico");
        // These replacements show no window: they fill the report range and return, as if the user
        // had confirmed. They are assigned after InstallReportWindows, so they hold whatever that
        // call put in place. Tests that want the real windows install them again.
        parameterWindows().SELDATE1 = [](const Seldate1Setup&) {
            DataInizio = QDate(2026, 12, 26);
            DataFine = QDate(2026, 12, 26);
        };
        parameterWindows().frmFiltroRptPLU = [] { DataInizio = DataFine = QDate(2026, 12, 26); };
        parameterWindows().SELSCON = [] {
            DataInizio = QDate(2026, 12, 26);
            NumeroScontrino = QStringLiteral("99999");
        };
    }
    ~ReportPdfTest() override
    {
        // The parameter windows, the report output and the settings are process-wide, so they go
        // back to their defaults before another test runs.
        parameterWindows() = ParameterWindows();
        setReportOutput(nullptr);
        settings::setup() = settings::Setup();
    }

    // Previews earlier tests left open.
    static void closePreviews()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
                w->close();
        // A window that deletes itself on closing only posts the deletion. Sending these events
        // here carries it out at once, so a later search through the top-level widgets does not
        // find the old previews.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The text of the one PDF printed since the last call; its first page as a picture too.
    QString printedText(const QString& screen = {})
    {
        // Taking the text uses the PDF up, so a second call reports only what was printed in
        // between. With nothing printed the text is "(nessun PDF)".
        return test::TakePrintedText(shop.file(QStringLiteral("STAMPE")), screen);
    }
    void exec(const QString& sql) { db().execute(sql); }
    // The real parameter windows, and what the user does in the next SELDATE4 shown.
    void answerSeldate4(const std::function<void(SELDATE4&)>& act)
    {
        // Puts the real windows in place of the fixture's functions; otherwise no SELDATE4 would
        // open and the queued steps would have no window to act on.
        InstallReportParameterWindows(nullptr);
        // The steps are captured by value because they run later, inside the menu handler, when
        // this method has already returned.
        ui->answerModal([act](QWidget* window) {
            auto* filter = dynamic_cast<SELDATE4*>(window);
            EXPECT_NE(filter, nullptr);
            if (filter)
                act(*filter);
            // The steps must close the window themselves with one of its buttons; its own result
            // is then passed on. Another kind of window fails the check above and gives 0.
            return filter ? filter->result() : 0;
        });
    }

    // The day the rows are written for. In the tables that hold day numbers it is 46382, and 46381
    // is the day before, as the price change rows below pair them.
    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(19, 30))};
    test::ScriptedUiScope ui;
};

void addTotals(test::ShopDatabase& shop, const char* table, int dep, const char* depName, int plu, const char* name,
               int items, int grams, int cents)
{
    // Weights are whole grams and amounts whole cents, which the reports print with three and two
    // decimals. The names go into the statement as they are, so they must hold no apostrophe, and
    // no percent sign followed by a digit, which a later arg would replace.
    shop.connection().execute(
        QStringLiteral("INSERT INTO %1 (DEP_CODE, DEP_DESC, PLU_CODE, PLU_DESC, NITEMS, WEIGHT, AMOUNT, DATANR) "
                       "VALUES (%2, '%3', %4, '%5', %6, %7, %8, 46382)")
            .arg(QLatin1String(table))
            .arg(dep)
            .arg(QLatin1String(depName))
            .arg(plu)
            .arg(QLatin1String(name))
            .arg(items)
            .arg(grams)
            .arg(cents));
}

TEST_F(ReportPdfTest, PluTotalsGroupByDepartmentWithTheirTotals)
{
    // With 0 the report reads the totals table RP_GEN filled below, not the receipts.
    settings::setup().TipoRapporti = 0;
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA'), (2, 'SALUMERIA')"));
    addTotals(shop, "RP_GEN", 1, "0", 10, "BISTECCA", 3, 1234, 2590);  // the totals carry the article's group
    addTotals(shop, "RP_GEN", 1, "0", 11, "MACINATO", 2, 56, 410);
    addTotals(shop, "RP_GEN", 2, "0", 20, "PROSCIUTTO", 1, 300, 900);
    mainwin::mnuRapBilGen_Click();
    const QString text = printedText(QStringLiteral("report-rpgen"));
    // Department 1 weighs 1234 + 56 = 1290 grams, printed 1,290, and sells 2590 + 410 = 3000
    // cents, printed 30,00. With department 2 the general total is 1,590 and 39,00. The totals
    // rows carry "0" as department name, so MACELLERIA can only come from REPARTI.
    for (const char* expected : {"Rapporto PLU", "Macelleria Demo", "Dal: 26/12/2026", "Reparto: 1 - MACELLERIA",
                                 "BISTECCA", "MACINATO", "1,290", "30,00", "Reparto: 2 - SALUMERIA", "PROSCIUTTO",
                                 "Totale generale", "1,590", "39,00", "Pagina 1 di 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ReportPdfTest, AUserWithDepartmentsSeesOnlyTheirs)
{
    settings::setup().TipoRapporti = 0;
    settings::RepartiUtente = {QStringLiteral("2")};
    addTotals(shop, "RP_GEN", 1, "MACELLERIA", 10, "BISTECCA", 3, 1234, 2590);
    addTotals(shop, "RP_GEN", 2, "SALUMERIA", 20, "PROSCIUTTO", 1, 300, 900);
    mainwin::mnuRapBilGen_Click();
    const QString text = printedText();
    // Department 2 must really be printed: an empty report would pass the check for the absent
    // article too.
    EXPECT_TRUE(text.contains(QStringLiteral("PROSCIUTTO"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("BISTECCA"))) << text.toStdString();
}

TEST_F(ReportPdfTest, PriceChangeListPrintsTodaysRowsOfTheUsersDepartments)
{
    // The user has two departments and only 3 has changes. Of the three rows one is wanted, one is
    // of the day before and one is of department 5, so date and department are each tested by one
    // row.
    settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("7")};
    exec(QStringLiteral("INSERT INTO RPMODIFICHE (DATANR, DATA_IN, TIPO, CODREP, DESREP, CODPLU, DESPLU, OLDPRZ1, NEWPRZ1, "
                        "OLDPRZ2, NEWPRZ2) VALUES (46382, '26/12/2026', 'MODIFICA', 3, 'SALUMERIA', 10, 'PROSCIUTTO', 12.5, "
                        "13.9, 0, 0), (46381, '25/12/2026', 'INSERIMENTO', 3, 'SALUMERIA', 11, 'MORTADELLA', 0, 8.5, 0, 0), "
                        "(46382, '26/12/2026', 'MODIFICA', 5, 'FORMAGGI', 20, 'GRANA', 20, 21, 0, 0)"));
    masters::articles::PrintModifiche();
    const QString text = printedText(QStringLiteral("report-rpmodifiche"));
    settings::RepartiUtente.clear();
    for (const char* expected : {"Reparto: 3 - SALUMERIA", "26/12/2026", "MODIFICA", "PROSCIUTTO", "12,50", "13,90"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    for (const char* absent : {"MORTADELLA", "GRANA"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << "\n" << text.toStdString();
    // The price headings in two lines at most: "Prezzo 1" stays on the first.
    EXPECT_EQ(text.count(QStringLiteral("Prezzo 1")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Prezzo 2")), 2) << text.toStdString();
    // The list prints without asking or telling anything.
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ReportPdfTest, ReceiptsOfTheDayPerReceipt)
{
    // Two article lines and the scale's total line of receipt 12, which is not added again.
    exec(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, OPERATORE, TIPOTRAN, PLU, "
                        "TOTALEARTICOLI, TOTALEPESO, TOTALE) VALUES (12, '2026-12-26 00:00:00', '1899-12-30 09:15:00', 1, 1, "
                        "3, 1, 10, 1, 750, 1580), (12, '2026-12-26 00:00:00', '1899-12-30 09:16:00', 1, 1, 3, 1, 11, 1, 250, "
                        "420), (12, '2026-12-26 00:00:00', '1899-12-30 09:16:00', 1, 1, 3, 3, NULL, 2, 1000, 2000), "
                        "(13, '2026-12-25 00:00:00', '1899-12-30 09:16:00', 1, 1, 3, 1, 11, 1, 999, 999)"));
    mainwin::mnuRapBilScn_Click();
    const QString text = printedText(QStringLiteral("report-rapsco"));
    // The two article lines give 750 + 250 = 1000 grams and 1580 + 420 = 2000 cents, the same
    // figures as the scale's own line of type 3. Adding that line as well would print 2,000, which
    // the next check rules out.
    for (const char* expected : {"Rapporto scontrini", "Scontrino: 12", "09:15", "Totale Scontrino: 12", "1,000", "20,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("2,000"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Scontrino: 13")));
}

TEST_F(ReportPdfTest, RegisterListsALotMissingFromTheRegisterWithNoLoad)
{
    // Row 0 holds the captions of the text fields. "Razza" is put before a lot's own text, so lot
    // 101 prints "Razza Limousine".
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, RIGA1, RIGA2) VALUES (0, 0, 'Razza', '.')"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, SERIALNUMBER, IDKEY, STATUS, RIGA1, RIGA2) VALUES "
                        "(1, 0, 101, 'IT001', 1, 'Limousine', 'Nato in Francia'), (2, 0, 102, 'IT002', 4, 'Charolaise', '')"));
    // Only lot 101 gets a load. Lot 102 has sales and no register row, so it must be listed with
    // 0,000 loaded and 0,056 sold instead of dropping out of the report.
    exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, RIGA, TIPOPESO, DATAOP, PESOCL) VALUES "
                        "(101, 1, 1, '2026-12-20 08:00:00', 120500)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER, TIPOTRAN, "
                        "TOTALEPESO) VALUES (1, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 0, 1234), "
                        "(2, '2026-12-26 00:00:00', 1, 1, 10, 2, 102, 0, 56)"));
    // The flag is global and is lowered again as soon as the handler returns.
    mainwin::BatchReport = true;
    mainwin::mnuRapCaSca_Click();
    mainwin::BatchReport = false;
    const QString text = printedText(QStringLiteral("report-registro"));
    EXPECT_EQ(SPOOL().ReportTitle, QStringLiteral("Registro Carico/Scarico        Nome Pdv: Macelleria Demo"));
    // The first 28 characters reach up to the opening quote. What follows is the name of the
    // computer the test runs on, so it cannot be compared with a fixed text.
    EXPECT_EQ(SPOOL().SelectionFormula.left(28), QStringLiteral(" {RP_HALVO.COMPUTERNAME} = '"));
    for (const char* expected : {"Registro carico/scarico", "Nome Pdv: Macelleria Demo",
                                 "Registro del: 26/12/2026", "IT001", "Razza Limousine", "Nato in Francia", "120,500",
                                 "1,234", "IT002", "0,000", "0,056", "NON DEFINITA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ReportPdfTest, EarTagReportWithItsSubreports)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, SERIALNUMBER, IDKEY, STATUS) VALUES (1, 0, 101, 'IT001', 1)"));
    exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, RIGA, IDKEY, TIPOPESO, DATAOP, DESCR, PESOCL) VALUES "
                        "(101, 1, 'IT001', 1, '2026-12-20 08:00:00', 'Mezzena', 120500)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, PLU, DESPLU, LOTTO, SERIALNUMBER, "
                        "IDKEY, TIPOTRAN, TOTALEARTICOLI, TOTALEPESO) VALUES (1, '2026-12-26 00:00:00', "
                        "'1899-12-30 10:00:00', 1, 1, 10, 'BISTECCA', 1, 101, 'IT001', 0, 1, 1234)"));
    // Set before the filter window opens, because the department list whose text is checked below
    // is shown from this level.
    settings::setup().LivelloTracciabilita = 2;
    // Queued before the menu handler is called, since the filter window opens inside it.
    answerSeldate4([](SELDATE4& filter) {
        EXPECT_FALSE(filter.chkSubtotaleGiornaliero->isHidden());
        EXPECT_EQ(filter.cboRepTracciabilita->currentText(), QStringLiteral("0 - TRACC. GENERALE"));
        filter.Command2[0]->click();  // today, general traceability
    });
    mainwin::mnuRapCodIdn_Click();
    const QString text = printedText(QStringLiteral("report-logtrcm"));
    // The texts come from different parts of one document: the sales lines of the lot, the
    // register of loads with "Mezzena", and the totals per lot. A subreport that failed to print
    // would leave its own texts out.
    for (const char* expected : {"Marca auricolare / Codice breve", "Tracciabilita' generale", "Lotto: 1 - IT001", "BISTECCA",
                                 "Registro ingressi", "Mezzena", "120,500", "Totali generali per lotto",
                                 "Periodo: DAL 26/12/2026 AL 26/12/2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// A day of sales on the demo shop: receipt lines of two departments, two operators, a group.
void daySales(test::ShopDatabase& shop)
{
    // frmFiltroRptPLU confirmed with its defaults: every department and article.
    parameterWindows().frmFiltroRptPLU = [] {
        // The day is set here too, because this function replaces the one of the fixture, which
        // set only the dates.
        DataInizio = DataFine = QDate(2026, 12, 26);
        RepartoDa = QStringLiteral("0000"), RepartoA = QStringLiteral("9999");
        PluDa = QStringLiteral("000000"), PluA = QStringLiteral("999999");
    };
    // Any value but 0 makes the reports add up the receipts below instead of the scales' totals
    // tables.
    settings::setup().TipoRapporti = 1;
    auto& c = shop.connection();
    c.execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA'), (2, 'SALUMERIA')"));
    c.execute(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE) VALUES (3, 'MARIO'), (4, 'LUCIA')"));
    c.execute(QStringLiteral("INSERT INTO GMERCE (CODREP, CODGM, DESGM) VALUES (1, 5, 'BOVINO')"));
    c.execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 10, 'BISTECCA'), (2, 20, 'PROSCIUTTO')"));
    // Department 1 sells 2590 + 410 = 3000 cents and department 2 sells 900. By operator, 3 has
    // 2590 and 4 has 410 + 900 = 1310. The last line is of the day before, and its 9999 cents
    // would show up as 99,99 if the date filter let it through.
    c.execute(QStringLiteral(
        "INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, OPERATORE, PLU, GMERCE, PESOPEZZO, TRANSAZIONE, "
        "TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, IMPORTO_NETTO, ORANR) VALUES "
        "(1, '2026-12-26 00:00:00', '1899-12-30 09:00:00', 1, 1, 3, 10, 5, 0, 0, 0, 1, 1234, 2590, 2590, 900), "
        "(2, '2026-12-26 00:00:00', '1899-12-30 09:10:00', 1, 1, 4, 10, 5, 0, 0, 0, 1, 56, 410, 410, 910), "
        "(3, '2026-12-26 00:00:00', '1899-12-30 09:20:00', 2, 2, 4, 20, 0, 0, 0, 0, 1, 300, 900, 900, 920), "
        "(4, '2026-12-25 00:00:00', '1899-12-30 09:20:00', 2, 2, 4, 20, 0, 0, 0, 0, 1, 999, 9999, 9999, 920)"));
}

void expectAll(const QString& text, std::initializer_list<const char*> expected)
{
    // Does not stop at the first text it cannot find, so one run tells everything that is absent
    // from the page.
    for (const char* e : expected)
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
}

TEST_F(ReportPdfTest, GiornaleDiFondoPrintsTheRegisterItsFilterBuilt)
{
    // One lot with a load on 20/12, a sale and a justified movement on 26/12. The three come from
    // different tables and must meet in one register.
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, IDKEY, STATUS) VALUES (1, 0, 0, 101, 'IT001', 1)"));
    exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, CODREP, CODGM, RIGA, IDKEY, TIPOPESO, DATAOP, PESOCL) VALUES "
                        "(101, 0, 0, 1, 'IT001', 1, '2026-12-20 00:00:00', 120500)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER, IDKEY, "
                        "TIPOTRAN, TOTALEPESO) VALUES (1, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 'IT001', 0, 1234)"));
    exec(QStringLiteral("INSERT INTO GIUSTIFICO (SERIALNUMBER, DATAOP, CODREP, CODGM, RIGA, MOV, CAUSALE, NOTEOP) VALUES "
                        "(101, '2026-12-26 00:00:00', 0, 0, 1, 1, 'Vendita banco', 'Nota')"));
    answerSeldate4([](SELDATE4& filter) {
        EXPECT_FALSE(filter.chkDateOrderBy->isHidden());
        EXPECT_TRUE(filter.chkSubtotaleGiornaliero->isHidden());
        // Choosing the whole interval is what prints "Periodo: GLOBALE" and lets in the load of
        // 20/12, six days before the clock's day.
        filter.Option1[0]->click();
        filter.chkDateOrderBy->setChecked(true);
        filter.Command2[0]->click();
    });
    mainwin::mnuTrcGiornale_Click();
    // Ticking the order by date gives the control an ascending sort on the work table's date.
    EXPECT_EQ(SPOOL().sortFields().at(0), QStringLiteral("+{RP_HALVO.DATE1}"));
    expectAll(printedText(QStringLiteral("report-trcgiornale")),
              {"Giornale di fondo", "Periodo: GLOBALE", "20/12/2026", "IT001", "120,500", "26/12/2026", "1,234",
               "Vendita banco", "Nota"});

    // Left with Esci: nothing printed, no message.
    answerSeldate4([](SELDATE4& filter) { filter.Command2[1]->click(); });
    // The PDF of the first run was already taken above, so any text found now would have been
    // printed by this cancelled run.
    mainwin::mnuTrcGiornale_Click();
    EXPECT_EQ(printedText(), QStringLiteral("(nessun PDF)"));
}

TEST_F(ReportPdfTest, WorkTableReportsOfADayOfSales)
{
    daySales(shop);
    mainwin::mnuRapBilGen_Click();
    expectAll(printedText(QStringLiteral("report-rpgenerale")), {"Rapporto PLU", "Reparto: 1", "BISTECCA", "1,290",
                                                               "30,00", "PROSCIUTTO", "0,300", "39,00"});
    // The steak belongs to group 5, BOVINO. The ham was sold with group 0, which has no name in
    // GMERCE and is printed as not classified, so its 9,00 still enters the total of 39,00.
    mainwin::mnuRapBilGrp_Click();
    expectAll(printedText(), {"Rapporto gruppi merceologici", "BOVINO", "NON CLASSIFICATO", "30,00", "39,00"});
    // Operator 3 has one sale of 25,90; operator 4 has 4,10 in department 1 and 9,00 in department
    // 2, together 13,10.
    mainwin::mnuRapBilOpe_Click();
    expectAll(printedText(QStringLiteral("report-rpoperatori")), {"Rapporto operatori", "MARIO", "LUCIA", "25,90", "13,10",
                                                                "39,00"});
    mainwin::mnuRapBilRep_Click();
    const QString departments = printedText(QStringLiteral("report-rpreparti"));
    expectAll(departments, {"Rapporto reparti", "MACELLERIA", "SALUMERIA", "30,00", "9,00", "39,00"});
    EXPECT_FALSE(departments.contains(QStringLiteral("99,99")));  // the day before is not in the range
}

TEST_F(ReportPdfTest, WorkTableReportsShowAUserOnlyTheirDepartments)
{
    daySales(shop);
    // The restriction must hold for the work tables as well, where the report is built from
    // receipts: it is checked on the department report and again on the article report.
    settings::RepartiUtente = {QStringLiteral("2")};
    mainwin::mnuRapBilRep_Click();
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("SALUMERIA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("MACELLERIA"))) << text.toStdString();
    mainwin::mnuRapBilGen_Click();
    const QString articles = printedText();
    EXPECT_TRUE(articles.contains(QStringLiteral("PROSCIUTTO"))) << articles.toStdString();
    EXPECT_FALSE(articles.contains(QStringLiteral("BISTECCA"))) << articles.toStdString();
}

TEST_F(ReportPdfTest, VatTotalsOfTheDay)
{
    settings::setup().TipoRapporti = 0;
    // As the VAT totals store them: code and amount; the rate's name is the VAT table's.
    exec(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA 10%', 10), (2, 'IVA 22%', 22)"));
    // The second row is of day 46381, the day before, so its rate must not be printed.
    exec(QStringLiteral("INSERT INTO RP_VAT (VAT_CODE, VAT_DESC, NITEMS, WEIGHT, AMOUNT, DATANR) VALUES "
                        "(1, '', 0, 0, 3900, 46382), (2, '', 0, 0, 500, 46381)"));
    // Refusing the download makes the report print the rows stored above as they are.
    ui->answer(ui::mb::Cancel);  // the VAT report always offers the download
    mainwin::mnuRapBilIVA_Click();
    const QString text = printedText(QStringLiteral("report-erpiva"));
    expectAll(text, {"Rapporto aliquote IVA", "IVA 10%", "39,00"});
    EXPECT_FALSE(text.contains(QStringLiteral("IVA 22%")));
}

TEST_F(ReportPdfTest, ChangedLotsAndShortCodes)
{
    // Lot 101 has FLAG 1 and is listed as changed; lot 102 has FLAG 0 and must stay out.
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, IDKEY, STATUS, FLAG) VALUES "
                        "(1, 0, 0, 101, 'IT001', 1, 1), (2, 0, 0, 102, 'IT002', 1, 0)"));
    mainwin::mnuRapTrcVar_Click();  // always to the preview window
    // The preview leaves no PDF to read, so the report still set on the control is built again and
    // checked as HTML.
    const QString lots = ReportHtml(SPOOL().Build());
    expectAll(lots, {"Anagrafica lotti variati", "IT001"});
    EXPECT_FALSE(lots.contains(QStringLiteral("IT002")));

    settings::setup().LivelloTracciabilita = 1;
    // Code 7 is of today. Code 8 is six days older, 46376 against 46382, and must not enter the
    // selection.
    exec(QStringLiteral("INSERT INTO RPSHS (SHCODE, SHUNT, SHWHT, DFBOOK, DATAPR, DATAER) VALUES "
                        "(7, 3, 2500, '26/12/26', 46382, 46382), (8, 1, 100, '20/12/26', 46376, 46376)"));
    ui->answer(ui::mb::No);
    mainwin::mnuRapCodBrv_Click();
    const QString codes = printedText(QStringLiteral("report-shcode"));
    expectAll(codes, {"Codici brevi", "2,500", "26/12/26"});  // the first booking's date on one line
    // A code is written twice in the selection, once for each of its two terms. Here both come out
    // the same, as only code 7 has sales in the period.
    EXPECT_EQ(SPOOL().SelectionFormula, QStringLiteral(" {RPSHS.SHCODE} = 7 OR  {RPSHS.SHCODE} = 7"));
}

// Short codes with sales in the period each add two terms to the selection: 99 of them (198
// terms) still print, from the menu as from the job.
TEST_F(ReportPdfTest, ShortCodesOfAWholeDayPrintHoweverMany)
{
    settings::setup().LivelloTracciabilita = 1;
    settings::setup().MaxShortcode = 99;
    // The weight is 1000 plus the code, so every row has its own figure: 1,001 for the first code
    // and 1,099 for the last. Finding both shows that the list was not cut at either end.
    for (int code = 1; code <= 99; ++code)
        exec(QStringLiteral("INSERT INTO RPSHS (SHCODE, SHUNT, SHWHT, DFBOOK, DATAPR, DATAER) VALUES "
                            "(%1, 1, %2, '26/12/26', 46382, 46382)")
                 .arg(code)
                 .arg(1000 + code));
    ui->answer(ui::mb::No);
    // The control is shared between the tests, so its count of prints is compared with the value
    // before the click and not with a fixed number.
    const int printed = SPOOL().Printed;
    mainwin::mnuRapCodBrv_Click();
    EXPECT_EQ(SPOOL().LastErrorNumber, 0) << SPOOL().LastErrorString.toStdString();
    EXPECT_EQ(SPOOL().Printed, printed + 1);
    expectAll(printedText(), {"Codici brevi", "1,001", "1,099"});
}

TEST_F(ReportPdfTest, OperatorReceiptReportsBuiltByTheirWindow)
{
    daySales(shop);
    // Comes after daySales, which puts its own function in place of one of the windows; the other
    // way round that function would stay.
    InstallReportParameterWindows(nullptr);
    const auto confirm = [](QWidget* window) {
        test::SaveScreen(*window, QStringLiteral("SELDATE2"));
        // The windows opened here are report dialogs, so the cast is a static one. Conferma runs
        // with the default fields, and the 1 returned tells the caller that the window was
        // accepted.
        static_cast<ReportDialog*>(window)->Conferma();
        return 1;
    };
    ui->answerModal(confirm);
    mainwin::mnuRapBilOpeAna_Click();
    expectAll(printedText(QStringLiteral("report-opeana")), {"Scontrini analitico", "BISTECCA", "PROSCIUTTO", "25,90"});
    // Queued again, since the second report opens its own window.
    ui->answerModal(confirm);
    mainwin::mnuRapBilOpeRgp_Click();
    const QString grouped = printedText();
    expectAll(grouped, {"Scontrini raggruppato", "BISTECCA", "9,00"});
    // The sale of 99,99 belongs to the day before and must not slip in through the window's
    // default dates.
    EXPECT_FALSE(grouped.contains(QStringLiteral("99,99")));
    ui->answerModal([](QWidget* window) {
        test::SaveScreen(*window, QStringLiteral("SELDATE5"));
        static_cast<ReportDialog*>(window)->Conferma();
        return 1;
    });
    mainwin::mnuRapBilRepFas_Click();
    // The three sales of the day are at 9:00, 9:10 and 9:20, so they fall in one slot from 09:00
    // to 10:00, which holds 30,00 for department 1 and 9,00 for department 2.
    expectAll(printedText(QStringLiteral("report-repfas")), {"Reparti per fascia oraria", "09:00", "10:00", "30,00", "9,00"});
    ui->answerModal([](QWidget* window) {
        test::SaveScreen(*window, QStringLiteral("SELDATE3"));
        static_cast<ReportDialog*>(window)->Conferma();
        return 1;
    });
    mainwin::mnuRapBilOpeFas_Click();
    expectAll(printedText(QStringLiteral("report-opefas")), {"Operatori per fascia oraria", "Operatore: 3", "Operatore: 4", "25,90", "13,10"});
}

// A report folder without the file: every road tells it once, with the path the user set; the
// sales report, whose handler passes over the control's errors, used to end silently.
TEST_F(ReportPdfTest, AMissingReportFileIsToldOnceOnEveryRoad)
{
    settings::setup().TipoRapporti = 0;
    settings::setup().OutputReportIF = 0;  // no printer dialog first
    // A folder the fixture puts no templates in. The copies stay in the shop's own folder, so a
    // report found there would mean the setting was not followed.
    settings::setup().CartellaRapporti = shop.file(QStringLiteral("VUOTA"));
    // One row for each way a report reaches the printer, with the template whose name the message
    // must carry.
    const struct {
        const char* road;
        const char* file;
        std::function<void()> print;
    } roads[] = {
        {"sales report", "ERPGEN.RPT", [] { mainwin::mnuRapBilGen_Click(); }},
        {"master window", "IVA.RPT", [] { PrintReport(QStringLiteral("Lista IVA"), {}, settings::setup().CartellaRapporti + QStringLiteral("\\IVA.RPT")); }},
        {"own control", "TDESC.RPT", [] { PrintOnControl(settings::setup().CartellaRapporti + QStringLiteral("\\TDESC.RPT"), {}); }},
        {"trace report", "TRCCOL.RPT", [] { mainwin::mnuRapTrcVar_Click(); }},
    };
    for (const auto& r : roads) {
        // One answer is queued and exactly one more box is expected: none would mean a silent
        // failure, two that both the control and its caller told it.
        const size_t before = ui->boxes().size();
        ui->answer(ui::mb::OK);
        r.print();
        ASSERT_EQ(ui->boxes().size(), before + 1) << r.road;
        const auto& box = ui->boxes().back();
        // The path in the message is the folder as set, a backslash and the file name, so the user
        // reads the setting back as it was entered.
        EXPECT_EQ(box.text, QStringLiteral("Impossibile trovare il report %1\\%2.")
                                .arg(settings::setup().CartellaRapporti, QLatin1String(r.file)))
            << r.road << ": " << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Messaggio di Servizio")) << r.road;
        EXPECT_EQ(box.icon, ui::mb::Exclamation) << r.road;
    }
}

// Without a printer the preview's print dialog proposes a PDF in STAMPE, not the home folder, and
// a report sent to the printer says where its PDF went.
TEST_F(ReportPdfTest, WithoutAPrinterPdfsGoToStampeAndAreTold)
{
    // With a printer installed the output would go there and not to a file, so there would be
    // nothing to check.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    const QString iva = settings::setup().CartellaRapporti + QStringLiteral("\\IVA.RPT");
    const QString stampe = QDir(shop.file(QStringLiteral("STAMPE"))).filePath(QStringLiteral("IVA-"));
    // The preview is found by its object name, so older ones must be gone before this one is
    // opened.
    closePreviews();
    settings::setup().OutputReportIF = 0;
    PrintReport(QStringLiteral("Lista IVA"), {}, iva);
    QPrintPreviewDialog* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
            preview = qobject_cast<QPrintPreviewDialog*>(w);
    // Stays null when no visible preview exists or when the window found is of another class. The
    // test stops here, because the next line uses the pointer.
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->printer()->outputFileName().startsWith(stampe)) << preview->printer()->outputFileName().toStdString();
    preview->close();

    // From here the report goes to the printer: the printer dialog is accepted, and the status
    // line has to name the PDF in the same folder.
    settings::setup().OutputReportIF = 1;
    ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });  // the printer dialog
    PrintReport(QStringLiteral("Lista IVA"), {}, iva);
    // Stops the test on an empty history, on which last() must not be called.
    ASSERT_FALSE(ui->statusHistory().isEmpty());
    EXPECT_TRUE(ui->statusHistory().last().startsWith(QStringLiteral("1: Rapporto salvato in ") + stampe))
        << ui->statusHistory().last().toStdString();
}

// A preview asked for from a modal window stands in front of it and takes the keys and clicks.
TEST_F(ReportPdfTest, APreviewFromAModalWindowIsTheActiveWindow)
{
    // An older preview would carry the same object name and could be taken for the new one.
    closePreviews();
    settings::setup().OutputReportIF = 0;
    std::unique_ptr<masters::MasterWindow> window(masters::NewIVA());
    test::TypedRoad road;
    // Becomes null by itself when the preview is destroyed, so the checks after Esc can be made
    // whether the window was only closed or also deleted.
    QPointer<QWidget> preview;
    QString active;  // the name of the active window
    bool closedByEsc = false;
    // The steps run while the window is modal, which is the case to be tested: a modal window
    // keeps keys and clicks from the windows it blocks.
    road.exec(*window, [&](QWidget&) {
        test::Click(*window->Command2[2]);  // "&Stampa"
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
                preview = w;
        // The master window must be closed on this path too, or its modal loop would not end.
        if (!preview)
            return test::Click(*window->Command2[3]);
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == preview; }, 2000);
        // The wait above gives up after two seconds, so the name is read again here. If another
        // window is active, its name turns up in the failed comparison.
        if (QWidget* w = QApplication::activeWindow())
            active = w->objectName();
        // Esc through the window system, which holds back the keys of a window the modal one blocks.
        QTest::keyClick(preview->windowHandle(), Qt::Key_Escape);
        closedByEsc = !preview || !preview->isVisible();
        // If Esc did not work the preview is closed by hand, so that the master window can be left
        // and the test fails on its checks instead of hanging.
        if (preview)
            preview->close();
        test::Click(*window->Command2[3]);  // "&Esci"
    });
    EXPECT_EQ(active, QStringLiteral("ReportPreview"));
    EXPECT_TRUE(closedByEsc);
}

TEST_F(ReportPdfTest, AFailedPrintIsTheLastError)
{
    auto& spool = SPOOL();
    // Two different failures on the same control: first a template that does not exist, then an
    // existing one with a selection that is no formula.
    spool.ReportFileName = shop.file(QStringLiteral("NONCE.RPT"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(spool.PrintReport(), ReportControl::ErrFileNotFound);
    spool.ReportFileName = shop.file(QStringLiteral("IVA.RPT"));
    // The text goes on after the comparison with a second statement. The whole selection has to be
    // refused, and the table must still be in the database afterwards.
    spool.SelectionFormula = QStringLiteral("{IVA.CODIVA} = '1'; DROP TABLE IVA");
    EXPECT_EQ(spool.PrintReport(), ReportControl::ErrFormula);
    EXPECT_TRUE(spool.LastErrorString.contains(QStringLiteral("Errore nella formula"))) << spool.LastErrorString.toStdString();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IVA'")).toLong(), 1);
}

TEST_F(ReportPdfTest, GroupsAndMarkupsPrintTheirLiveRowsUnderTheirOwnTitle)
{
    // One live row and one withdrawn row in each table. Groups are withdrawn by FLAG 1 here,
    // markups by the 2 in their last column.
    exec(QStringLiteral("INSERT INTO ROVING (CDGROUP, DSGROUP, FLAG) VALUES (1, 'Salumi', 0), (2, 'Vecchio', 1)"));
    exec(QStringLiteral("INSERT INTO MARKDSC VALUES (2, 'SCONTO', 'SCONTO 10', '-', 12.5, 0), (3, 'VIA', 'VIA', '+', 1, 2)"));
    // What an earlier report left behind stays out.
    SPOOL().ReportTitle = QStringLiteral("Giornale di fondo");
    // A sort on a table that the groups report does not read. It has to be cleared along with the
    // title before the new report is printed.
    SPOOL().setSortField(0, QStringLiteral("+{SHORTCODE.DATA}"));
    std::unique_ptr<masters::MasterWindow> groups(service::NewROVING(nullptr));
    // The printer dialog opens inside the click, so its answer is queued first.
    ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });
    groups->Command2[2]->click();
    EXPECT_EQ(SPOOL().WindowTitle, QStringLiteral("TALVERO - Gruppi a seguire il cliente"));
    EXPECT_EQ(SPOOL().Destination, 1);
    // The live rows are not picked by a selection set on the control: it is empty, and yet the
    // withdrawn group does not appear.
    EXPECT_TRUE(SPOOL().SelectionFormula.isEmpty());
    EXPECT_TRUE(SPOOL().ReportFileName.endsWith(QStringLiteral("\\ROVING.RPT")));
    QString text = printedText(QStringLiteral("report-roving"));
    EXPECT_TRUE(text.contains(QStringLiteral("Salumi"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Vecchio"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Giornale di fondo"))) << text.toStdString();
    // The second window prints on the same control, which now holds the title and file of the
    // groups. Its own title must take their place.
    service::MRKDSC markups;
    ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });
    markups.Command1[2]->click();
    EXPECT_EQ(SPOOL().WindowTitle, QStringLiteral("TALVERO - Tabella Maggiorazioni e Sconti"));
    text = printedText(QStringLiteral("report-mrkdsc"));
    for (const char* expected : {"Tabella Maggiorazioni e Sconti", "SCONTO 10", "12,5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("VIA"))) << text.toStdString();
}

// The list prints of the master windows, each through its own "&Stampa", over rows of two
// departments: a user of department 2 sees only that department's rows.
struct ListPrint {
    // The template's name without extension, spelled as in the file name the window sets; the
    // comparison minds upper and lower case.
    const char* report;
    // Makes a new window at each call. The caller owns it and deletes it after the print.
    std::function<QWidget*()> open;  // the window, on department 2 where it works on one
    // Decides whether an answer is queued for the printer dialog, so it has to agree with what the
    // window does.
    bool printDialog;  // through PrintReport, which asks for the printer first
    std::vector<const char*> shown;  // the title and department 2's rows (or rows of no department)
    // Null where the report has no department or the window already shows only one; the check is
    // then passed over.
    const char* otherDepartment;  // a row of department 1: listed unless the user has only 2
    std::vector<const char*> hidden;  // deleted rows, rows outside the window's selection
};

// The cases are shared by the test of a user without limits and the one of a user with department
// 2. The order matters in one place: the last check of the second test takes the entry at index 2,
// the merchandise groups.
const std::vector<ListPrint>& ListPrints()
{
    using namespace masters::departments;
    // Built at the first call and kept, so the reference given back stays valid. The windows
    // themselves are not made here, only the functions that open them.
    static const std::vector<ListPrint> cases = {
        {"BILANCE", [] { return scales::BILANCE::Open()->form; }, true,
         {"Lista bilance", "BANCO SALUMI", "Tova Ethernet", "SALUMERIA"}, "BANCO CARNE", {}},
        {"EAN", [] { return NewEAN(QStringLiteral("2"), QStringLiteral("SALUMERIA"), nullptr); }, true,
         {"Tabella codici EAN", "Reparto: 2 - SALUMERIA", "2PPPPPIIIII0C"}, "2CCCCCPPPPP0C", {}},
        {"GMERCE", [] { return NewGRUPPOM(nullptr); }, true,
         {"Anagrafica gruppi merceologici", "Reparto: 2 - SALUMERIA", "SUINO"}, "BOVINO", {"VECCHIO"}},
        {"TARA", [] { return NewTARE(QStringLiteral("2"), QStringLiteral("SALUMERIA"), nullptr); }, false,
         {"Tare per reparto", "Reparto: 2 - SALUMERIA", "250"}, nullptr, {"150", "999"}},
        {"REPARTI", [] { return masters::departments::REPARTI::Open()->form; }, true,
         {"Anagrafica reparti", "SALUMERIA", "SI"}, "MACELLERIA", {"CHIUSO"}},
        {"GLEAM",
         [] {
             // Opened on article 20 of department 2. The salami of the same department and the
             // steak of department 1 must both stay out, so the report has to follow the window's
             // article as well as its department.
             return new masters::articles::GLEAMPLU(QStringLiteral("2"), QStringLiteral("20"),
                                                    QStringLiteral("SALUMERIA"), QStringLiteral("PROSCIUTTO"));
         },
         false, {"Margini gleam per PLU", "PROSCIUTTO", "VERDE", "5,00", "10,00"}, nullptr, {"SALAME", "BISTECCA"}},
        {"INGRED",
         [] { return new INGREDIE(QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("SALUMERIA"),
                                  QStringLiteral("PROSCIUTTO")); },
         true, {"Tabella ingredienti per PLU", "PROSCIUTTO", "Suino", "sale"}, "Manzo", {"Vecchie", "|"}},
        {"OPERA", [] { return texts::NewOPERATORI(); }, true, {"Tabella operatori", "MARIO"}, nullptr, {"LUCIA"}},
        {"TDESC", [] { return new texts::TDESC(); }, true,
         {"Tabella testi descrittivi per reparto", "Salumi nostrani"}, "Carne nazionale", {"Tolto"}},
        {"TESTOSCO", [] { return new texts::TESTISCO(); }, true,
         {"Tabella testo scontrini per reparto", "Benvenuti in salumeria", "Arrivederci"}, "in macelleria", {}},
        {"TETICHE", [] { return new texts::TESTOETI(); }, true, {"Tabella testo etichette", "Conservare in frigorifero"},
         nullptr, {}},
        {"datetxt", [] { return texts::NewDATE(); }, true, {"Lista Testi Date", "Confezionato il"}, nullptr,
         {"Vecchio testo"}},
        {"fissi", [] { return new scales::FISSI(); }, true,
         {"Lista Codici Tasti Fissi", "Bilancia: 2 - BANCO SALUMI", "001"}, "BANCO CARNE", {}},
    };
    return cases;
}

class ListPrintTest : public ReportPdfTest {
protected:
    // Fills the tables of every list window, with rows of departments 1 and 2 where the table has
    // a department. Runs after the base constructor has upgraded the schema, so the columns named
    // here exist.
    ListPrintTest()
    {
        // FLAG 2 marks a deleted row in these tables, and such rows carry the texts expected to be
        // absent; a FLAG of 1, as on the ingredients of article 20, is still printed. Their list
        // "Suino|sale" keeps its entries apart with a bar, which must not reach the paper.
        for (const char* sql : {
                 "INSERT INTO REPARTI (CODREP, DESREP, CARICO, TRACC, FLAG) VALUES (1, 'MACELLERIA', 0, 0, 0), "
                 "(2, 'SALUMERIA', 1, -1, 0), (3, 'CHIUSO', 0, 0, 2)",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 10, 'BISTECCA'), (2, 20, 'PROSCIUTTO'), "
                 "(2, 21, 'SALAME')",
                 "INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP, DESTIP) VALUES (1, 'BANCO CARNE', '101', 'Tova seriale'), "
                 "(2, 'BANCO SALUMI', '104', 'Tova Ethernet')",
                 "INSERT INTO BILREP (CODBIL, CONTAT, CODREP, DESREP, MASTER) VALUES (1, 1, 1, 'MACELLERIA', 1), "
                 "(2, 1, 2, 'SALUMERIA', 1)",
                 "INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (1, '01', '2CCCCCPPPPP0C', 0), "
                 "(2, '02', '2PPPPPIIIII0C', 0)",
                 "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 5, 'BOVINO', 0, 0), "
                 "(2, 6, 'SUINO', 0, 0), (2, 7, 'VECCHIO', 0, 2)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 1, 150, 0), (2, 1, 250, 0), (2, 2, 999, 2)",
                 "INSERT INTO COLORI (CODCOL, DESCOL, ABILE) VALUES ('1', 'VERDE', 1)",
                 "INSERT INTO GLEAM (CODREP, CODPLU, CODCOL, MARGI1, MARGI2) VALUES (1, 10, '1', 4, 8), "
                 "(2, 20, '1', 5, 10), (2, 21, '1', 6, 12)",
                 "INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 10, 'Manzo', 1), "
                 "(2, 20, 'Suino|sale', 1), (2, 21, 'Vecchie', 2)",
                 "INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (3, 'MARIO', 0), (4, 'LUCIA', 2)",
                 "INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (1, 1, 'Carne nazionale', 0), "
                 "(2, 1, 'Salumi nostrani', 1), (2, 2, 'Tolto', 2)",
                 "INSERT INTO TESTOSCO (CODREP, HEADER, FOOTER) VALUES (1, 'Benvenuti in macelleria', 'Grazie'), "
                 "(2, 'Benvenuti in salumeria', 'Arrivederci')",
                 "INSERT INTO TETICHE (TETICHET) VALUES ('Conservare in frigorifero')",
                 "INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (1, 'Confezionato il', 0), "
                 "(2, 'Vecchio testo', 2)",
                 "INSERT INTO FISSI (COD, CODBIL, CODREP) VALUES ('001', 2, 2), ('002', 1, 1)"})
            exec(QString::fromLatin1(sql));
    }

    // The window's "&Stampa" clicked; the text of what it printed.
    QString print(const ListPrint& c, const QString& screen)
    {
        SPOOL().Destination = ReportControl::ToPrinter;  // what the windows that keep it print to
        // Owns the window opened by the case, so it is deleted on every way out of the method.
        std::unique_ptr<QWidget> window(c.open());
        QPushButton* stampa = nullptr;
        // The button is found by its label and not by an index, because the windows come from
        // different classes and number their buttons in their own way.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Stampa"))
                stampa = b;
        // Returns a text in place of a print, so the case fails on its expected words and the loop
        // goes on to the next window.
        if (!stampa)
            return QStringLiteral("(nessun pulsante Stampa)");
        EXPECT_TRUE(stampa->isEnabled());
        // Queued only for the windows that ask for a printer. An answer nobody takes would be left
        // over for a later dialog.
        if (c.printDialog)
            ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });
        stampa->click();
        // Shows that the click reached this window's own template, since the control still holds
        // the file of the case before.
        EXPECT_TRUE(SPOOL().ReportFileName.endsWith(QStringLiteral("\\%1.RPT").arg(QLatin1String(c.report))))
            << SPOOL().ReportFileName.toStdString();
        return printedText(screen);
    }
};

TEST_F(ListPrintTest, EachWindowPrintsItsLiveRowsUnderItsTitle)
{
    // Pictures are kept for these three reports only; the others pass an empty name.
    const QStringList screens = {QStringLiteral("BILANCE"), QStringLiteral("INGRED"), QStringLiteral("GMERCE")};
    for (const ListPrint& c : ListPrints()) {
        // Adds the report's name to any failure below, since the cases share the same lines.
        SCOPED_TRACE(c.report);
        const QString report = QString::fromLatin1(c.report);
        const QString text =
            print(c, screens.contains(report) ? QStringLiteral("report-list-") + report.toLower() : QString());
        for (const char* e : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
        // With no departments set for the user the row of department 1 must be there. This proves
        // that its absence in the test with a limited user comes from the limit.
        if (c.otherDepartment) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.otherDepartment))) << c.otherDepartment << "\n" << text.toStdString();
        }
        for (const char* e : c.hidden)
            EXPECT_FALSE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
    }
}

TEST_F(ListPrintTest, TraceReferenceTablesPrintWholeUnderTheirTitles)
{
    // The categories are emptied first, so the two inserted codes cannot clash with rows already
    // there. One breed has no description and no waste figure and must be listed all the same, and
    // the VAT mark of the sales categories, 1 or 0, is printed as SI or NO.
    for (const char* sql :
         {"INSERT INTO TRCISO (CODISON, CODISOA1, CODISOA2, DESISO) VALUES ('380', 'IT', 'ITA', 'Italia'), "
          "('250', 'FR', 'FRA', 'Francia')",
          "INSERT INTO VELLAN (CODTER, RAZZA, DESCRIZIONE, SFRIDO) VALUES ('PIE', 'PIEMONTESE', 'Da carne', 12), "
          "('CHI', 'CHIANINA', NULL, NULL)",
          "DELETE FROM CATEGORIE", "INSERT INTO CATEGORIE (CODICE, DESCRIZIONE) VALUES ('A', 'ADULTO'), ('V', 'VITELLO')",
          "INSERT INTO SALESCAT (CODICE, DESCRIZIONE, IVA) VALUES (1, 'Banco', 1), (2, 'Self service', 0)"})
        exec(QString::fromLatin1(sql));
    using namespace masters::tracetables;
    // These tables have no department and no deleted rows, so only the texts to be shown are
    // given.
    const ListPrint cases[] = {
        {"TRCISO", [] { return NewTRCISO(); }, true, {"Tabella ISO 3166", "380", "ITA", "Italia", "Francia"}, nullptr, {}},
        {"VELLAN", [] { return NewVELLAN(); }, true,
         {"Anagrafe Bovina di Vellan", "PIEMONTESE", "Da carne", "12", "CHIANINA"}, nullptr, {}},
        {"CATEG", [] { return NewCATEG(); }, true, {"Tabella categorie", "ADULTO", "VITELLO"}, nullptr, {}},
        {"SALESCAT", [] { return NewSALESCAT(); }, true, {"Categorie di vendita", "Banco", "Self service", "SI", "NO"},
         nullptr, {}},
    };
    for (const ListPrint& c : cases) {
        SCOPED_TRACE(c.report);
        const QString text = print(c, QStringLiteral("report-") + QString::fromLatin1(c.report).toLower());
        for (const char* e : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
    }
}

TEST_F(ListPrintTest, AUserWithDepartmentsPrintsOnlyTheirRows)
{
    // Limits the user to department 2, the one the windows are opened on and the expected rows
    // belong to.
    settings::RepartiUtente = {QStringLiteral("2")};
    for (const ListPrint& c : ListPrints()) {
        SCOPED_TRACE(c.report);
        const QString text = print(c, {});
        for (const char* e : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
        // The same row that the user without limits was shown above.
        if (c.otherDepartment) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(c.otherDepartment))) << c.otherDepartment << "\n" << text.toStdString();
        }
    }
    // A department entry that is not a number narrows to nothing, it never widens.
    settings::RepartiUtente = {QStringLiteral("2) OR (1 = 1")};
    const QString none = print(ListPrints()[2], {});
    // Not even department 2 may be printed, although the entry begins with a 2: an entry counts as
    // a whole number or not at all.
    EXPECT_FALSE(none.contains(QStringLiteral("SUINO"))) << none.toStdString();
    EXPECT_FALSE(none.contains(QStringLiteral("BOVINO"))) << none.toStdString();
}

// The demo shop with its two simulated networks holding the demo articles: each sales report
// offers the download, receives the day the simulated scales generated and prints what it stored.
class SimulatedDayReportTest : public ReportPdfTest {
protected:
    // The order counts. The demo shop is written over the fixture's folder, then brought to the
    // current schema; only then are its settings loaded, the interpreter of the answers installed
    // and the articles sent to the scales. A scale needs the articles before it can sell them.
    SimulatedDayReportTest()
    {
        settings::MakeDemoShop(shop.path(), test::BuiltToolsFolder());
        db::upgrade::UpgradeDatabase();  // the schema version the receipts are stored by
        // A copy, because LoadSetup replaces the global settings with those of the demo shop. The
        // template folder and the shop name are put back from it.
        const settings::Setup printing = settings::setup();
        settings::LoadSetup();
        auto& s = settings::setup();
        s.CartellaRapporti = printing.CartellaRapporti;
        s.OutputReportIF = s.OutputReportBatch = 1;
        s.PuntoVendita = printing.PuntoVendita;
        s.Online = QStringLiteral("0");
        // Installed before the first exchange with the scales, so that their answers find it in
        // place.
        answers::InstallAnswerInterpreter();
        transfer::TransferBatch send;
        common::SetFlagFilter(0);
        commands::Command207(send);
        // Command207 only fills the batch; this call carries out the exchange. A failure here
        // explains why the reports that follow have nothing to print.
        EXPECT_TRUE(send.run(0));
    }
    ~SimulatedDayReportTest() override
    {
        // Removes the process-wide interpreter, and leaves the working directory on a folder that
        // outlasts the shop's.
        transfer::SetAnswerInterpreter({});
        QDir::setCurrent(QDir::tempPath());
    }
    // Takes a statement that gives one figure: a count, or a sum in grams or cents.
    qint64 sum(const QString& sql) { return qint64(shop.scalar(sql).toDouble()); }
    // Writes grams as the reports print kilograms. The decimals are padded to three digits: 1290
    // gives "1,290" and 56 gives "0,056", not "0,56". Only for figures that are not negative.
    static QString kg(qint64 grams) { return QStringLiteral("%1,%2").arg(grams / 1000).arg(grams % 1000, 3, 10, QLatin1Char('0')); }
    // The same for cents with two decimals: 3000 gives "30,00" and 905 gives "9,05".
    static QString euro(qint64 cents) { return QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')); }
    // The sum over the lines that start with `caption` of their figure `fromEnd` places from the
    // end ("71,763" read as 71763).
    static qint64 columnSum(const QString& text, const QString& caption, int fromEnd)
    {
        qint64 total = 0;
        for (const QString& l : text.split(u'\n')) {
            const QStringList words = l.simplified().split(u' ');
            // The blank after the caption keeps department 1 apart from 10. In "1 MACELLERIA 1,290
            // 30,00" the place 1 from the end is 30,00, read as 3000, and the place 2 is 1,290,
            // read as 1290. A word that is no number adds 0, and a line too short is passed over.
            if (l.trimmed().startsWith(caption + u' ') && words.size() > fromEnd)
                total += QString(words[words.size() - fromEnd]).remove(u',').toLongLong();
        }
        // Several lines can carry one caption, so their figures are added; with no such line the
        // sum is 0.
        return total;
    }
    // The line of the PDF text that starts with `caption`, its blanks squeezed.
    static QString line(const QString& text, const QString& caption)
    {
        // Gives the first such line only. A caller that looks for a number ends the caption with a
        // blank, so receipt 1 does not match receipt 12.
        for (const QString& l : text.split(u'\n'))
            if (l.trimmed().startsWith(caption))
                return l.simplified();
        // A text that contains the caption looked for, so the failed comparison tells which line
        // was not printed.
        return QStringLiteral("(manca: ") + caption + u')';
    }
};

TEST_F(SimulatedDayReportTest, ReceiptsOfTheDayAsReceived)
{
    ui->answer(ui::mb::Yes);  // "Scaricare i dati dalle bilance?"
    mainwin::mnuRapBilScn_Click();
    // Leaves out the lines of types 3 and 103. Type 3 is a receipt's own total, which would count
    // its articles twice.
    const QString today = QStringLiteral("substr(DATA,1,10) = '2026-12-26' AND TIPOTRAN NOT IN (3, 103)");
    // With no receipts the loop below would check nothing and pass, so at least two are required.
    ASSERT_GT(sum(QStringLiteral("SELECT COUNT(DISTINCT SCONTRINO) FROM SCONTRINO WHERE ") + today), 1);
    const QString text = printedText(QStringLiteral("report-rapsco-simulato"));
    // The expected figures are worked out from the stored receipts after the download, because
    // what the simulated scales sell is not fixed in this test.
    db::Recordset receipts = db().openRecordset(
        QStringLiteral("SELECT SCONTRINO, SUM(TOTALEPESO) AS P, SUM(TOTALE) AS T FROM SCONTRINO WHERE %1 GROUP BY SCONTRINO")
            .arg(today));
    for (; !receipts.eof(); receipts.moveNext()) {
        const QString number = receipts.field(QStringLiteral("SCONTRINO")).toString();
        const QString total = line(text, QStringLiteral("Totale Scontrino: ") + number + u' ');
        EXPECT_TRUE(total.contains(kg(qint64(receipts.field(QStringLiteral("P")).toDouble())))) << total.toStdString();
        // The amount is the last column, so it is compared with the end of the line, which a
        // partial figure elsewhere cannot satisfy.
        EXPECT_TRUE(total.endsWith(euro(qint64(receipts.field(QStringLiteral("T")).toDouble())))) << total.toStdString();
    }
    const QString all = line(text, QStringLiteral("Totale generale"));
    // The general total is checked against a sum over the lines themselves and not over the
    // printed subtotals.
    EXPECT_TRUE(all.contains(kg(sum(QStringLiteral("SELECT SUM(TOTALEPESO) FROM SCONTRINO WHERE ") + today))))
        << all.toStdString();
    EXPECT_TRUE(all.endsWith(euro(sum(QStringLiteral("SELECT SUM(TOTALE) FROM SCONTRINO WHERE ") + today))))
        << all.toStdString();
}

TEST_F(SimulatedDayReportTest, DepartmentsBuiltFromTheReceivedReceipts)
{
    // Builds the report from the receipts. The download is offered all the same, and this time OK
    // accepts it.
    settings::setup().TipoRapporti = 1;
    ui->answer(ui::mb::OK);  // "Volete scaricare i dati dalle bilance"
    mainwin::mnuRapBilRep_Click();
    const QString text = printedText(QStringLiteral("report-rpreparti-simulato"));
    // A row per department and kind of sale: their weights and amounts add up to the day's lines.
    const QString sales = QStringLiteral(" FROM SCONTRINO S WHERE substr(S.DATA,1,10) = '2026-12-26' AND S.TIPOTRAN < 2");
    db::Recordset departments = db().openRecordset(
        QStringLiteral("SELECT S.REPARTO, (SELECT DESREP FROM REPARTI WHERE CODREP = S.REPARTO) AS DESREP, "
                       "SUM(S.TOTALEPESO) AS P, SUM(S.TOTALE) AS T")
        + sales + QStringLiteral(" GROUP BY S.REPARTO"));
    int seen = 0;
    for (; !departments.eof(); departments.moveNext(), ++seen) {
        // The row begins with the code and name of the department, so both make up the caption.
        const QString caption = departments.field(QStringLiteral("REPARTO")).toString() + u' '
            + departments.field(QStringLiteral("DESREP")).toString();
        // A department can have several rows, one for each kind of sale. Their weights, second
        // from the end, and their amounts, last, are added before the comparison.
        EXPECT_EQ(columnSum(text, caption, 2), qint64(departments.field(QStringLiteral("P")).toDouble())) << caption.toStdString();
        EXPECT_EQ(columnSum(text, caption, 1), qint64(departments.field(QStringLiteral("T")).toDouble())) << caption.toStdString();
    }
    // Shows that the loop really ran, and that every department expected to sell in the simulated
    // day did so.
    EXPECT_EQ(seen, 4);
    const QString all = line(text, QStringLiteral("Totale generale"));
    EXPECT_TRUE(all.endsWith(euro(sum(QStringLiteral("SELECT SUM(S.TOTALE)") + sales)))) << all.toStdString();
}

// The demo's two networks, their scales numbered apart, on one day: the department report built
// from the receipts and the receipt report give one general total; the VAT report the part of it
// sold on the text network's scales, since the touch-screen scales carry their VAT only inside
// each receipt, where the reader passes over it.
TEST_F(SimulatedDayReportTest, TheDaysDepartmentVatAndReceiptReportsGiveOneTotal)
{
    // The scales' clock set to the day, as the shop's time job does: their totals are of their day.
    transfer::TransferBatch time;
    commands::Command238(time);
    // Command238 fills the batch and this call sends it. It must come before the first report, or
    // the scales would total their sales under another day.
    ASSERT_TRUE(time.run(238));
    settings::setup().TipoRapporti = 1;
    // Queues the answer, prints one report and gives the last word of its total line, the amount.
    // The answer is a parameter because the receipt report asks a question accepted with Yes, the
    // others with OK.
    const auto total = [&](void (*report)(), int download) {
        ui->answer(download);
        report();
        const QStringList words = line(printedText(), QStringLiteral("Totale generale")).split(u' ');
        return words.last();
    };
    const QString departments = total(mainwin::mnuRapBilRep_Click, ui::mb::OK);
    const QString vat = total(mainwin::mnuRapBilIVA_Click, ui::mb::OK);
    // The third report accepts the download again, so receipts read more than once must not raise
    // the total.
    EXPECT_EQ(total(mainwin::mnuRapBilScn_Click, ui::mb::Yes), departments);
    const QString sold = QStringLiteral("SELECT SUM(TOTALE) FROM SCONTRINO WHERE substr(DATA,1,10) = '2026-12-26' AND TIPOTRAN < 2");
    // Agreement between the reports is not enough, as they could share an error; the figure is
    // compared with the stored sales lines too.
    EXPECT_EQ(departments, euro(sum(sold)));
    // Scales 1 and 2 are on the text network and scale 3 is the touch-screen one. The VAT total
    // has to match the first two alone.
    EXPECT_EQ(vat, euro(sum(sold + QStringLiteral(" AND BILANCIA IN (1, 2)"))));
    // If scale 3 had sold nothing, the VAT total would equal the department total and the
    // difference between them would not be tested.
    EXPECT_GT(sum(sold + QStringLiteral(" AND BILANCIA = 3")), 0) << "the touch-screen scale sold";
}

TEST_F(SimulatedDayReportTest, ArticleTotalsAsTheScalesSentThem)
{
    // Prints the totals table the scales fill, with no receipts involved.
    settings::setup().TipoRapporti = 0;
    ui->answer(ui::mb::OK);  // "Volete scaricare i dati dalle bilance"
    mainwin::mnuRapBilGen_Click();
    // The download must have brought several articles, or the loop below would prove little.
    ASSERT_GT(sum(QStringLiteral("SELECT COUNT(*) FROM RP_GEN")), 1);
    const QString text = printedText(QStringLiteral("report-erpgen-simulato"));
    db::Recordset articles = db().openRecordset(QStringLiteral("SELECT PLU_CODE, PLU_DESC, WEIGHT, AMOUNT FROM RP_GEN"));
    for (; !articles.eof(); articles.moveNext()) {
        // The row is looked for by article code and description together, since a code alone could
        // begin some other line of the page.
        const QString row = line(text, articles.field(QStringLiteral("PLU_CODE")).toString() + u' '
                                           + articles.field(QStringLiteral("PLU_DESC")).toString().simplified());
        EXPECT_TRUE(row.contains(kg(qint64(articles.field(QStringLiteral("WEIGHT")).toDouble())))) << row.toStdString();
        EXPECT_TRUE(row.endsWith(euro(qint64(articles.field(QStringLiteral("AMOUNT")).toDouble())))) << row.toStdString();
    }
    const QString all = line(text, QStringLiteral("Totale generale"));
    EXPECT_TRUE(all.contains(kg(sum(QStringLiteral("SELECT SUM(WEIGHT) FROM RP_GEN"))))) << all.toStdString();
    EXPECT_TRUE(all.endsWith(euro(sum(QStringLiteral("SELECT SUM(AMOUNT) FROM RP_GEN"))))) << all.toStdString();
}

// A scale that sold two identical packs in one receipt, read twice: the department report built
// from the receipts adds up to the scales' own totals. The scales' clock is set to the shop's day
// (the program's clock is not the system's here). Only the text network answers the totals
// requests, so the touch-screen network, whose receipts the totals cannot hold, is switched off.
TEST_F(SimulatedDayReportTest, TwoEqualPacksReadTwiceGiveTheScalesOwnTotals)
{
    const QString ini = shop.file(QStringLiteral("RETE104/scalesim.ini"));
    // The option is added to the end of the simulator's own settings file, before anything is
    // downloaded, so the day it generates contains the two equal packs.
    test::WriteTextLines(ini, test::ReadTextLines(ini) << QStringLiteral("[Vendite]") << QStringLiteral("ConfezioniUguali=1"));
    // Both settings are turned off together, which leaves the text network alone to answer.
    settings::setup().RX5 = settings::setup().XmlScalesOn = 0;
    transfer::TransferBatch clock;
    ASSERT_TRUE(commands::Command238(clock));
    // The clock has to be set before the first download, since the scales' totals are asked for by
    // day.
    ASSERT_TRUE(clock.run(238));
    // Prints the department report by the road asked for and gives the words of its total line.
    // Older PDFs are removed first, because the text is taken from the one PDF found in the
    // folder.
    const auto departmentTotal = [this](int tipoRapporti) {
        QDir stampe(shop.file(QStringLiteral("STAMPE")));
        for (const QString& pdf : stampe.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            stampe.remove(pdf);
        settings::setup().TipoRapporti = tipoRapporti;
        ui->answer(ui::mb::OK);  // "Volete scaricare i dati dalle bilance"
        mainwin::mnuRapBilRep_Click();
        return line(printedText(), QStringLiteral("Totale generale")).split(u' ');
    };
    // The layouts are the templates' own: the scales' report prints the items, weight and amount;
    // the receipts' report the lines, pieces (none for weighed articles), weight and amount.
    const QStringList scales = departmentTotal(0);
    // Two words of caption and three figures: items, weight and amount. The size is checked first,
    // as the comparisons below go by position.
    ASSERT_EQ(scales.size(), 5) << scales.join(u' ').toStdString();
    // The receipts are downloaded and printed twice, and both results are held against the same
    // scale totals. A second reading that stored the receipts again would double the second one.
    for (const QStringList& receipts : {departmentTotal(1), departmentTotal(1)}) {
        ASSERT_EQ(receipts.size(), 6) << receipts.join(u' ').toStdString();
        // Index 2 is the first figure after the two words of the caption: the lines here, the
        // items in the scales' report.
        EXPECT_EQ(receipts[2], scales[2]);  // the lines, the identical pack included
        // The receipts' report has one more figure, the pieces at index 3. Weight and amount
        // therefore start at 4 here and at 3 in the scales' report.
        EXPECT_EQ(receipts.mid(4), scales.mid(3)) << receipts.join(u' ').toStdString();
    }
    // The second of two equal packs is stored with occurrence 2. Without such a row the day would
    // not have held the case this test is about.
    EXPECT_GT(sum(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO WHERE OCCORRENZA = 2")), 0);
}

// Every sales report of the menu, on both its roads where it has two: the scale totals
// (TipoRapporti 0) and the receipts read again (not 0). Each row offers the download, receives the
// simulated day and prints: the title, one group's lines and the general total as the database holds them.
struct SalesReportCase {
    const char* name;
    // The menu handler itself, so a case runs the same code as a click in the menu.
    void (*handler)();
    int tipoRapporti;
    // OK or Yes, according to the question the handler asks. The cases below all accept the
    // download.
    int download;  // the answer to the download offer
    bool realWindow;  // its parameter window for real, confirmed with its defaults (today, every code)
    const char* title;
    // Has to name its two sums W and A, the columns the fixture reads.
    std::string totals;  // SQL: weight W and amount A of "Totale generale"
    // Matched at the start of a line and followed by a blank, so "1" takes department or operator
    // 1 and not 10.
    const char* group;  // the caption that starts one group's lines, or its subtotal line
    std::string groupTotals;  // SQL: their weight W and amount A
    const char* screen = nullptr;
    // Tells how many figures with decimals the total line must have: two with a weight, one
    // without.
    bool weighed = true;  // the report has a weight column (the VAT totals carry no weight)
};

// A totals table of the scales, as the day's answers filled it.
std::string scaleTotals(const char* table) { return std::string("SELECT SUM(WEIGHT) AS W, SUM(AMOUNT) AS A FROM ") + table; }
// The day's article lines as the scales sent them (the receipts' total lines left out).
std::string sold(const char* condition = "")
{
    // The condition is added to the end of the WHERE clause, so it has to begin with AND. For the
    // totals tables the caller writes the whole condition after the table's name instead, as in
    // "RP_PLU WHERE DEP_CODE = 1".
    return std::string("SELECT SUM(TOTALEPESO) AS W, SUM(TOTALE) AS A FROM SCONTRINO WHERE substr(DATA,1,10) = "
                       "'2026-12-26' AND TIPOTRAN < 2 ")
        + condition;
}

class SalesReportOfADay : public SimulatedDayReportTest, public ::testing::WithParamInterface<SalesReportCase> {
protected:
    std::pair<qint64, qint64> weightAndAmount(const std::string& sql)
    {
        // A sum without grouping gives exactly one row, so the fields are read with no check for
        // the end of the records.
        db::Recordset rs = db().openRecordset(QString::fromStdString(sql));
        return {qint64(rs.field(QStringLiteral("W")).toDouble()), qint64(rs.field(QStringLiteral("A")).toDouble())};
    }
};

TEST_P(SalesReportOfADay, PrintsTheReceivedDay)
{
    const SalesReportCase& c = GetParam();
    settings::setup().TipoRapporti = c.tipoRapporti;
    // Queued before the handler runs, like the steps of the window below, because both questions
    // are asked inside it.
    ui->answer(c.download);
    if (c.realWindow) {
        // Replaces the functions of the fixture by the real windows, so the range and the codes
        // come from the defaults of the window itself.
        InstallReportParameterWindows(nullptr);
        ui->answerModal([](QWidget* window) {
            static_cast<ReportDialog*>(window)->Conferma();
            return 1;
        });
    }
    c.handler();
    const QString text = printedText(c.screen ? QString::fromUtf8(c.screen) : QString());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
    // Read only now, because the handler is what downloads the day and fills the tables that the
    // statement adds up.
    const auto [weight, amount] = weightAndAmount(c.totals);
    // With nothing received both the report and the database would give 0 and agree, so the test
    // stops here.
    ASSERT_GT(amount, 0) << "nothing received";
    const QString all = line(text, QStringLiteral("Totale generale"));
    // Compares weight and amount together at the end of the line. The blank in front keeps 71,763
    // from matching the end of 171,763, and the commas are counted so that a further figure with
    // decimals, or one too few, is noticed.
    EXPECT_TRUE(all.endsWith(u' ' + (c.weighed ? kg(weight) + u' ' : QString()) + euro(amount)) && all.count(u',') == (c.weighed ? 2 : 1))
        << all.toStdString() << "\n" << text.toStdString();
    const auto [groupWeight, groupAmount] = weightAndAmount(c.groupTotals);
    // The group must have sales of its own, for columnSum also gives 0 when no line carries the
    // caption.
    EXPECT_GT(groupAmount, 0) << c.groupTotals;
    // The group is checked apart from the general total, since amounts put under the wrong
    // department or operator would leave that total unchanged.
    EXPECT_EQ(columnSum(text, QString::fromUtf8(c.group), 2), groupWeight) << c.group;
    EXPECT_EQ(columnSum(text, QString::fromUtf8(c.group), 1), groupAmount) << c.group;
}

// The analytic, grouped and by-hour reports read the receipts again whatever TipoRapporti says;
// the hidden article and the VAT reports always ask for their totals.
INSTANTIATE_TEST_SUITE_P(
    EveryReport, SalesReportOfADay,
    ::testing::Values(
        SalesReportCase{"ArticlesHidden", mainwin::mnuRapBilArt_Click, 1, ui::mb::OK, false, "Rapporto articoli",
                        scaleTotals("RP_PLU"), "Totale Reparto: 1", scaleTotals("RP_PLU WHERE DEP_CODE = 1")},
        SalesReportCase{"VatTotals", mainwin::mnuRapBilIVA_Click, 1, ui::mb::OK, false, "Rapporto aliquote IVA",
                        scaleTotals("RP_VAT"), "2", scaleTotals("RP_VAT WHERE VAT_CODE = 2"), nullptr, false},  // every demo article's code
        SalesReportCase{"PluTotals", mainwin::mnuRapBilGen_Click, 0, ui::mb::OK, true, "Rapporto PLU",
                        scaleTotals("RP_GEN"), "Totale Reparto: 1", scaleTotals("RP_GEN WHERE DEP_CODE = 1")},
        SalesReportCase{"PluReceipts", mainwin::mnuRapBilGen_Click, 1, ui::mb::OK, true, "Rapporto PLU", sold(),
                        "Totale Reparto: 1", sold("AND REPARTO = 1"), "report-rpgenerale-simulato"},
        SalesReportCase{"GroupTotals", mainwin::mnuRapBilGrp_Click, 0, ui::mb::OK, false, "Rapporto gruppi merceologici",
                        scaleTotals("RP_GRP"), "Totale Reparto: 1", scaleTotals("RP_GRP WHERE DEP_CODE = 1")},
        SalesReportCase{"GroupReceipts", mainwin::mnuRapBilGrp_Click, 1, ui::mb::OK, false,
                        "Rapporto gruppi merceologici", sold(), "Totale Reparto: 1", sold("AND REPARTO = 1")},
        SalesReportCase{"OperatorTotals", mainwin::mnuRapBilOpe_Click, 0, ui::mb::OK, false, "Rapporto operatori",
                        scaleTotals("RP_OPE"), "1", scaleTotals("RP_OPE WHERE PLU_CODE = 1")},
        SalesReportCase{"OperatorReceipts", mainwin::mnuRapBilOpe_Click, 1, ui::mb::OK, false, "Rapporto operatori",
                        sold(), "1", sold("AND OPERATORE = 1")},
        SalesReportCase{"DepartmentTotals", mainwin::mnuRapBilRep_Click, 0, ui::mb::OK, false, "Rapporto reparti",
                        scaleTotals("RP_DEP"), "1", scaleTotals("RP_DEP WHERE DEP_CODE = 1")},
        SalesReportCase{"DepartmentReceipts", mainwin::mnuRapBilRep_Click, 1, ui::mb::OK, false, "Rapporto reparti",
                        sold(), "1", sold("AND REPARTO = 1")},
        SalesReportCase{"ReceiptsAnalytic", mainwin::mnuRapBilOpeAna_Click, 1, ui::mb::OK, true, "Scontrini analitico",
                        sold(), "Totale Operatore: 1", sold("AND OPERATORE = 1")},
        SalesReportCase{"ReceiptsGrouped", mainwin::mnuRapBilOpeRgp_Click, 0, ui::mb::OK, true, "Scontrini raggruppato",
                        sold(), "Totale Operatore: 1", sold("AND OPERATORE = 1")},
        SalesReportCase{"OperatorsByHour", mainwin::mnuRapBilOpeFas_Click, 1, ui::mb::OK, true,
                        "Operatori per fascia oraria", sold(), "Totale Operatore: 1", sold("AND OPERATORE = 1"),
                        "report-opefas-simulato"},
        SalesReportCase{"DepartmentsBySlot", mainwin::mnuRapBilRepFas_Click, 0, ui::mb::OK, true,
                        "Reparti per fascia oraria", sold(), "Totale Reparto: 1", sold("AND REPARTO = 1")},
        SalesReportCase{"Receipts", mainwin::mnuRapBilScn_Click, 1, ui::mb::Yes, false, "Rapporto scontrini", sold(),
                        "Totale Scontrino: 1", sold("AND SCONTRINO = 1")}),
    [](const ::testing::TestParamInfo<SalesReportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::reports
