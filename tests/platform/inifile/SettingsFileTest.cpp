/*
 * Pins how single values are read from and written to an INI file, checked against the raw bytes
 * on disk. Tests lay down a file with putBytes, act through readValue or writeValue and compare
 * with bytesOf, so that lines which should stay untouched are compared as well. The fixture gives
 * each test its own program folder and a path to an INI file that does not exist until the test
 * makes it. Read and write must agree on the line that holds a value: the first matching key, with
 * case ignored.
 */
#include "platform/inifile/SettingsFile.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include "support/QtPrint.h"

#include "support/CaseName.h"
#include "support/ReadOnlyFiles.h"

#include <gtest/gtest.h>

using namespace talvero;
using inifile::readValue;
using inifile::writeValue;

namespace {

// Truncates, so a second call in one test replaces the whole content. The QFile closes on return,
// which puts the bytes on disk before the code under test opens the file. A failed ASSERT leaves
// only this helper: the calling test goes on.
void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty file, so only a comparison
// with some bytes proves that the file is there.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Must stay above ini: members are built in the order they are declared, and the initialiser
    // of ini calls folder.file().
    test::ProgramFolder folder;
    QString ini = folder.file(QStringLiteral("TALVERO.INI"));
};

// Gathers the awkward lines in one file: a key above the first section, blanks round names and
// values, a full pair of quotes and a single one, one key twice in different case, blanks inside
// the brackets, a line ending in LF alone, and a section that comes back in lower case.
const QByteArray kLayout = "Orphan=before any section\r\n"
                           "; a comment\r\n"
                           "[Setup]\r\n"
                           "  DSN  =  negozio  \r\n"
                           "Quoted=\"  padded  \"\r\n"
                           "Half=\"open\r\n"
                           "Blank=\r\n"
                           "no equals sign here\r\n"
                           "Twice=first\r\n"
                           "twice=second\r\n"
                           "\r\n"
                           "[ Setup_BarCode ]\r\n"
                           "Char Separator=29\n"
                           "[setup]\r\n"
                           "Late=from the repeated section\r\n";

struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    // nullopt means the key must not be found; an empty text means it is found with an empty
    // value. Callers can tell the two apart, so the table does too.
    std::optional<const char*> expected;
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring that base in a second time.
class LayoutRead : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LayoutRead, FollowsTheProfileFunctions)
{
    putBytes(ini, kLayout);
    const ReadCase& c = GetParam();
    const auto got = readValue(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    // The streamed text is evaluated only when the check fails, that is when got holds a value, so
    // got-> is not reached on an empty optional.
    if (!c.expected)
        EXPECT_FALSE(got.has_value()) << got->toStdString();
    else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, QString::fromUtf8(*c.expected));
    }
}

// [Setup_BarCode] ends the first Setup section, and [setup] is the same name in another case, so
// Late stands where the search no longer looks. In the same way Twice and twice are one key.
// Setup_BarCode is found although its brackets hold blanks round the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRead,
    ::testing::Values(ReadCase{"BlanksTrimmed", "Setup", "DSN", "negozio"},  // blanks trimmed
                      ReadCase{"CaseIgnored", "SETUP", "dsn", "negozio"},  // case ignored
                      ReadCase{"QuotesRemoved", "Setup", "Quoted", "  padded  "},  // quotes removed, inside kept
                      ReadCase{"SingleQuoteKept", "Setup", "Half", "\"open"},  // one quote is no pair
                      ReadCase{"EmptyValue", "Setup", "Blank", ""},  // present, empty
                      ReadCase{"LineWithoutEquals", "Setup", "no equals sign here", std::nullopt},
                      ReadCase{"FirstOfTwoWins", "Setup", "Twice", "first"},  // first of two wins
                      ReadCase{"KeyBeforeAnySection", "Setup", "Orphan", std::nullopt},  // before any section
                      ReadCase{"LfOnlyLine", "Setup_BarCode", "char separator", "29"},  // LF-only line
                      ReadCase{"RepeatedSectionUnread", "Setup", "Late", std::nullopt},  // repeated section unread
                      ReadCase{"MissingSection", "Missing", "DSN", std::nullopt},
                      ReadCase{"MissingKey", "Setup", "Missing", std::nullopt}),
    talvero::test::CaseName{});

TEST_F(SettingsFileTest, MissingFileReadsNothing)
{
    EXPECT_FALSE(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")).has_value());
}

TEST_F(SettingsFileTest, ValuesAreWindows1252)
{
    putBytes(ini, "[Setup]\r\nName=caff\xE8 \x80 10\r\n");
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("Name")), QString::fromUtf8("caffè € 10"));
    // ò must become the single byte F2 and € the byte 80; in UTF-8 they would take two and three
    // bytes.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("Name"), QString::fromUtf8("però €")));
    EXPECT_EQ(bytesOf(ini), QByteArray("[Setup]\r\nName=per\xF2 \x80\r\n"));
}

