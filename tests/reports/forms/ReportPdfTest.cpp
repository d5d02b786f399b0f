// Reports printed on the shop database: the PDF's text carries the titles, a group's rows and the
// totals the database holds; a user with departments sees only theirs.
#include "mainwin/LoadRegister.h"
#include "mainwin/SalesReports.h"
#include "mainwin/TraceReports.h"
#include "masters/codetables/forms/MRKDSC.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "platform/clock/FixedClock.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "reports/ParameterWindows.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include "db/Database.h"
#include "upgrade/UpgradeDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

class ReportPdfTest : public test::ShopDatabaseTest {
protected:
    ReportPdfTest()
    {
        test::UseUpgradedSchema(shop);
        settings::setup() = settings::Setup{};
        settings::setup().DSN = QStringLiteral("talvero");
        InstallReportWindows();
        const QDir shipped(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports"));
        for (const QString& f : shipped.entryList({QStringLiteral("*.RPT")}))
            QFile::copy(shipped.filePath(f), shop.file(f));
        auto& s = settings::setup();
        s.CartellaRapporti = shop.path();
        s.OutputReportIF = 1;  // the printer: a PDF in STAMPE where none is installed
        s.OutputReportBatch = 1;
        s.Online = QStringLiteral("1");
        s.PuntoVendita = QStringLiteral("Macelleria Demo");
        s.TitoloTrcRegCaSca = QStringLiteral("Registro Carico/Scarico");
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
        parameterWindows() = ParameterWindows();
        setReportOutput(nullptr);
        settings::setup() = settings::Setup();
    }

    // The text of the one PDF printed since the last call; its first page as a picture too.
    QString printedText(const QString& screen = {})
    {
        QDir stampe(shop.file(QStringLiteral("STAMPE")));
        const QStringList pdfs = stampe.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (pdfs.isEmpty())
            return QStringLiteral("(nessun PDF)");
        const QString pdf = stampe.filePath(pdfs.first());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        if (!screen.isEmpty()) {
            const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
            QDir().mkpath(dir);
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                                           dir + QLatin1Char('/') + screen});
        }
        QFile::remove(pdf);
        return text;
    }
    void exec(const QString& sql) { db().execute(sql); }

    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(19, 30))};
    test::ScriptedUiScope ui;
};

void addTotals(test::ShopDatabase& shop, const char* table, int dep, const char* depName, int plu, const char* name,
               int items, int grams, int cents)
{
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
    settings::setup().TipoRapporti = 0;
    addTotals(shop, "RP_GEN", 1, "MACELLERIA", 10, "BISTECCA", 3, 1234, 2590);
    addTotals(shop, "RP_GEN", 1, "MACELLERIA", 11, "MACINATO", 2, 56, 410);
    addTotals(shop, "RP_GEN", 2, "SALUMERIA", 20, "PROSCIUTTO", 1, 300, 900);
    mainwin::mnuRapBilGen_Click();
    const QString text = printedText(QStringLiteral("report-rpgen"));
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
    EXPECT_TRUE(text.contains(QStringLiteral("PROSCIUTTO"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("BISTECCA"))) << text.toStdString();
}

TEST_F(ReportPdfTest, ReceiptsOfTheDayPerReceipt)
{
    exec(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, OPERATORE, PLU, TOTALEARTICOLI, "
                        "TOTALEPESO, TOTALE) VALUES (12, '2026-12-26 00:00:00', '1899-12-30 09:15:00', 1, 1, 3, 10, 1, 750, "
                        "1580), (12, '2026-12-26 00:00:00', '1899-12-30 09:16:00', 1, 1, 3, 11, 1, 250, 420), "
                        "(13, '2026-12-25 00:00:00', '1899-12-30 09:16:00', 1, 1, 3, 11, 1, 999, 999)"));
    mainwin::mnuRapBilScn_Click();
    const QString text = printedText(QStringLiteral("report-rapsco"));
    for (const char* expected : {"Rapporto scontrini", "Scontrino: 12", "09:15", "Totale Scontrino: 12", "1,000", "20,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Scontrino: 13")));
}

