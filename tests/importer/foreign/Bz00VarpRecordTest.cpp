// The BZ00VARP layouts, the conversion of the 104-byte record and the presence masks.
#include "importer/foreign/Bz00VarpRecord.h"
#include "platform/basic/BasicError.h"
#include "state/ImporterState.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

// Checks the two record layouts, the conversion of the long record into the short one, and how a
// mask becomes the flags in Importer().Bz00Varp. The mask tests first choose the layout, DefaultSN
// and file name through settings(), then call InizializzaRecordFlagBZ00(), which takes the flags
// from the mask file or from the built-in mask. flags() turns the result into a text of 15 digits
// to compare. The file helpers work on raw bytes, so that a mask is compared with its CR LF. The
// flags and settings are shared state, reset after each mask test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open ends this helper but not the test that called it, which goes on with the file as
// it was.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A mask written as runs of one letter ("29S 2N"), with its CR LF.
QByteArray runs(const char* letters)
{
    QByteArray bytes;
    // The last character of a run is the letter and what stands before it the count: "29S" gives
    // 29 times S.
    for (const QByteArray& run : QByteArray(letters).split(' '))
        bytes += QByteArray(run.left(run.size() - 1).toInt(), run.back());
    return bytes + "\r\n";
}

// The flags as one text, in the order of Bz00Flag: "1" on, "0" off.
QString flags()
{
    QString text;
    for (bool on : Importer().Bz00Varp.Flags)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

//                                        G P E F F L L U T T T V P P K
const QString kBuiltIn = QStringLiteral("111001111110110");
// Differs from the short layout in the last flag alone, because only the 104-byte record has a
// picture key.
const QString kBuiltInXel = QStringLiteral("111001111110111");

class Bz00MaskTest : public ::testing::Test {
protected:
    void TearDown() override { ResetImporterState(); }
    // Sets the values directly, without an ini. The file name has to follow the layout, as each
    // layout has its own mask file.
    void settings(int16_t defaultSN, bool xel)
    {
        Importer().XelFormat = xel;
        Importer().Foreign.DefaultSN = defaultSN;
        Importer().Foreign.FileSN = xel ? QStringLiteral("bz00SN_xel.set") : QStringLiteral("bz00SN.set");
    }
    ProgramFolder folder;
};

TEST(Bz00VarpRecord, TheLayoutsCoverTheirRecords)
{
    EXPECT_EQ(Bz00Varp().problems(), QString());
    EXPECT_EQ(Bz00Varp().length(), 101);
    EXPECT_EQ(Bz00VarpXEL().problems(), QString());
    EXPECT_EQ(Bz00VarpXEL().length(), 104);
}

TEST(Bz00VarpRecord, TheXelRecordMovesIntoTheShortOneWithoutItsKeyAndItsUnreadBytes)
{
    // The fields hold texts that can be told apart, so a byte moved to the wrong place shows up in
    // a comparison.
    QString xel = QStringLiteral("012345") + QStringLiteral("0004") + QStringLiteral("001250")
        + QStringLiteral("8001234567890") + QStringLiteral("PROSCIUTTO COTTO    ") + QStringLiteral("*")
        + QStringLiteral("ALTA QUALITA'       ") + QStringLiteral("XY") + QStringLiteral("0030")
        + QStringLiteral("000150") + QStringLiteral("abc") + QStringLiteral("01") + QStringLiteral("2")
        + QStringLiteral("4") + QStringLiteral("1") + QStringLiteral("q") + QStringLiteral("M")
        + QStringLiteral("zzzzzz") + QStringLiteral("777") + QStringLiteral("D") + QStringLiteral("\r\n");
    ASSERT_EQ(xel.size(), 104);
    // The old short record is filled with #, so each byte the conversion does not write can be
    // recognised, as the two font bytes below.
    QString before(101, QLatin1Char('#'));
    // Bytes 29 to 69 move up by two to 31 to 71, behind the fonts. 72 to 97 keep their offsets,
    // and the deletion mark goes from 101 to 98. XY at 70 and the key 777 at 98 have no place in
    // the short record.
    const QString record = Bz00VarpFromXel(xel, before);
    ASSERT_EQ(record.size(), 101);
    const QHash<QString, QString> f = Bz00Varp().cut(record);
    EXPECT_EQ(f.value(bz00::Articolo), QStringLiteral("012345"));
    EXPECT_EQ(f.value(bz00::Ean), QStringLiteral("8001234567890"));
    EXPECT_EQ(f.value(bz00::Font1) + f.value(bz00::Font2), QStringLiteral("##"));  // kept
    EXPECT_EQ(f.value(bz00::Riga1), QStringLiteral("PROSCIUTTO COTTO    "));
    EXPECT_EQ(record.mid(51, 1), QStringLiteral("*"));
    EXPECT_EQ(f.value(bz00::Riga2), QStringLiteral("ALTA QUALITA'       "));
    EXPECT_EQ(record.mid(72, 26), xel.mid(72, 26));
    EXPECT_EQ(f.value(bz00::Cancella), QStringLiteral("D"));
    EXPECT_EQ(record.right(2), QStringLiteral("\r\n"));
    EXPECT_FALSE(record.contains(QStringLiteral("XY")));
    EXPECT_FALSE(record.contains(QStringLiteral("777")));
}

TEST_F(Bz00MaskTest, AMissingMaskFileIsCreatedWithTheDefaultMaskOfTheLayout)
{
    settings(1, false);
    InizializzaRecordFlagBZ00();
    const QByteArray expected = runs("29S 2N 51S 3N 3S 1N 1S 1N 1S 6N 1S");
    EXPECT_EQ(readAll(folder.file(QStringLiteral("bz00SN.set"))), expected);
    EXPECT_EQ(flags(), kBuiltIn);

    settings(1, true);
    InizializzaRecordFlagBZ00();
    // Bytes 29 and 30 have S here because the description covers them in this layout; the font
    // flags stay off all the same. The last four S are the three key bytes and the deletion mark.
    const QByteArray expectedXel = runs("70S 2N 10S 3N 3S 1N 1S 1N 1S 6N 4S");
    EXPECT_EQ(readAll(folder.file(QStringLiteral("bz00SN_xel.set"))), expectedXel);
    EXPECT_EQ(flags(), kBuiltInXel);
}

TEST_F(Bz00MaskTest, AMaskFileGivesTheFlagsAndIsNeverRewritten)
{
    struct Case {
        bool xel;
        QByteArray mask;
        const char* flags;
    };
    const QByteArray none(101, 'N');
    const QByteArray noneXel(104, 'N');
    // Takes the mask by value, so the shared all-N masks stay unchanged from case to case.
    const auto with = [](QByteArray m, int at, const QByteArray& part) { return m.replace(at, part.size(), part); };
    // One S in either letter case anywhere in a field switches it on, as NNNNNS does for the price
    // at 10 to 15; N and blanks leave it off. In the last case the file ends after 12 bytes, and
    // the two S it has at 10 and 11 are enough for the price.
    const Case cases[] = {
        {false, none, "000000000000000"},
        {false, with(none, 10, "NNNNNS"), "010000000000000"},
        {false, with(none, 10, "ssssss"), "010000000000000"},
        {false, with(none, 10, "      "), "000000000000000"},
        {false, with(none, 29, "SS"), "000110000000000"},
        {false, with(none, 88, "s"), "000000000001000"},
        {false, with(none, 98, "SSS"), "000000000000000"},  // no key without "/XEL"
        {true, with(noneXel, 29, "SS"), "000001000000000"},  // description, not fonts, in this layout
        {true, with(noneXel, 98, "NNS"), "000000000000001"},
        {true, with(noneXel, 101, "S"), "000000000000000"},  // the deletion mark is always read
        {false, "NNNNNNNNNNSS", "010000000000000"},  // a short file: the rest is not taken
    };
    for (const Case& c : cases) {
        settings(1, c.xel);
        const QString path = folder.file(c.xel ? QStringLiteral("bz00SN_xel.set") : QStringLiteral("bz00SN.set"));
        writeAll(path, c.mask);
        InizializzaRecordFlagBZ00();
        EXPECT_EQ(flags(), QString::fromLatin1(c.flags)) << c.mask.constData();
        EXPECT_EQ(readAll(path), c.mask);
    }
}

TEST_F(Bz00MaskTest, TheMaskFileIsFoundInAnyLetterCase)
{
    settings(1, false);
    writeAll(folder.file(QStringLiteral("BZ00SN.SET")), QByteArray(101, 'N'));
    InizializzaRecordFlagBZ00();
    // Had the upper-case name been missed, the default mask would have been written and the
    // built-in flags set, so both checks would fail.
    EXPECT_EQ(flags(), QStringLiteral("000000000000000"));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("bz00SN.set"))));
}

