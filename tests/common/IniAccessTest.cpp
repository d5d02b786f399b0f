#include "common/IniAccess.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero;
using common::CutAtControlChar;
using common::ReadIni;
using common::WriteIni;

namespace {

class IniAccessTest : public ::testing::Test {
protected:
    void put(const QByteArray& bytes)
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString read(const char* key, const QString& def = QStringLiteral("DEF"))
    {
        return ReadIni(ini, QStringLiteral("Setup"), QString::fromUtf8(key), def);
    }
    test::ProgramFolder folder;
    QString ini = folder.file(QStringLiteral("TALVERO.INI"));
};

TEST_F(IniAccessTest, BlankValueIsWrittenAsTwoQuotesAndReadsAsTheDefault)
{
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        ASSERT_TRUE(WriteIni(QStringLiteral("Setup"), QStringLiteral("K"), blank, ini));
        EXPECT_EQ(bytes(), QByteArray("[Setup]\r\nK=\"\"\r\n"));
        EXPECT_EQ(read("K"), QStringLiteral("DEF"));
    }
}

TEST_F(IniAccessTest, ValueIsWrittenAsPassed)
{
    ASSERT_TRUE(WriteIni(QStringLiteral("Setup"), QStringLiteral("K"), QStringLiteral(" a b "), ini));
    EXPECT_EQ(bytes(), QByteArray("[Setup]\r\nK= a b \r\n"));
}

TEST_F(IniAccessTest, ReadCases)
{
    put("[Setup]\r\n"
        "Empty=\r\n"
        "Tab=abc\tdef\r\n"
        "Lead=\x01xyz\r\n"
        "Formfeed=\x0Cxyz\r\n"
        "Cr=ab\rcd\r\n"
        "Plain=valore\r\n");
    EXPECT_EQ(read("Empty"), QStringLiteral("DEF"));
    EXPECT_EQ(read("Tab"), QStringLiteral("abc"));
    EXPECT_EQ(read("Lead"), QString());  // something was read: no default
    EXPECT_EQ(read("Formfeed"), QString());
    EXPECT_EQ(read("Cr"), QStringLiteral("ab"));  // a lone CR ends the line
    EXPECT_EQ(CutAtControlChar(QStringLiteral("ab\rcd")), QStringLiteral("ab\rcd"));  // 13 does not cut
    EXPECT_EQ(read("Plain"), QStringLiteral("valore"));
    EXPECT_EQ(read("Missing"), QStringLiteral("DEF"));
    EXPECT_EQ(ReadIni(ini, QStringLiteral("Nessuna"), QStringLiteral("Plain"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(IniAccessTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(read("DSN", QStringLiteral("talvero")), QStringLiteral("talvero"));
    EXPECT_EQ(read("DSN", QString()), QString());
}

TEST_F(IniAccessTest, DefaultOfAMissingKeyComesBackAsTheReaderPlacesIt)
{
    EXPECT_EQ(read("Missing", QStringLiteral("ab\tcd")), QStringLiteral("ab"));
    EXPECT_EQ(read("Missing", QStringLiteral("ab  ")), QStringLiteral("ab"));
    EXPECT_EQ(read("Missing", QStringLiteral("   ")), QStringLiteral("   "));  // nothing placed
}

TEST_F(IniAccessTest, LongValueIsCutTo9998Characters)
{
    const QByteArray value(12000, 'x');
    put("[Setup]\r\nLong=" + value + "\r\n");
    EXPECT_EQ(read("Long"), QString(9998, QLatin1Char('x')));
}

TEST(CutAtControlChar, Cases)
{
    EXPECT_EQ(CutAtControlChar(QString()), QString());
    EXPECT_EQ(CutAtControlChar(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(CutAtControlChar(QStringLiteral("ab\x0C"
                                              "cd")),
              QStringLiteral("ab"));
    EXPECT_EQ(CutAtControlChar(QString(QChar(0)) + QStringLiteral("x")), QString());
    EXPECT_EQ(CutAtControlChar(QStringLiteral("ab\rcd")), QStringLiteral("ab\rcd"));
}

}  // namespace