TEST_F(ReportPdfTest, RegisterListsALotMissingFromTheRegisterWithNoLoad)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, RIGA1, RIGA2) VALUES (0, 0, 'Razza', '.')"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, SERIALNUMBER, IDKEY, STATUS, RIGA1, RIGA2) VALUES "
                        "(1, 0, 101, 'IT001', 1, 'Limousine', 'Nato in Francia'), (2, 0, 102, 'IT002', 4, 'Charolaise', '')"));
    exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, RIGA, TIPOPESO, DATAOP, PESOCL) VALUES "
                        "(101, 1, 1, '2026-12-20 08:00:00', 120500)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER, TIPOTRAN, "
                        "TOTALEPESO) VALUES (1, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 0, 1234), "
                        "(2, '2026-12-26 00:00:00', 1, 1, 10, 2, 102, 0, 56)"));
    mainwin::BatchReport = true;
    mainwin::mnuRapCaSca_Click();
    mainwin::BatchReport = false;
    const QString text = printedText(QStringLiteral("report-registro"));
    EXPECT_EQ(SPOOL().ReportTitle, QStringLiteral("Registro Carico/Scarico        Nome Pdv: Macelleria Demo"));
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
    parameterWindows().SELDATE4 = [](bool) {
        DataInizio = DataFine = QDate(2026, 12, 26);
        RepartoTracciabilita = 0;
    };
    mainwin::mnuRapCodIdn_Click();
    const QString text = printedText(QStringLiteral("report-logtrcm"));
    for (const char* expected : {"Marca auricolare / Codice breve", "Tracciabilita' generale", "Lotto: 1 - IT001", "BISTECCA",
                                 "Registro ingressi", "Mezzena", "120,500", "Totali generali per lotto",
                                 "Periodo: DAL 26/12/2026 AL 26/12/2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ReportPdfTest, AMissingReportFileIsTheLastError)
{
    auto& spool = SPOOL();
    spool.ReportFileName = shop.file(QStringLiteral("NONCE.RPT"));
    EXPECT_EQ(spool.PrintReport(), ReportControl::ErrFileNotFound);
    spool.ReportFileName = shop.file(QStringLiteral("IVA.RPT"));
    spool.SelectionFormula = QStringLiteral("{IVA.CODIVA} = '1'; DROP TABLE IVA");
    EXPECT_EQ(spool.PrintReport(), ReportControl::ErrFormula);
    EXPECT_TRUE(spool.LastErrorString.contains(QStringLiteral("Errore nella formula"))) << spool.LastErrorString.toStdString();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IVA'")).toLong(), 1);
}

TEST_F(ReportPdfTest, GroupsAndMarkupsPrintTheirLiveRowsUnderTheirOwnTitle)
{
    exec(QStringLiteral("INSERT INTO ROVING (CDGROUP, DSGROUP, FLAG) VALUES (1, 'Salumi', 0), (2, 'Vecchio', 1)"));
    exec(QStringLiteral("INSERT INTO MARKDSC VALUES (2, 'SCONTO', 'SCONTO 10', '-', 12.5, 0), (3, 'VIA', 'VIA', '+', 1, 2)"));
    // What an earlier report left behind stays out.
    SPOOL().ReportTitle = QStringLiteral("Giornale di fondo");
    SPOOL().setSortField(0, QStringLiteral("+{SHORTCODE.DATA}"));
    std::unique_ptr<masters::MasterWindow> groups(service::NewROVING(nullptr));
    ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });
    groups->Command2[2]->click();
    EXPECT_EQ(SPOOL().WindowTitle, QStringLiteral("TALVERO - Gruppi a seguire il cliente"));
    EXPECT_EQ(SPOOL().Destination, 1);
    EXPECT_TRUE(SPOOL().SelectionFormula.isEmpty());
    EXPECT_TRUE(SPOOL().ReportFileName.endsWith(QStringLiteral("\\ROVING.RPT")));
    QString text = printedText(QStringLiteral("report-roving"));
    EXPECT_TRUE(text.contains(QStringLiteral("Salumi"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Vecchio"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Giornale di fondo"))) << text.toStdString();
    service::MRKDSC markups;
    ui->answerModal([](QWidget*) { return int(QDialog::Accepted); });
    markups.Command1[2]->click();
    EXPECT_EQ(SPOOL().WindowTitle, QStringLiteral("TALVERO - Tabella Maggiorazioni e Sconti"));
    text = printedText(QStringLiteral("report-mrkdsc"));
    for (const char* expected : {"Tabella Maggiorazioni e Sconti", "SCONTO 10", "12,5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("VIA"))) << text.toStdString();
}

}  // namespace
}  // namespace talvero::reports
