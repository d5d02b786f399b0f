#include "common/XmlEntities.h"
#include "settings/LoadSaveSetup.h"
#include "settings/SetupKeys.h"
#include "settings/SettingsFixture.h"
#include "support/ScriptedUiScope.h"

#include <QDir>

using namespace talvero;
using settings::setup;
using test::SettingsTest;

namespace {

// A value of the key's form that differs from its default and survives a save and a load.
QString sampleText(const settings::SetupKey& key)
{
    switch (key.form) {
    case settings::Form::Number: return QString::number(1000 + key.load);
    case settings::Form::Long: return QString::number(100000 + key.load);
    case settings::Form::NumberText: return QString::number(key.load);
    case settings::Form::Truth: return QStringLiteral("1");
    default: return QStringLiteral("value %1").arg(key.load);
    }
}

}  // namespace

TEST_F(SettingsTest, SaveThenLoadRoundTripsEverySavedKey)
{
    for (const auto& key : settings::SetupKeys())
        settings::StoreKeyText(key, setup(), sampleText(key));
    settings::SaveSetup();
    setup() = settings::Setup{};
    settings::LoadSetup();
    for (const auto& key : settings::SetupKeys()) {
        if (key.save > 0)
            EXPECT_EQ(settings::KeySaveText(key, setup()), sampleText(key)) << key.key;
        else
            EXPECT_EQ(settings::KeySaveText(key, setup()),
                      key.form == settings::Form::Number && QLatin1String(key.key) == "talvero_time_server_sem"
                          ? QStringLiteral("2")
                          : QString::fromLatin1(key.defaultValue))
                << key.key << " is not written by the save";
    }
}

TEST_F(SettingsTest, NewFileHoldsTheSectionsInTheOrderOfTheirFirstWrite)
{
    settings::LoadSetup();
    settings::SaveSetup();
    const QString text = iniText();
    qsizetype at = -1;
    for (const char* section : {"[Setup]", "[Setup_PW72]", "[Setup_SCN]", "[Setup_BarCode]", "[Setup_Printer]",
                                "[Talvero]", "[RX5Image]", "[VarnoExp]"}) {
        const qsizetype next = text.indexOf(QLatin1String(section));
        EXPECT_GT(next, at) << section;
        at = next;
    }
    EXPECT_FALSE(text.contains("[SERVER]"));
    EXPECT_FALSE(text.contains("TovaEncode"));
    EXPECT_FALSE(text.contains("DbPassword"));
}

TEST_F(SettingsTest, AnEmptyFieldIsSavedAsTwoQuotesAndLoadsItsDefault)
{
    settings::LoadSetup();
    setup().Cartella_Immagini.clear();
    settings::SaveSetup();
    EXPECT_TRUE(iniText().contains("Cartella_Immagini=\"\"\r\n"));
    settings::LoadSetup();
    EXPECT_EQ(setup().Cartella_Immagini, "C:\\IMAGE\\");
}

TEST_F(SettingsTest, KeysTheSaveDoesNotWriteKeepTheirLines)
{
    writeIni(QStringLiteral("[Talvero]\nSell_by_format_0=X\n[Setup_BarCode]\nRigaCodiceLotto=4\n"));
    settings::LoadSetup();
    EXPECT_EQ(setup().Sell_by_format[0], "X");
    setup().RigaCodiceLotto = 0;
    settings::SaveSetup();
    const QString text = iniText();
    EXPECT_TRUE(text.contains("Sell_by_format_0=X\r\n"));
    EXPECT_TRUE(text.contains("Sell_by_format_1=\"\"\r\n"));
    EXPECT_TRUE(text.contains("RigaCodiceLotto=4\r\n"));
}

TEST_F(SettingsTest, DenominationsAreEncodedOnceHoweverOftenTheyAreSaved)
{
    common::Iso8859Table[u'&'] = QStringLiteral("&amp");  // as after the entity table's load
    writeIni(QStringLiteral("[Talvero]\nConfezionato=A|B & C\nMacinato=MACINATO\n"));
    for (int round = 0; round < 3; ++round) {
        settings::LoadSetup();
        EXPECT_EQ(setup().Confezionato, "A&#xA;B &#38; C");
        EXPECT_EQ(setup().Macinato, "MACINATO");
        settings::SaveSetup();
    }
    EXPECT_TRUE(iniText().contains("Confezionato=A|B & C\r\n"));
}

namespace {

class FailedSave : public SettingsTest {
protected:
    test::ScriptedUiScope ui;
};

// The save stops short of the file: one message names the file and the reason.
TEST_F(FailedSave, ShowsOneMessageNamingTheFileAndTheReason)
{
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("TALVERO.INI")));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(settings::SaveSetup());
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.contains(QDir::toNativeSeparators(folder_.file(QStringLiteral("TALVERO.INI")))));
    EXPECT_TRUE(ui->boxes()[0].text.contains(QStringLiteral("cartella")));
}

// A shop name holding a line break would add keys and sections: nothing is written at all.
TEST_F(FailedSave, ValueHoldingALineBreakWritesNothing)
{
    writeIni(QStringLiteral("[Setup]\nDSN=negozio\n"));
    const QString before = iniText();
    setup().PuntoVendita = QStringLiteral("Shop\r\nCartellaLavoro=D:\\X\r\n[Talvero]");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(settings::SaveSetup());
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.contains(QStringLiteral("PuntoVendita")));
    EXPECT_EQ(iniText(), before);
}

}  // namespace
