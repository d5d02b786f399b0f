/*
 * Tests how a converter's file version becomes one number and what the version check does with it.
 * The fixture points the settings at a NORVA folder, where the tests put a fake executable with a
 * chosen version. The check then either leaves `Norva` alone or shows one box and sets it to 0, so
 * the tests look at both the setting and the scripted boxes.
 */
#include "state/WinMainCaption.h"
#include "settings/ConverterVersion.h"
#include "settings/SettingsFixture.h"
#include "support/FakeExecutable.h"
#include "support/ScriptedUiScope.h"

#include <QDir>

using namespace talvero;
using settings::setup;

namespace {

class ConverterCheck : public test::SettingsTest {
protected:
    ConverterCheck()
    {
        QDir(folder_.path()).mkdir(QStringLiteral("NORVA"));
        setup().NorvaPercorso = QStringLiteral("C:\\NORVA");
        setup().Norva = 1;
        mainwin::WinMainCaption = QStringLiteral("Talvero 4.02.0002");
    }
    // Without a version, the executable is written with no version information at all.
    void placeConverter(std::optional<test::FakeVersion> version, const char* name = "W6TONORVA.EXE")
    {
        ASSERT_TRUE(test::WriteFakeExecutable(folder_.file(QStringLiteral("NORVA/") + QLatin1String(name)), version));
    }
    test::ScriptedUiScope ui;
};

const QString kWarning = QStringLiteral("ATTENZIONE:\r\n\r\nE' necessario aggiornare W6ToNorva alla versione 4.7.0\r\n"
                                        "in attesa, il driver e' stato temporaneamente disabilitato.");

}  // namespace

TEST_F(ConverterCheck, VersionNumberWeighsMajorMinorAndRevision)
{
    struct Case {
        test::FakeVersion version;
        int32_t number;
    };
    for (const Case& c : {Case{{4, 7, 0, 0}, 47000}, Case{{4, 6, 0, 999}, 46999}, Case{{4, 10, 0, 0}, 50000},
                          Case{{4, 6, 9, 0}, 46000}, Case{{4, 6, 0, 1000}, 47000}, Case{{0xFFFF, 0, 0, 0}, -10000}}) {
        placeConverter(c.version);
        EXPECT_EQ(settings::GetFileVersionNumber(folder_.file(QStringLiteral("NORVA/W6TONORVA.EXE"))), c.number)
            << c.version.major << "." << c.version.minor << "." << c.version.build << "." << c.version.revision;
    }
    placeConverter(std::nullopt);
    EXPECT_EQ(settings::GetFileVersionNumber(folder_.file(QStringLiteral("NORVA/W6TONORVA.EXE"))), 0);
}

TEST_F(ConverterCheck, AnOldConverterIsReportedAndSwitchedOffInMemoryOnly)
{
    placeConverter(test::FakeVersion{4, 6, 9, 0});
    // The answer has to be scripted before the call that opens the box.
    ui->answer(ui::mb::OK);
    settings::CheckW6ToNorvaVersion();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, kWarning);
    EXPECT_EQ(ui->boxes()[0].title, "Talvero 4.02.0002");
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Exclamation);
    EXPECT_EQ(setup().Norva, 0);
    EXPECT_EQ(iniText(), "");
}

TEST_F(ConverterCheck, ACurrentConverterPassesSilently)
{
    for (test::FakeVersion v :
         {test::FakeVersion{4, 7, 0, 0}, test::FakeVersion{4, 6, 0, 1000}, test::FakeVersion{5, 0, 0, 0}}) {
        // The converter must also be found under a lower-case name.
        placeConverter(v, "w6tonorva.exe");
        settings::CheckW6ToNorvaVersion();
        EXPECT_EQ(setup().Norva, 1);
    }
    setup().NorvaPercorso += u'\\';  // two backslashes in a row still find it
    settings::CheckW6ToNorvaVersion();
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ConverterCheck, AConverterWithoutVersionInformationIsTooOld)
{
    // Its version number reads as 0, which is below 47000.
    placeConverter(std::nullopt);
    ui->answer(ui::mb::OK);
    settings::CheckW6ToNorvaVersion();
    EXPECT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(setup().Norva, 0);
}

TEST_F(ConverterCheck, NoCheckWithTheNetworkOffOrNoConverter)
{
    settings::CheckW6ToNorvaVersion();  // missing converter: the network stays on
    EXPECT_EQ(setup().Norva, 1);
    placeConverter(test::FakeVersion{4, 0, 0, 0});
    for (int16_t off : {0, -1}) {
        setup().Norva = off;
        settings::CheckW6ToNorvaVersion();
        EXPECT_EQ(setup().Norva, off);
    }
    EXPECT_TRUE(ui->boxes().empty());
}