TEST_F(SettingsFileTest, WriteCreatesTheFile)
{
    // File, section and key are all missing, and this one call makes all three.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("negozio")));
    EXPECT_EQ(bytesOf(ini), QByteArray("[Setup]\r\nDSN=negozio\r\n"));
}

TEST_F(SettingsFileTest, WriteKeepsEveryOtherLineByteForByte)
{
    const QByteArray before = "; intestazione\r\n"
                              "[Setup]\r\n"
                              "DSN=vecchio\r\n"
                              "Twice=a\r\n"
                              "Twice=b\r\n"
                              "   \r\n"
                              "; commento della sezione seguente\n"
                              "[Talvero]\r\n"
                              "RX5Image=1";  // no final line end
    putBytes(ini, before);

    // The line is rebuilt with the caller's spelling of the key, so DSN=vecchio becomes dsn=nuovo,
    // while the header keeps its own case.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("SETUP"), QStringLiteral("dsn"), QStringLiteral("nuovo")));
    // Changes the first of the two equal keys, the one a read returns; Twice=b stays.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("Twice"), QStringLiteral("c")));
    // A new key goes below the last real entry of its section, here Twice=b. The blank line and
    // the comment after it lead into [Talvero] and must stay next to that header.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("LockFile"), QStringLiteral("C:\\LOCK")));
    // RX5Image=1 ends the file without a line end, so one has to be added first; otherwise the new
    // key would run on in the same line.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Talvero"), QStringLiteral("MaxShortcode"), QStringLiteral("99")));
    // No section has this name, so header and key are added at the end of the file.
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Nuova"), QStringLiteral("Chiave"), QStringLiteral("1")));

    EXPECT_EQ(bytesOf(ini),
              QByteArray("; intestazione\r\n"
                         "[Setup]\r\n"
                         "dsn=nuovo\r\n"
                         "Twice=c\r\n"
                         "Twice=b\r\n"
                         "LockFile=C:\\LOCK\r\n"
                         "   \r\n"
                         "; commento della sezione seguente\n"
                         "[Talvero]\r\n"
                         "RX5Image=1\r\n"
                         "MaxShortcode=99\r\n"
                         "[Nuova]\r\n"
                         "Chiave=1\r\n"));
}

TEST_F(SettingsFileTest, ReadSeesWritesAndOutsideChanges)
{
    putBytes(ini, "[Setup]\r\nDSN=uno\r\n");
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("uno"));
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("due")));
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("due"));
    // Another program rewrites the file with a value of the same length.
    putBytes(ini, "[Setup]\r\nDSN=tre\r\n");
    // All three contents are 18 bytes long, so the file size alone cannot show that a value read
    // earlier is out of date.
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("tre"));
    // A deleted file must read as nothing, even right after a value was read from it.
    QFile::remove(ini);
    EXPECT_FALSE(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")).has_value());
}

TEST_F(SettingsFileTest, FileNameMatchesWithoutRegardToCase)
{
    // Only the lower-case file exists, while ini names it in capitals; the two differ only where
    // the file system tells case apart.
    putBytes(folder.file(QStringLiteral("talvero.ini")), "[Setup]\r\nDSN=minuscolo\r\n");
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("minuscolo"));
    // Two steps meet here: the C: path leads to the program folder, then the name is matched
    // without regard to case and ends at talvero.ini.
    ASSERT_TRUE(writeValue(QStringLiteral("C:\\TALVERO.INI"), QStringLiteral("Setup"), QStringLiteral("DSN"),
                           QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(ini));  // the existing file was written, no second one made
    EXPECT_EQ(bytesOf(folder.file(QStringLiteral("talvero.ini"))), QByteArray("[Setup]\r\nDSN=x\r\n"));
}

TEST_F(SettingsFileTest, WriteIntoAMissingFolderFails)
{
    // A missing file is made by a write, a missing folder is not: the result is false.
    EXPECT_FALSE(writeValue(folder.file(QStringLiteral("manca/TALVERO.INI")), QStringLiteral("Setup"),
                            QStringLiteral("DSN"), QStringLiteral("x")));
}

}  // namespace

namespace {

TEST_F(SettingsFileTest, CrOnlyAndMixedLineEndsReadAndWriteBack)
{
    // Mixes three line ends: CR after the header, DSN and the last line, LF after LockFile, CR LF
    // after [Talvero]. A split at LF alone would take the first three lines for one.
    putBytes(ini, "[Setup]\rDSN=negozio\rLockFile=C:\\LOCK\n[Talvero]\r\nRX5Image=1\r");
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("negozio"));
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("LockFile")), QStringLiteral("C:\\LOCK"));
    EXPECT_EQ(readValue(ini, QStringLiteral("Talvero"), QStringLiteral("RX5Image")), QStringLiteral("1"));
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("altro")));
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("PuntoVendita"), QStringLiteral("Bottega")));
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("altro"));
    EXPECT_EQ(readValue(ini, QStringLiteral("Setup"), QStringLiteral("PuntoVendita")), QStringLiteral("Bottega"));
    // The replaced DSN line keeps its CR. The added PuntoVendita line ends in CR LF though the
    // line before it ends in LF, and the ends of the other lines stay as they were.
    EXPECT_EQ(bytesOf(ini),
              QByteArray("[Setup]\rDSN=altro\rLockFile=C:\\LOCK\nPuntoVendita=Bottega\r\n"
                         "[Talvero]\r\nRX5Image=1\r"));
}

