#include "platform/fileversion/FileVersion.h"
#include "support/FakeExecutable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;

TEST(FileVersion, ReadsTheFixedInformationOfTheVersionResource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conv.exe"));
    ASSERT_TRUE(test::WriteFakeExecutable(path, test::FakeVersion{4, 6, 9, 1000}));
    const auto version = fileversion::ReadFixedFileVersion(path);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->fileVersionMS, 0x00040006u);
    EXPECT_EQ(version->fileVersionLS, 0x000903E8u);
}

TEST(FileVersion, NothingForFilesWithoutVersionInformation)
{
    QTemporaryDir dir;
    const QString noVersion = dir.filePath(QStringLiteral("plain.exe"));
    ASSERT_TRUE(test::WriteFakeExecutable(noVersion, std::nullopt));
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(noVersion));
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(dir.filePath(QStringLiteral("missing.exe"))));
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(dir.path()));

    // a cut or garbled file is read without going past its end
    QByteArray exe = test::FakeExecutable(test::FakeVersion{4, 7, 0, 0});
    for (qsizetype cut : {qsizetype(2), qsizetype(0x50), qsizetype(0x210), exe.size() - 20}) {
        QFile f(dir.filePath(QStringLiteral("cut.exe")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(exe.left(cut));
        f.close();
        EXPECT_FALSE(fileversion::ReadFixedFileVersion(f.fileName())) << cut;
    }
    QFile f(dir.filePath(QStringLiteral("text.exe")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ not really a program");
    f.close();
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(f.fileName()));
}

// A version block declaring 4 GB in a file of a few hundred bytes is scanned only as far as the
// file goes; a device is not read at all.
TEST(FileVersion, ReadsNoFurtherThanTheFileAndOnlyRegularFiles)
{
    QTemporaryDir dir;
    QByteArray exe = test::FakeExecutable(std::nullopt);
    const qsizetype dataSize = 0x200 + 0x4C;  // the size field of the resource's data entry
    for (int i = 0; i < 4; ++i)
        exe[dataSize + i] = char(0xFF);
    QFile f(dir.filePath(QStringLiteral("huge.exe")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(exe);
    f.close();
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(f.fileName()));
    EXPECT_FALSE(fileversion::ReadFixedFileVersion(QStringLiteral("/dev/zero")));
}
