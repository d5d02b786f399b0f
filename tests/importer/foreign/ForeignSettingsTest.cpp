// The [MANBIL] and [COMMON] settings and the per-code keys read through their caches.
#include "importer/foreign/ForeignSettingsReader.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

// Each test writes its own Impvarno.ini and then loads it. The loaded settings and the per-code
// caches live in the shared importer state, so they are reset after each test and cannot reach the
// next one.
class ForeignSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetImporterState(); }
    void ini(const QStringList& manbil, const QStringList& common = {})
    {
        files::WriteLines(folder.file(QStringLiteral("Impvarno.ini")),
                          QStringList{QStringLiteral("[MANBIL]")} + manbil + QStringList{QStringLiteral("[COMMON]")}
                              + common);
    }
    ProgramFolder folder;
};

TEST_F(ForeignSettingsTest, MissingKeysGiveTheDefaults)
{
    // Both sections are written even when they hold no keys, so the defaults come from missing
    // keys, not from a missing file.
    ini({}, {QStringLiteral("ReservedTareList=")});
    InizializzoValori_INI();
    const ForeignSettings& s = Importer().Foreign;
    EXPECT_EQ(s.DefaultPluNo, 0);
    EXPECT_EQ(s.EANFormat, QStringLiteral("R,12"));
    EXPECT_EQ(s.PluTraccSi, 102);
    EXPECT_EQ(s.PluTraccNo, 0);
    EXPECT_EQ(s.ReservedTareList, QStringLiteral("16"));  // an empty value counts as missing
    EXPECT_EQ(s.ReservedTares, QStringList{QStringLiteral("16")});
    // Without a key, a department or group code converts to itself, while the two line counts fall
    // back to fixed numbers.
    EXPECT_EQ(ConvBancoOf(7), 7);
    EXPECT_EQ(ConvGruppoOf(3), 3);
    EXPECT_EQ(RigheToDesOf(5), 2);
    EXPECT_EQ(RigheToIngOf(5), 0);
}

TEST_F(ForeignSettingsTest, KeysAreReadOncePerFileAndCode)
{
    // RigheToDes without a code is the general value, used for code 4, which has no key of its
    // own; RigheToIng05 applies to code 5 only. DefaultPluNo=12.6 is rounded to 13.
    ini({QStringLiteral("ConvBanco07=0"), QStringLiteral("ConvBanco08=3"), QStringLiteral("ConvGruppo02=9"),
         QStringLiteral("RigheToDes=3"), QStringLiteral("RigheToIng05=4"), QStringLiteral("DefaultPluNo=12.6")},
        {QStringLiteral("ReservedTareList= 16, 17 ")});
    InizializzoValori_INI();
    EXPECT_EQ(ConvBancoOf(7), 20);  // 0 becomes department 20
    // ConvBancoOf also leaves the converted department behind as text: code 7 gives "20", not "7"
    // or "0".
    EXPECT_EQ(Importer().Foreign.CurrentDepartment, QStringLiteral("20"));
    EXPECT_EQ(ConvBancoOf(8), 3);
    EXPECT_EQ(ConvGruppoOf(2), 9);
    EXPECT_EQ(RigheToDesOf(4), 3);
    EXPECT_EQ(RigheToIngOf(5), 4);
    EXPECT_EQ(Importer().Foreign.DefaultPluNo, 13);
    // The blanks around the whole list are dropped, but the one after the comma stays in " 17".
    EXPECT_EQ(Importer().Foreign.ReservedTares, (QStringList{QStringLiteral("16"), QStringLiteral(" 17")}));

    ini({QStringLiteral("ConvBanco08=5")});
    EXPECT_EQ(ConvBancoOf(8), 3);  // the cache keeps the file's value
    EXPECT_EQ(Importer().Foreign.CurrentDepartment, QStringLiteral("3"));
    InizializzoValori_INI();
    EXPECT_EQ(ConvBancoOf(8), 5);  // the next file reads it again
}

TEST_F(ForeignSettingsTest, ACodeOutsideItsCacheOrAConversionThatIsNoNumberIsAnError)
{
    ini({QStringLiteral("ConvBanco04=X")});
    // Loading succeeds in spite of ConvBanco04=X, because a per-code key is read only when its
    // code is first asked for; the error comes from ConvBancoOf(4).
    InizializzoValori_INI();
    EXPECT_THROW(ConvBancoOf(100), basic::BasicError);
    EXPECT_THROW(ConvGruppoOf(20), basic::BasicError);
    EXPECT_THROW(RigheToDesOf(21), basic::BasicError);
    EXPECT_THROW(RigheToIngOf(0), basic::BasicError);
    EXPECT_THROW(ConvBancoOf(4), basic::BasicError);
}

TEST_F(ForeignSettingsTest, ANumberOutOfItsRangeStopsTheReader)
{
    // 40000 is above 32767, the largest signed 16-bit number. Unlike a bad per-code key, it
    // already fails while the settings are loaded.
    ini({QStringLiteral("PluTraccSi=40000")});
    EXPECT_THROW(InizializzoValori_INI(), basic::BasicError);
}

}  // namespace
}  // namespace talvero::test