TEST_F(SettingsFileTest, LineStartingWithSemicolonIsAComment)
{
    putBytes(ini, "[Setup]\r\n;DSN=commentato\r\n  ; LockFile=x\r\n");
    // Asking for the name with its semicolon must not reach the comment either.
    EXPECT_FALSE(readValue(ini, QStringLiteral("Setup"), QStringLiteral(";DSN")).has_value());
    EXPECT_FALSE(readValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN")).has_value());
    ASSERT_TRUE(writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("vero")));
    // Comments do not count as entries, so the new key goes directly below the header, and the
    // commented DSN is not taken for the line to replace.
    EXPECT_EQ(bytesOf(ini), QByteArray("[Setup]\r\nDSN=vero\r\n;DSN=commentato\r\n  ; LockFile=x\r\n"));
}

struct RefusedWrite {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
};

class RefusedWrites : public SettingsFileTest, public ::testing::WithParamInterface<RefusedWrite> {};

// What cannot stand as one line is refused and nothing is written: a shop name cannot add keys.
TEST_P(RefusedWrites, LeaveTheFileAsItWas)
{
    const QByteArray before = "[Setup]\r\nDSN=negozio\r\n";
    putBytes(ini, before);
    const RefusedWrite& c = GetParam();
    EXPECT_FALSE(writeValue(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
    EXPECT_EQ(bytesOf(ini), before);
}

// Written as it stands, the first value would become three lines: PuntoVendita=Shop, a
// CartellaLavoro setting and a [Talvero] header. The key a=b would give a=b=1, which no longer
// shows where the key ends; ;x would turn into a comment, [x would look like a header, and Se]tup
// would close its bracket early.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedWrites,
                         ::testing::Values(RefusedWrite{"ValueWithCrLf", "Setup", "PuntoVendita",
                                                        "Shop\r\nCartellaLavoro=D:\\X\r\n[Talvero]"},
                                           RefusedWrite{"ValueWithLf", "Setup", "PuntoVendita", "a\nb"},
                                           RefusedWrite{"ValueWithCr", "Setup", "PuntoVendita", "a\rb"},
                                           RefusedWrite{"KeyWithEquals", "Setup", "a=b", "1"},
                                           RefusedWrite{"KeyWithBracket", "Setup", "[x", "1"},
                                           RefusedWrite{"KeyStartingWithSemicolon", "Setup", ";x", "1"},
                                           RefusedWrite{"KeyWithLineBreak", "Setup", "a\r\nb", "1"},
                                           RefusedWrite{"EmptyKey", "Setup", "", "1"},
                                           RefusedWrite{"SectionWithBracket", "Se]tup", "DSN", "1"},
                                           RefusedWrite{"SectionWithLineBreak", "Setup\r\n[X", "DSN", "1"}),
                         talvero::test::CaseName{});

// The temporary file of the atomic save cannot be made in a read-only folder: the file is then
// written in place; a read-only file is not written and the reason says so.
TEST_F(SettingsFileTest, ReadOnlyFolderIsWrittenInPlaceReadOnlyFileIsNot)
{
    putBytes(ini, "[Setup]\r\nDSN=negozio\r\n");
    test::MakeFileWritable(ini);
    {
        // Lives only in this block, so it is gone before the file is read back and made read-only
        // itself.
        test::ReadOnlyFolder readOnly(folder.path());
        EXPECT_TRUE(test::RunBoundByPermissions(
            [&] { return writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("nuovo")); }));
    }
    EXPECT_EQ(bytesOf(ini), QByteArray("[Setup]\r\nDSN=nuovo\r\n"));

    test::MakeFileReadOnly(ini);
    // The reason is asked for only if the write failed, as && stops at the first false; a write
    // that succeeds therefore fails the check by itself.
    EXPECT_TRUE(test::RunBoundByPermissions([&] {
        return !writeValue(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("altro"))
            && inifile::writeFailureReason(ini) == QStringLiteral("il file è di sola lettura");
    }));
    // The refused write must leave the value of the earlier in-place write whole, neither emptied
    // nor cut.
    EXPECT_EQ(bytesOf(ini), QByteArray("[Setup]\r\nDSN=nuovo\r\n"));
}

}  // namespace
