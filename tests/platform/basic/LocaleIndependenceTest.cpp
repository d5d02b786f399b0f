#include "BasicTestSupport.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

#include <clocale>

using namespace talvero::basic;

// The value rules follow the Italian regional settings whatever locale the machine runs under.
TEST(LocaleIndependence, EnglishDefaultLocaleChangesNothing)
{
    const QLocale saved;
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::setlocale(LC_ALL, "en_US.UTF-8");  // may be missing here; the Qt default is what matters
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral("."));

    EXPECT_EQ(CStr(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(CStr(CSng(22.950819672)), QStringLiteral("22,95082"));
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_EQ(CLng("1.234,5"), 1234);
    EXPECT_DOUBLE_EQ(Val("2.5"), 2.5);
    EXPECT_EQ(Str(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(Format(QDate(2024, 3, 7), QStringLiteral("dd/mm/yyyy")), QStringLiteral("07/03/2024"));
    EXPECT_TRUE(IsDate("31/12/2024"));

    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(saved);
}

// Every table of cases again, in a child process started under an English locale.
TEST(LocaleIndependence, TablesPassUnderAnEnglishEnvironment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LANG", "LC_NUMERIC", "LC_TIME"})
        env.insert(QString::fromLatin1(name), QStringLiteral("en_US.UTF-8"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=*Table.*:LocaleIndependence.ChildSeesEnglish")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.right(3000).toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ]"))) << output.right(3000).toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] LocaleIndependence.ChildSeesEnglish")))
        << output.right(3000).toStdString();
}

// Run by the test above in its child: the environment did reach Qt's locale.
TEST(LocaleIndependence, ChildSeesEnglish)
{
    if (qEnvironmentVariable("LC_ALL") != QStringLiteral("en_US.UTF-8"))
        GTEST_SKIP() << "runs in the child process only";
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(CStr(0.5), QStringLiteral("0,5"));
}