TEST_F(Bz00MaskTest, OtherDefaultSNValuesTakeTheBuiltInFlagsWithoutAFile)
{
    for (int16_t sn : {0, 2}) {
        settings(sn, false);
        InizializzaRecordFlagBZ00();
        EXPECT_EQ(flags(), kBuiltIn) << sn;
        settings(sn, true);
        InizializzaRecordFlagBZ00();
        EXPECT_EQ(flags(), kBuiltInXel) << sn;
    }
    // With DefaultSN 1 the same calls would have created a mask file for each layout.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.set")}, QDir::Files).isEmpty());
}

TEST_F(Bz00MaskTest, AMaskRecordOfTheFileReplacesEveryFlag)
{
    settings(0, true);
    // Switches the built-in flags on first, so that the result can show they are replaced and not
    // merely added to.
    InizializzaRecordFlagBZ00();
    QByteArray mask(104, 'N');
    // Offset 6 is the first byte of the group field; one small s there must switch on the first
    // flag and no other.
    mask.replace(6, 1, "s");
    // The record has to be loaded first, as sRecordFlagBZ00() takes no argument and reads the mask
    // from the loaded record.
    LoadBz00Record(QString::fromLatin1(mask));
    sRecordFlagBZ00();
    EXPECT_EQ(flags(), QStringLiteral("100000000000000"));
}

TEST_F(Bz00MaskTest, AMaskFileThatCannotBeOpenedIsAnError)
{
    settings(1, false);
    // A directory in place of the file exists but cannot be opened; the error must come out
    // instead of a fall back to the built-in flags.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("bz00SN.set")));
    EXPECT_THROW(InizializzaRecordFlagBZ00(), basic::BasicError);
}

}  // namespace
}  // namespace talvero::test
