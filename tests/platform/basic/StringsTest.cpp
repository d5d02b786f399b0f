#include "BasicTestSupport.h"
#include "platform/basic/Strings.h"

#include <gtest/gtest.h>

using namespace talvero::basic;

TEST(Strings, MidLeftRightWithOldIndices)
{
    const QString s = QStringLiteral("ABCDEF");
    EXPECT_EQ(Mid(s, 1, 2), QStringLiteral("AB"));
    EXPECT_EQ(Mid(s, 3), QStringLiteral("CDEF"));
    EXPECT_EQ(Mid(s, 5, 10), QStringLiteral("EF"));
    EXPECT_EQ(Mid(s, 7), QString());
    EXPECT_EQ(Mid(s, 100, 2), QString());
    EXPECT_EQ(Mid(s, 2, 0), QString());
    EXPECT_EQ(Left(s, 2), QStringLiteral("AB"));
    EXPECT_EQ(Left(s, 20), s);
    EXPECT_EQ(Left(s, 0), QString());
    EXPECT_EQ(Right(s, 2), QStringLiteral("EF"));
    EXPECT_EQ(Right(s, 20), s);
    EXPECT_EQ(Right(QStringLiteral("00000") + QStringLiteral("42"), 5), QStringLiteral("00042"));
    EXPECT_EQ(Len(s), 6);
}

TEST(Strings, OutOfRangeArgumentsRaiseError5)
{
    const QString s = QStringLiteral("ABC");
    EXPECT_TRUE(raisesError([&] { (void)Mid(s, 0); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([&] { (void)Mid(s, 0, 1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([&] { (void)Mid(s, 1, -1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([&] { (void)Left(s, -1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([&] { (void)Right(s, -1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([&] { (void)InStr(0, s, QStringLiteral("A")); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([] { (void)Space(-1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([] { (void)String(3, QString()); }, err::InvalidProcedureCall));
}

TEST(Strings, InStr)
{
    const QString s = QStringLiteral("a|b|c");
    EXPECT_EQ(InStr(s, QStringLiteral("|")), 2);
    EXPECT_EQ(InStr(3, s, QStringLiteral("|")), 4);
    EXPECT_EQ(InStr(5, s, QStringLiteral("|")), 0);
    EXPECT_EQ(InStr(s, QStringLiteral("x")), 0);
    EXPECT_EQ(InStr(s, QStringLiteral("B")), 0);
    EXPECT_EQ(InStr(1, s, QStringLiteral("B"), Compare::Text), 3);
    EXPECT_EQ(InStr(2, s, QString()), 2);
    EXPECT_EQ(InStr(9, s, QString()), 0);
    EXPECT_EQ(InStr(QString(), QStringLiteral("a")), 0);
}

TEST(Strings, TrimsBlanksOnly)
{
    EXPECT_EQ(Trim(QStringLiteral("  ab c  ")), QStringLiteral("ab c"));
    EXPECT_EQ(LTrim(QStringLiteral("  ab  ")), QStringLiteral("ab  "));
    EXPECT_EQ(RTrim(QStringLiteral("  ab  ")), QStringLiteral("  ab"));
    EXPECT_EQ(Trim(QStringLiteral("\tab\r\n")), QStringLiteral("\tab\r\n"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(Strings, CaseAndRepetition)
{
    EXPECT_EQ(UCase(QStringLiteral("però")), QStringLiteral("PERÒ"));
    EXPECT_EQ(LCase(QStringLiteral("ABC")), QStringLiteral("abc"));
    EXPECT_EQ(Space(3), QStringLiteral("   "));
    EXPECT_EQ(String(4, u'0'), QStringLiteral("0000"));
    EXPECT_EQ(String(2, QStringLiteral("-x")), QStringLiteral("--"));
    EXPECT_EQ(Space(0), QString());
}
