#include "settings/LoadSaveSetup.h"
#include "settings/SetupKeys.h"
#include "settings/SettingsFixture.h"
#include "support/CaseName.h"
#include "state/LotState.h"

#include <set>

using namespace talvero;
using settings::setup;
using test::SettingsTest;

TEST(SetupKeyTable, DeclaresEachKeyOnceWithGaplessOrders)
{
    std::set<QString> names;
    std::set<int> loads, saves;
    for (const auto& key : settings::SetupKeys()) {
        EXPECT_TRUE(names.insert(QString::fromLatin1(key.key)).second) << key.key;
        EXPECT_TRUE(loads.insert(key.load).second) << key.key;
        if (key.save > 0) {
            EXPECT_TRUE(saves.insert(key.save).second) << key.key;
        }
    }
    // 144 keys of the file, the data source's account, the picture upload's password and the
    // service password's hash form, the sender of the image command file, the longest wait for a transfer program; 135 of them written by
    // SaveSetup.
    EXPECT_EQ(*loads.begin(), 1);
    EXPECT_EQ(*loads.rbegin(), static_cast<int>(loads.size()));
    EXPECT_EQ(loads.size(), 151u);
    EXPECT_EQ(*saves.begin(), 1);
    EXPECT_EQ(*saves.rbegin(), 135);
    EXPECT_EQ(saves.size(), 135u);
}

TEST_F(SettingsTest, NoFileLoadsEveryDefault)
{
    setup().HighCharTable[200] = 69;
    lots::ChangedLotsOnly = 0;
    settings::LoadSetup();
    const settings::Setup& s = setup();
    EXPECT_EQ(s.DSN, "talvero");
    EXPECT_EQ(s.Retention, 90);
    EXPECT_EQ(s.Retention_lotti, 730);
    EXPECT_EQ(s.Retention_lottiAnalitico, 90);
    EXPECT_EQ(s.MaxShortcode, 99);
    EXPECT_EQ(s.talvero_time_server, 300);
    EXPECT_EQ(s.talvero_time_server_sem, 2);
    EXPECT_EQ(s.TitoloTrcRegCaSca, "Registro Carico/Scarico");
    EXPECT_EQ(s.TipoStampanteTracciabilita, 1);
    EXPECT_EQ(s.NoDeclassamentoPQC, 2);
    EXPECT_EQ(s.PW72BaudRate, 5);
    EXPECT_EQ(s.EAN128CharSeparator, 29);
    EXPECT_EQ(s.TovaW6_1ComPort, "1");
    EXPECT_EQ(s.TovaW6_2ReceiveTimeOut, "10");
    EXPECT_EQ(s.PLUFormLight, "1");
    EXPECT_EQ(s.Debug_RX5, "0");
    EXPECT_EQ(s.Cartella_Immagini, "C:\\IMAGE\\");
    EXPECT_EQ(s.FTP_Percorso, "\\");
    EXPECT_EQ(s.Confezionato, "CONFEZIONATO");
    EXPECT_EQ(s.Macinato, "MACINATO");
    EXPECT_EQ(s.DbUser, "Admin");
    EXPECT_EQ(s.DbPassword, "");
    EXPECT_FALSE(s.AlwaysResetFlag);
    EXPECT_EQ(lots::ChangedLotsOnly, 1);
    EXPECT_EQ(s.HighCharTable[200], 69);  // an empty TovaEncode leaves the table alone
    EXPECT_EQ(s.HighCharTable[0], 0);
}

struct NumberCase {
    const char* text;
    int expected;
    const char* name;
};

