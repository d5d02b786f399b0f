/*
 * Pins how Windows paths turn into paths below the program folder, and how a file name is found
 * there whatever its case. A table of inputs goes through NativePath, which needs no files for it.
 * The second part makes real files, since FindFileNoCase and ResolveFileNoCase answer from what is
 * on disk.
 */
#include "platform/files/NativePath.h"
#include "support/CaseName.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace talvero::files;

namespace {
struct PathCase {
    const char* name;
    const char* input;
    const char* expected;  // "@" stands for the program folder
};

class NativePathTest : public ::testing::TestWithParam<PathCase> {
protected:
    // Built before the test body runs: the drive rows expect a path below this folder although
    // NativePath is handed only the input.
    talvero::test::ProgramFolder folder;
};

TEST_P(NativePathTest, MapsWindowsPath)
{
    const QString expected = QString::fromUtf8(GetParam().expected).replace(QLatin1Char('@'), folder.path());
    EXPECT_EQ(NativePath(QString::fromUtf8(GetParam().input)), expected);
}

// C, c and D all lead to the same folder, as the letter is dropped. Without a drive letter only
// the backslashes turn, so 1:\x becomes 1:/x. C:IMAGE gains the slash its input lacks.
INSTANTIATE_TEST_SUITE_P(Cases, NativePathTest,
                         ::testing::Values(PathCase{"DriveFolder", "C:\\IMAGE\\", "@/IMAGE/"},
                                           PathCase{"DriveFile", "C:\\IMAGE\\foto 1.bmp", "@/IMAGE/foto 1.bmp"},
                                           PathCase{"LowerCaseDrive", "c:\\lavoro\\RCMD.TXT", "@/lavoro/RCMD.TXT"},
                                           PathCase{"OtherDrive", "D:\\RETE1", "@/RETE1"},
                                           PathCase{"DriveOnly", "C:", "@"}, PathCase{"DriveRoot", "C:\\", "@/"},
                                           PathCase{"DriveRelative", "C:IMAGE", "@/IMAGE"},
                                           PathCase{"ForwardSlashes", "C:/già/nativo", "@/già/nativo"},
                                           PathCase{"Relative", "IMAGE\\a.bmp", "IMAGE/a.bmp"},
                                           PathCase{"AlreadyNative", "/var/tmp/x", "/var/tmp/x"},
                                           PathCase{"Unc", "\\\\server\\share\\x", "//server/share/x"},
                                           PathCase{"Empty", "", ""}, PathCase{"DigitIsNoDrive", "1:\\x", "1:/x"}),
                         talvero::test::CaseName{});

TEST(FindFileNoCase, FindsNameInAnyCaseAndPrefersExactMatch)
{
    talvero::test::ProgramFolder folder;
    // Manbil and MANBIL are two files only where the file system tells case apart; the exact match
    // checks below depend on that.
    for (const char* name : {"rcmd.txt", "Manbil", "MANBIL"}) {
        QFile f(folder.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(folder.path()).mkdir(QStringLiteral("CMD.TXT"));  // a folder is not a file

    EXPECT_EQ(FindFileNoCase(folder.path(), QStringLiteral("RCMD.TXT")), folder.file(QStringLiteral("rcmd.txt")));
    EXPECT_EQ(FindFileNoCase(folder.path(), QStringLiteral("MANBIL")), folder.file(QStringLiteral("MANBIL")));
    EXPECT_EQ(FindFileNoCase(folder.path(), QStringLiteral("Manbil")), folder.file(QStringLiteral("Manbil")));
    EXPECT_TRUE(FindFileNoCase(folder.path(), QStringLiteral("cmd.txt")).isEmpty());
    EXPECT_TRUE(FindFileNoCase(folder.path(), QString()).isEmpty());
    EXPECT_TRUE(FindFileNoCase(folder.file(QStringLiteral("nessuna")), QStringLiteral("x")).isEmpty());

    EXPECT_EQ(ResolveFileNoCase(folder.file(QStringLiteral("Rcmd.Txt"))), folder.file(QStringLiteral("rcmd.txt")));
    // Nothing matches in any case, so the path comes back as given, where FindFileNoCase answers
    // with an empty string.
    EXPECT_EQ(ResolveFileNoCase(folder.file(QStringLiteral("PENDING.LOG"))),
              folder.file(QStringLiteral("PENDING.LOG")));
}
}  // namespace
