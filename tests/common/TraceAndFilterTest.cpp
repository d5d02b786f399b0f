#include "common/FlagFilter.h"
#include "common/SettingDerived.h"
#include "common/TraceLog.h"
#include "platform/basic/BasicError.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"

#include "support/QtPrint.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;

namespace {

class LogTraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogTraceOn = false;
        LogTraceEvento = 0;
        LogTraceCount = 0;
    }
    void TearDown() override { SetUp(); }
    QByteArray log() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    test::ProgramFolder folder;
    QString path = folder.file(QStringLiteral("LOGTRACE.APP"));
};

TEST_F(LogTraceTest, OffWritesNothing)
{
    EXPECT_FALSE(LogTrace(QStringLiteral("NUOVO LOTTO INSERITO SULLA RIGA: 3")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(LogTraceCount, 0);
}

TEST_F(LogTraceTest, OnAppendsLinesAndCounts)
{
    LogTraceOn = true;
    LogTraceEvento = 99;
    EXPECT_TRUE(LogTrace(QString()));  // event 99: no line, but counted and the file created
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(log(), QByteArray());
    EXPECT_TRUE(LogTrace(QStringLiteral("LOTTO GIA' ESISTENTE SULLA RIGA:4 AGGIUNTA PESO g 480")));
    LogTraceEvento = 0;
    EXPECT_TRUE(LogTrace(QString()));
    EXPECT_TRUE(LogTrace(QString::fromUtf8("Terminato: 21-12-2026 18:00:00 è")));
    EXPECT_EQ(log(),
              QByteArray("LOTTO GIA' ESISTENTE SULLA RIGA:4 AGGIUNTA PESO g 480\r\n"
                         "ETICHETTA INSERITA\r\n"
                         "Terminato: 21-12-2026 18:00:00 \xE8\r\n"));
    EXPECT_EQ(LogTraceCount, 4);
}

TEST_F(LogTraceTest, CountStopsAtItsLimit)
{
    LogTraceOn = true;
    LogTraceCount = 32767;
    EXPECT_TRUE(LogTrace(QStringLiteral("x")));
    EXPECT_EQ(LogTraceCount, 32767);
}

TEST_F(LogTraceTest, FileThatCannotBeWrittenRaisesToTheCaller)
{
    LogTraceOn = true;
    qputenv("TALVERO_HOME", folder.file(QStringLiteral("manca")).toLocal8Bit());
    EXPECT_THROW(LogTrace(QStringLiteral("x")), basic::BasicError);
    qputenv("TALVERO_HOME", folder.path().toLocal8Bit());
}

TEST(SettingDerived, ShortcodeDigitsAndLimitAndPqc)
{
    auto& s = settings::setup();
    for (auto [max, digits] :
         std::vector<std::pair<int, int>>{{-5, 2}, {0, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 4}, {9999, 4}}) {
        s.MaxShortcode = max;
        EXPECT_EQ(GetShortcodeDigits(), digits) << max;
    }
    struct {
        int tova, testi, limit;
    } limits[] = {{229, 2, 114}, {229, 1, 229}, {99, 2, 99}, {114, 2, 114}};
    for (auto l : limits) {
        s.MaxShortcodeTova = l.tova;
        s.TestiDirettiCompleti = static_cast<int16_t>(l.testi);
        EXPECT_EQ(GetMaxShortcodeLimit(), l.limit) << l.tova << " " << l.testi;
    }
    for (auto [pqc, yes] : std::vector<std::pair<int16_t, bool>>{{0, false}, {1, true}, {2, true}, {3, false}}) {
        s.PQC = pqc;
        EXPECT_EQ(IsPQC(), yes) << pqc;
    }
}

TEST(FlagFilter, ModesAndAndClause)
{
    SetFlagFilter(0);
    EXPECT_EQ(GetFlagFilterAnd(), QString());
    SetFlagFilter(1);
    EXPECT_EQ(FlagFilter, QStringLiteral("Nz(FLAG, 1) <> 0"));
    EXPECT_EQ(GetFlagFilterAnd(), QStringLiteral(" AND Nz(FLAG, 1) <> 0"));
    SetFlagFilter(2);
    SetFlagFilter(-1);
    EXPECT_EQ(FlagFilter, QStringLiteral("Nz(FLAG, 1) <> 0"));
    SetFlagFilter(0);
    EXPECT_TRUE(FlagFilter.isEmpty());
}

TEST(FlagFilter, AUserWithOwnDepartmentsKeepsThemInEveryMode)
{
    settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("x")};
    SetFlagFilter(0);
    EXPECT_EQ(FlagFilter, QStringLiteral("CODREP IN (3,7,-1)"));  // an entry that is no number widens nothing
    SetFlagFilter(1);
    EXPECT_EQ(GetFlagFilterAnd(), QStringLiteral(" AND Nz(FLAG, 1) <> 0 AND CODREP IN (3,7,-1)"));
    settings::RepartiUtente.clear();
    SetFlagFilter(0);
}

}  // namespace
