#include "settings/DemoShop.h"

#include "settings/DemoCountries.h"
#include "platform/basic/BasicError.h"

#include "platform/basic/Conversions.h"
#include "platform/drivers/KdIo.h"
#include "settings/LoadSaveSetup.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "lotwindow/TerminalReadings.h"
#include "transfer/SendToNetworks.h"

#include <QDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

TEST(DemoShopTest, ShopWithTwoSimulatedNetworksThatAnswer)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    settings::MakeDemoShop(shop.path(), BuiltToolsFolder());
    EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU"))), 50);
    EXPECT_GT(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0"))), 0);
    // Every master table the windows list has rows, each with its FLAG; the registry names the
    // scales of both networks, each serving the four departments.
    for (const char* table : {"REPARTI", "TARA", "OPER", "GMERCE", "IVA", "BILANCE", "BILREP"})
        EXPECT_GT(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))), 0) << table;
    for (const char* table : {"REPARTI", "TARA", "OPER", "GMERCE", "PLU"})
        EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FLAG IS NULL").arg(QLatin1String(table)))), 0) << table;
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESBIL FROM BILANCE WHERE CODBIL = 1")).toString(), QStringLiteral("Bilancia 1"));
    EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM BILREP WHERE CODBIL = 2"))), 4);
    settings::setup() = settings::Setup{};
    settings::LoadSetup();
    transfer::NetworkRunList = QStringList{QString()};
    const QString work = shop.file(QStringLiteral("LAVORO"));
    WriteTextLines(QDir(work).filePath(QStringLiteral("CMD.TXT")), {QStringLiteral("00020600000001000001MACELLERIA")});
    WriteXmlCommand(QDir(work).filePath(QStringLiteral("xmlcmd.xml")),
                    {QStringLiteral("<scaledata>"), QStringLiteral("<departments>"),
                     QStringLiteral("<department mode=\"write\">"), QStringLiteral("<department_no>1</department_no>"),
                     QStringLiteral("</department>"), QStringLiteral("</departments>"),
                     QStringLiteral("</scaledata>")});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("104"), QStringLiteral("106")));
    EXPECT_EQ(ReadTextLines(QDir(work).filePath(QStringLiteral("RCMD.TXT"))),
              QStringList{QStringLiteral("00020600000001000001")});
    EXPECT_TRUE(QFileInfo::exists(shop.file(QStringLiteral("RETE104/scalesim.db"))));
    transfer::NetworkRunList = QStringList{QString()};
    QDir::setCurrent(QDir::tempPath());
}

// The countries come from the distribution's iso-codes: codes, and the Italian name in capitals,
// quoted and cut to the column.
TEST(DemoShopTest, CountriesFromTheDistributionsIsoCodes)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    settings::MakeDemoShop(shop.path(), BuiltToolsFolder());
    const auto country = [&](const char* code) {
        return shop.scalar(QStringLiteral("SELECT CODISON || '|' || CODISOA1 || '|' || CODISOA2 || '|' || DESISO FROM TRCISO "
                                          "WHERE CODISON = '%1'").arg(QLatin1String(code))).toString();
    };
    EXPECT_EQ(country("380"), QStringLiteral("380|IT|ITA|ITALIA"));
    EXPECT_EQ(country("250"), QStringLiteral("250|FR|FRA|FRANCIA"));
    EXPECT_EQ(country("384"), QStringLiteral("384|CI|CIV|COSTA D'AVORIO"));
    EXPECT_EQ(country("040"), QStringLiteral("040|AT|AUT|AUSTRIA"));
    EXPECT_GT(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM TRCISO"))), 240);
    EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT MAX(LENGTH(DESISO)) FROM TRCISO"))), 27);
    EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM TRCISO WHERE DESISO <> UPPER(DESISO)"))), 0);
}

TEST(DemoShopTest, WithoutIsoCodesTheSetUpSaysWhichPackageIsMissing)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    const QString none = shop.file(QStringLiteral("nessuno.json"));
    try {
        settings::FillCountries({none, settings::DistributionIsoCodes().italianNames});
        ADD_FAILURE() << "no error";
    } catch (const basic::BasicError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("iso-codes"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(none)) << e.description().toStdString();
    }
    WriteTextLines(none, {QStringLiteral("{\"3166-1\": [{\"numeric\": \"380\", \"alpha_2\": \"IT\", \"alpha_3\": \"ITA\", "
                          "\"name\": \"Italy\"}]}")});
    const QString broken = shop.file(QStringLiteral("rotto.mo"));
    WriteTextLines(broken, {QStringLiteral("non un catalogo")});
    EXPECT_THROW(settings::FillCountries({none, broken}), basic::BasicError);
    EXPECT_EQ(basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM TRCISO"))), 0);
}

// A service password hash that fails is told like any other part that cannot be made.
TEST(DemoShopTest, AFailedServiceHashIsABasicErrorWithItsMessage)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    try {
        settings::MakeDemoShop(shop.path(), BuiltToolsFolder(), accounts::HashAside(QStringLiteral("24681357"), 0));
        ADD_FAILURE() << "no error";
    } catch (const basic::BasicError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Impossibile calcolare la password di servizio dimostrativa"));
    }
    QDir::setCurrent(QDir::tempPath());
}

TEST(DemoShopTest, SimulatedWeighingTerminalInTheProgramFolder)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    settings::MakeDemoShop(shop.path(), BuiltToolsFolder());
    drivers::KdIoLibrary kd;
    EXPECT_GT(kd.memTrace(), 0);
    EXPECT_EQ(lotwindow::CurrentScale(kd.getActiveScales()), 1);
    const lotwindow::WeightReading weight = lotwindow::ReadWeightRecord(kd.getWeight());
    EXPECT_TRUE(weight.acceptable());
    EXPECT_EQ(weight.net, QStringLiteral("  112.450"));
    EXPECT_TRUE(QFileInfo::exists(shop.file(QStringLiteral("kdsim.log"))));
}

}  // namespace
}  // namespace talvero::test
