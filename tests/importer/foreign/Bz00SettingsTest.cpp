// The [BZ00VA], [VARBIZ] and [COMMON] settings of the BZ00 and VARBIZ imports and their caches.
#include "importer/foreign/Bz00Settings.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

// Writes an Impvarno.ini into a temporary program folder, runs InizializzoValoriBZ00_INI on
// section BZ00VA and checks what it leaves in Importer().Foreign. ConvBancoOf, ConvGruppoOf and
// ConvEtinOf read their keys when asked and keep the answer, so the tests rewrite the ini between
// calls to tell a kept value from a fresh one. A new load() starts a new import, with the
// ConvBanco cache emptied. The settings live in state shared by the tests, which TearDown resets
// after each one.
class Bz00SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetImporterState(); }
    void ini(const QStringList& lines) { files::WriteLines(folder.file(QStringLiteral("Impvarno.ini")), lines); }
    // The reference points into the shared state, so a value taken through it changes with the
    // next load().
    const ForeignSettings& load()
    {
        InizializzoValoriBZ00_INI(QStringLiteral("BZ00VA"));
        return Importer().Foreign;
    }
    ProgramFolder folder;
};

TEST_F(Bz00SettingsTest, MissingOrEmptyKeysGiveTheDefaults)
{
    // Two keys stand empty and the others are absent; both cases must end in the defaults below.
    ini({QStringLiteral("[BZ00VA]"), QStringLiteral("SeparatoreRighePlu="), QStringLiteral("FileSN=")});
    const ForeignSettings& s = load();
    EXPECT_EQ(s.BncOffSetLen, (std::array<int16_t, 2>{1, 2}));
    EXPECT_EQ(s.PluOffSetLen, (std::array<int16_t, 2>{3, 3}));
    EXPECT_EQ(s.DefaultPluNo, 0);
    EXPECT_EQ(s.EANFormat, QStringLiteral("R,12"));
    EXPECT_EQ(s.OverWriteToDes, 1);
    EXPECT_EQ(s.VarbizOverWriteToDes, 1);
    EXPECT_EQ(s.DefaultSN, 1);
    EXPECT_EQ(s.FileSN, QStringLiteral("bz00SN.set"));
    EXPECT_EQ(s.SeparatoreRighePlu, QStringLiteral("|"));
    EXPECT_EQ(s.SeparatoreIngredienti, QStringLiteral("\r\n"));  // the default bar becomes a line break
    EXPECT_EQ(s.PluTraccSi, 102);
    EXPECT_EQ(s.ReservedTares, QStringList{QStringLiteral("16")});

    // The layout switch has to be set before the load, because the loader picks the default mask
    // file name by it.
    Importer().XelFormat = true;
    EXPECT_EQ(load().FileSN, QStringLiteral("bz00SN_xel.set"));
}

TEST_F(Bz00SettingsTest, ValuesAreTakenInTheirForms)
{
    // One key per case; the expected values it does not touch stay at their defaults.
    struct Case {
        const char* line;
        std::array<int16_t, 2> bnc;
        const char* righe;
        const char* ingredienti;
    };
    // In " 2,3.6,9" the leading blank is ignored, 3.6 rounds to 4 and the third piece is dropped.
    // @NULL is cut out wherever it stands, so alone it gives an empty separator instead of the
    // default.
    const Case cases[] = {
        {"BncOffSetLen=5", {1, 2}, "|", "\r\n"},  // a single number: the default pair
        {"BncOffSetLen=a,b", {0, 0}, "|", "\r\n"},  // two pieces that are no numbers
        {"BncOffSetLen= 2,3.6,9", {2, 4}, "|", "\r\n"},
        {"SeparatoreRighePlu=@NULL", {1, 2}, "", "\r\n"},
        {"SeparatoreRighePlu=a@NULLb", {1, 2}, "ab", "\r\n"},
        {"SeparatoreIngredienti=uno|due", {1, 2}, "|", "uno\r\ndue"},
        {"SeparatoreIngredienti=@NULL", {1, 2}, "|", ""},
    };
    for (const Case& c : cases) {
        ini({QStringLiteral("[BZ00VA]"), QString::fromLatin1(c.line)});
        const ForeignSettings& s = load();
        EXPECT_EQ(s.BncOffSetLen, c.bnc) << c.line;
        EXPECT_EQ(s.SeparatoreRighePlu, QString::fromLatin1(c.righe)) << c.line;
        EXPECT_EQ(s.SeparatoreIngredienti, QString::fromLatin1(c.ingredienti)) << c.line;
    }
}

TEST_F(Bz00SettingsTest, OverWriteToDesZeroSwitchesTheSecondLineCheckAndTheFontsOff)
{
    // The value 2 is the control run: both keys are in the ini each time, so what is gone with 0
    // was dropped by the switch.
    for (const char* overwrite : {"0", "2"}) {
        ini({QStringLiteral("[BZ00VA]"), QStringLiteral("OverWriteToDes=") + QString::fromLatin1(overwrite),
             QStringLiteral("CheckSecondaRigaDescrizione=Kg"), QStringLiteral("HandleFont=3")});
        const ForeignSettings& s = load();
        const bool off = QByteArray(overwrite) == "0";
        EXPECT_EQ(s.CheckSecondaRigaDescrizione, off ? QString() : QStringLiteral("Kg")) << overwrite;
        EXPECT_EQ(s.HandleFont, off ? 0 : 3) << overwrite;
    }
}

