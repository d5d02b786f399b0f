/*
 * Pins the text file functions down to the bytes: lines go out as Windows-1252 with CR LF after
 * each, and come back split at CR, LF or CR LF. The helpers use QFile directly, so that reading
 * and writing are not merely checked against each other. Failed opens must raise the matching
 * numbers from err.
 */
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"
#include "support/ErrorOf.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero::files;
using talvero::basic::BasicError;

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which the check after
    // writing no lines relies on.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TextFile, WritesAndAppendsWindows1252WithCrLf)
{
    talvero::test::ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("CMD.TXT"));
    WriteLines(path, {QStringLiteral("0002070001"), QStringLiteral("Caffè €")});
    // A null QString is still a line: it adds a bare CR LF.
    AppendLine(path, QString());
    AppendLines(path, {QStringLiteral("FINE")});
    EXPECT_EQ(bytesOf(path), QByteArray("0002070001\r\nCaff\xE8 \x80\r\n\r\nFINE\r\n"));
    EXPECT_EQ(
        ReadLines(path),
        (QStringList{QStringLiteral("0002070001"), QStringLiteral("Caffè €"), QString(), QStringLiteral("FINE")}));

    WriteLines(path, {QStringLiteral("nuovo")});  // replaces the file
    EXPECT_EQ(bytesOf(path), QByteArray("nuovo\r\n"));
    WriteLines(path, {});
    EXPECT_EQ(bytesOf(path), QByteArray());
}

TEST(TextFile, ReadsAnyLineEnd)
{
    talvero::test::ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("RCMD.TXT"));
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},           {"a\nb", {"a", "b"}}, {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},       {"\r\n", {""}},       {"", {}},
        {"\xE0\x80", {QStringLiteral("à€")}}, {"a\r\r\nb", {"a", "", "b"}}, {"a\n\rb\n\n", {"a", "", "b", ""}},
    };
    // A line end closes a line and opens none, so a\nb and a\r\nb\r\n both give two lines. In
    // a\r\r\nb the first CR stands alone and the second pairs with the LF, giving a, an empty line
    // and b.
    for (const auto& c : cases) {
        putBytes(path, c.bytes);
        EXPECT_EQ(ReadLines(path), c.lines) << c.bytes.toStdString();
    }
}

TEST(TextFile, FailuresRaiseTheOldErrorNumbers)
{
    talvero::test::ProgramFolder folder;
    EXPECT_EQ(talvero::test::ErrorOf([&] { ReadLines(folder.file(QStringLiteral("NESSUNO.TXT"))); }),
              err::FileNotFound);
    // A missing folder on the way has its own number, apart from a missing file in a folder that
    // exists.
    EXPECT_EQ(talvero::test::ErrorOf([&] { ReadLines(folder.file(QStringLiteral("NODIR/A.TXT"))); }),
              err::PathNotFound);
    EXPECT_EQ(talvero::test::ErrorOf([&] { WriteLines(folder.file(QStringLiteral("NODIR/A.TXT")), {}); }),
              err::PathNotFound);
    EXPECT_EQ(talvero::test::ErrorOf([&] { AppendLine(folder.file(QStringLiteral("NODIR/A.TXT")), {}); }),
              err::PathNotFound);
    EXPECT_EQ(talvero::test::ErrorOf([&] { WriteLines(folder.path(), {}); }), err::PathFileAccess);  // a folder
    EXPECT_EQ(talvero::test::ErrorOf([&] { ReadLines(folder.path()); }), err::PathFileAccess);
}
}  // namespace
