#include "settings/accounts/PasswordHash.h"
#include "support/CaseName.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using namespace talvero::accounts;

namespace {

constexpr int kFew = 1000;  // a low work factor keeps the format checks quick

TEST(PasswordHash, TheFormNamesAlgorithmAndWorkFactorAndTakesAFreshSaltEachTime)
{
    const QString first = HashPassword(QStringLiteral("Segreto1"));
    const QString second = HashPassword(QStringLiteral("Segreto1"));
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$600000$"))) << first.toStdString();
    EXPECT_EQ(first.split(QLatin1Char('$')).size(), 4);
    EXPECT_NE(first, second);
    EXPECT_GT(first.size(), kClearTextMaxLength);
    EXPECT_FALSE(first.contains(QStringLiteral("Segreto1")));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Segreto1"), first));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Segreto1"), second));
    EXPECT_FALSE(NeedsRehash(first));
}

struct VerifyCase {
    const char* name;
    QString typed;
    QString stored;
    bool matches;
};

// Forms made once: the hash forms of "Mario" and "" at a low work factor, and one with its hash
// altered in the first character.
const QString kMario = HashPassword(QStringLiteral("Mario"), kFew);
const QString kEmpty = HashPassword(QString(), kFew);
QString altered(QString form)
{
    const qsizetype at = form.lastIndexOf(QLatin1Char('$')) + 1;
    form[at] = form[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return form;
}

class VerifyPasswordTable : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyPasswordTable, Matches)
{
    EXPECT_EQ(VerifyPassword(GetParam().typed, GetParam().stored), GetParam().matches);
}

const VerifyCase kVerifyCases[] = {
    {"HashSamePassword", "Mario", kMario, true},
    {"HashOtherLetterCase", "mario", kMario, false},
    {"HashOtherPassword", "Maria", kMario, false},
    {"HashOfEmptyPassword", "", kEmpty, true},
    {"HashOfEmptyTypedOther", "x", kEmpty, false},
    {"HashAltered", "Mario", altered(kMario), false},
    {"ClearTextExact", "pippo", "pippo", true},
    {"ClearTextOtherLetterCase", "PIPPO", "pippo", false},
    {"ClearTextTwentyCharacters", "12345678901234567890", "12345678901234567890", true},
    {"ClearTextEmpty", "", "", true},
    {"ClearTextPrefixOnly", "pip", "pippo", false},
    // Longer than a clear-text password but no valid hash form: nothing matches it, not even itself.
    {"LongValueIsNoClearText", "123456789012345678901", "123456789012345678901", false},
    {"UnknownAlgorithm", "Mario", QString(kMario).replace(QStringLiteral("sha256"), QStringLiteral("sha1")), false},
    {"ZeroWorkFactor", "Mario", QString(kMario).replace(QStringLiteral("$1000$"), QStringLiteral("$0$")), false},
    {"BadBase64", "Mario", QString(kMario).append(QStringLiteral("!!")), false},
    {"ShortHash", "Mario", QStringLiteral("pbkdf2-sha256$1000$c2FsdHNhbHQ=$AAAA"), false},
};
INSTANTIATE_TEST_SUITE_P(Cases, VerifyPasswordTable, ::testing::ValuesIn(kVerifyCases), talvero::test::CaseName{});

TEST(PasswordHash, ClearTextAndOlderWorkFactorsAreReplaced)
{
    EXPECT_TRUE(IsClearTextForm(QStringLiteral("12345678901234567890")));
    EXPECT_FALSE(IsClearTextForm(QStringLiteral("123456789012345678901")));
    EXPECT_TRUE(NeedsRehash(QStringLiteral("pippo")));
    EXPECT_TRUE(NeedsRehash(kMario));  // 1000 iterations, below today's
}

// Worked out on a second thread, the run is told on the thread that takes it (observers keep no
// guard of their own), and the form is one a login accepts; a failing run fails when taken.
TEST(PasswordHash, HashAsideIsToldOnTheTakersThreadAndVerifies)
{
    std::vector<std::pair<std::thread::id, int>> runs;
    SetHashObserver([&](int iterations) { runs.emplace_back(std::this_thread::get_id(), iterations); });
    HashAside aside(QStringLiteral("Segreto1"), kFew);
    const QString form = aside.take();
    const auto told = runs;
    HashAside failing(QStringLiteral("Segreto1"), 0);
    EXPECT_THROW(failing.take(), std::runtime_error);
    SetHashObserver({});
    EXPECT_EQ(told, (std::vector<std::pair<std::thread::id, int>>{{std::this_thread::get_id(), kFew}}));
    EXPECT_TRUE(form.startsWith(QStringLiteral("pbkdf2-sha256$1000$"))) << form.toStdString();
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Segreto1"), form));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Segreto2"), form));
}

}  // namespace

// A work factor above the program's own is refused without running it: one stored row cannot
// stall the login.
TEST(PasswordHash, WorkFactorAboveTheProgramsOwnMatchesNothing)
{
    using namespace talvero::accounts;
    const QString stored = HashPassword(QStringLiteral("Segreto"), kPasswordIterations + 1);
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Segreto"), stored));
    int runs = 0;
    SetHashObserver([&](int) { ++runs; });
    QString huge = stored;
    huge.replace(QString::number(kPasswordIterations + 1), QStringLiteral("2147483647"));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Segreto"), huge));
    SetHashObserver({});
    EXPECT_EQ(runs, 0);
}