TEST_F(Bz00SettingsTest, OnlyTheBz00SectionCountsForTheSharedKeys)
{
    // The sections give the same keys different values, so each result shows its source:
    // ConvBanco07 is 9 in MANBIL, 3 in VARBIZ and absent from BZ00VA.
    ini({QStringLiteral("[MANBIL]"), QStringLiteral("DefaultPluNo=8"), QStringLiteral("ConvBanco07=9"),
         QStringLiteral("[VARBIZ]"), QStringLiteral("DefaultPluNo=5"), QStringLiteral("PluTraccSi=7"),
         QStringLiteral("ConvBanco07=3"), QStringLiteral("OverWriteToDes=0"), QStringLiteral("[BZ00VA]"),
         QStringLiteral("ConvBanco08=12"), QStringLiteral("ConvGruppo02=0")});
    InizializzoValori_INI();
    // This call puts 9 into the cache; without it the 7 expected after load() would not show that
    // the cache was emptied.
    EXPECT_EQ(ConvBancoOf(7), 9);
    const ForeignSettings& s = load();
    EXPECT_EQ(s.DefaultPluNo, 0);
    EXPECT_EQ(s.PluTraccSi, 102);
    EXPECT_EQ(s.OverWriteToDes, 1);
    EXPECT_EQ(s.VarbizOverWriteToDes, 0);
    EXPECT_EQ(ConvBancoOf(7), 7);  // the cache was emptied, the key is read from [BZ00VA]
    // Without a key a number stands for itself, as 7 does above, but 0 becomes 20.
    EXPECT_EQ(ConvBancoOf(0), 20);
    EXPECT_EQ(ConvBancoOf(8), 12);
    EXPECT_EQ(ConvGruppoOf(2), 0);  // a group 0 stays 0

    ini({QStringLiteral("[BZ00VA]"), QStringLiteral("ConvBanco08=4")});
    EXPECT_EQ(ConvBancoOf(8), 12);  // read once per import
    load();
    EXPECT_EQ(ConvBancoOf(8), 4);
}

TEST_F(Bz00SettingsTest, LabelNumbersComeFromTheVarbizSection)
{
    // The X of ConvEtin09 does not disturb load(), since a label key is read when its type is
    // first asked for.
    ini({QStringLiteral("[VARBIZ]"), QStringLiteral("ConvEtin05=7"), QStringLiteral("ConvEtin06=-1"),
         QStringLiteral("ConvEtin09=X")});
    load();
    EXPECT_EQ(ConvEtinOf(QStringLiteral("3")), 0);  // missing key
    EXPECT_EQ(ConvEtinOf(QString()), 0);  // an empty field is type 0, its key ConvEtin00
    EXPECT_EQ(ConvEtinOf(QStringLiteral("5")), 7);
    // The field is taken as a number, so "5", "05" and "005" share the key ConvEtin05 and its kept
    // value.
    EXPECT_EQ(ConvEtinOf(QStringLiteral("005")), 7);
    EXPECT_EQ(ConvEtinOf(QStringLiteral("6")), -1);
    ini({QStringLiteral("[VARBIZ]"), QStringLiteral("ConvEtin05=1"), QStringLiteral("ConvEtin06=2")});
    EXPECT_EQ(ConvEtinOf(QStringLiteral("05")), 7);  // cached
    EXPECT_EQ(ConvEtinOf(QStringLiteral("06")), 2);  // -1 is read again each time
    EXPECT_THROW(ConvEtinOf(QStringLiteral("100")), basic::BasicError);
    EXPECT_THROW(ConvEtinOf(QStringLiteral("-1")), basic::BasicError);
    // The previous ini no longer had ConvEtin09, so the bad value is written again before type 9
    // is asked for the first time.
    ini({QStringLiteral("[VARBIZ]"), QStringLiteral("ConvEtin09=X")});
    EXPECT_THROW(ConvEtinOf(QStringLiteral("9")), basic::BasicError);
}

TEST_F(Bz00SettingsTest, ANumberThatDoesNotFitStopsTheLoader)
{
    // 40000 and 99999 lie above 32767, -32769 lies below -32768 and 3000000000 lies above
    // 2147483647. In the pair the first number fits, so the second has to be checked too.
    for (const char* line :
         {"PluLayout=40000", "DefaultSN=-32769", "DefaultPluNo=3000000000", "BncOffSetLen=1,99999"}) {
        ini({QStringLiteral("[BZ00VA]"), QString::fromLatin1(line)});
        try {
            load();
            // Reached when load() returns without an error, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << line;
        } catch (const basic::BasicError& e) {
            EXPECT_EQ(e.number(), basic::err::Overflow) << line;
        }
    }
}

}  // namespace
}  // namespace talvero::test