class NumberForm : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberForm, LoadsTheLeadingNumberRoundedHalfToEven)
{
    writeIni(QStringLiteral("[Talvero]\nRetention=%1\n").arg(QString::fromLatin1(GetParam().text)));
    settings::LoadSetup();
    EXPECT_EQ(setup().Retention, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberForm,
                         ::testing::Values(NumberCase{"1.5", 2, "HalfUp"}, NumberCase{"2.5", 2, "HalfToEven"},
                                           NumberCase{"7 5", 75, "BlankInside"}, NumberCase{"&H1D", 29, "Hexadecimal"},
                                           NumberCase{"&HFFFF", -1, "HexadecimalNegative"},
                                           NumberCase{"&O17", 15, "Octal"}, NumberCase{"12abc", 12, "TrailingLetters"},
                                           NumberCase{"abc", 0, "NoNumber"}, NumberCase{" -3", -3, "Negative"},
                                           NumberCase{"1E2", 100, "Exponent"}, NumberCase{"32767", 32767, "Largest"}),
                         test::CaseName{});

TEST_F(SettingsTest, AValueThatCannotBeConvertedFallsBackToItsDefaultAndTheLoadGoesOn)
{
    writeIni(QStringLiteral("[Talvero]\nRetention_lotti=40000\nRetention_lottiAnalitico=45\n"
                            "Confezionato=A|B\nAlwaysResetFlag=si\nMaxShortcode=999\n"
                            "[Setup]\nOutputReportIF=99999\nRX5=1\n"));
    settings::LoadSetup();
    EXPECT_EQ(setup().Retention_lotti, 730);
    EXPECT_EQ(setup().Retention_lottiAnalitico, 45);
    EXPECT_EQ(setup().Confezionato, "A&#xA;B");
    EXPECT_EQ(setup().XmlScalesOn, 1);
    EXPECT_FALSE(setup().AlwaysResetFlag);
    EXPECT_EQ(setup().MaxShortcode, 999);
    EXPECT_EQ(setup().OutputReportIF, 99999);  // a long number
}

TEST_F(SettingsTest, TruthAndNumberTextForms)
{
    writeIni(QStringLiteral("[Talvero]\nAlwaysResetFlag=True\nPLUFormLight=01\nDebug_RX5=2.50\n"));
    settings::LoadSetup();
    EXPECT_TRUE(setup().AlwaysResetFlag);
    EXPECT_EQ(setup().PLUFormLight, "1");
    EXPECT_EQ(setup().Debug_RX5, "2,5");  // the regional text of the number
    settings::SaveSetup();
    EXPECT_TRUE(iniText().contains("AlwaysResetFlag=1\r\n"));
}

TEST_F(SettingsTest, ReportFolderOfThreeCharactersKeepsTwo)
{
    for (const auto& [stored, loaded] : {std::pair{"C:\\", "C:"}, std::pair{"D:\\R", "D:\\R"},
                                         std::pair{"D:\\REPORT", "D:\\REPORT"}, std::pair{"ABC", "AB"}}) {
        writeIni(QStringLiteral("[Setup]\nCartellaRapporti=%1\n").arg(QString::fromLatin1(stored)));
        settings::LoadSetup();
        EXPECT_EQ(setup().CartellaRapporti, QString::fromLatin1(loaded)) << stored;
    }
}

TEST_F(SettingsTest, LockRetryIsAtLeastOneSecond)
{
    for (const char* stored : {"0", "-5"}) {
        writeIni(QStringLiteral("[SERVER]\ntalvero_time_server_sem=%1\n").arg(QString::fromLatin1(stored)));
        settings::LoadSetup();
        EXPECT_EQ(setup().talvero_time_server_sem, 1) << stored;
    }
}

struct EncodeCase {
    const char* text;
    int pairs;
    std::vector<std::pair<int, int>> codes;
    const char* name;
};

class TovaEncodeForm : public SettingsTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(TovaEncodeForm, FillsTheTranslationTable)
{
    writeIni(QStringLiteral("[Setup]\nTovaEncode=%1\n").arg(QString::fromLatin1(GetParam().text)));
    settings::LoadSetup();
    EXPECT_EQ(setup().HighCharTable[0], GetParam().pairs);
    for (const auto& [slot, code] : GetParam().codes)
        EXPECT_EQ(setup().HighCharTable[slot], code) << slot;
}

INSTANTIATE_TEST_SUITE_P(Texts, TovaEncodeForm,
                         ::testing::Values(EncodeCase{"200,69;201,69;", 2, {{200, 69}, {201, 69}}, "TwoPairs"},
                                           EncodeCase{"200,69", 0, {{200, 0}}, "NoFinalSemicolon"},
                                           EncodeCase{"200,69;;201,69;", 3, {{200, 69}, {201, 69}}, "EmptyElement"},
                                           EncodeCase{"0,65;-1,66;210,79;", 3, {{210, 79}}, "FromCodeNotAboveZero"},
                                           // a faulty pair leaves the table as it was
                                           EncodeCase{"200,69;300,65;", 0, {{200, 0}}, "FromCodeAbove255"},
                                           EncodeCase{"200;", 0, {{200, 0}}, "NoComma"},
                                           EncodeCase{"x,69;", 0, {}, "NotANumber"}),
                         test::CaseName{});

TEST_F(SettingsTest, TranslationTableIsNotClearedBetweenLoads)
{
    writeIni(QStringLiteral("[Setup]\nTovaEncode=200,69;\n"));
    settings::LoadSetup();
    writeIni(QStringLiteral("[Setup]\nTovaEncode=201,73;\n"));
    settings::LoadSetup();
    EXPECT_EQ(setup().HighCharTable[200], 69);
    EXPECT_EQ(setup().HighCharTable[201], 73);
}
