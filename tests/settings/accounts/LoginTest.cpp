#include "settings/accounts/Accounts.h"
#include "settings/accounts/AccountStore.h"
#include "settings/accounts/PasswordHash.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "AccountsFixture.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::accounts;

namespace {

class Login : public test::AccountsTest {
protected:
    test::ScriptedUiScope ui;
};

TEST_F(Login, NoAccountsMeansNoLoginAndAnUnreadableTableMeansOne)
{
    ui->setHourglass(true);
    EXPECT_FALSE(EsistonoUtenti());
    EXPECT_FALSE(ui->hourglass());
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("pippo"));
    EXPECT_TRUE(EsistonoUtenti());
    db().execute(QStringLiteral("DROP TABLE UTENTI"));
    EXPECT_TRUE(EsistonoUtenti());
}

struct LoginCase {
    const char* name;
    QString userId;
    QString password;
    bool logsIn;
};

class LoginTable : public test::AccountsTest, public ::testing::WithParamInterface<LoginCase> {};

// Stored: "Mario" with the clear-text "Pippo", "Anna" with a hash form of "Segreto", and "Nullo"
// whose PASSWORD is Null.
TEST_P(LoginTable, ChecksUserIdAndPassword)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    db().execute(QStringLiteral("INSERT INTO UTENTI (USERID,PASSWORD) VALUES ('Nullo', NULL)"));
    ASSERT_TRUE(SaveUtenti(QStringLiteral("Anna"), QStringLiteral("Segreto"), 0));
    EXPECT_EQ(CheckLogin(GetParam().userId, GetParam().password), GetParam().logsIn);
}

const LoginCase kLoginCases[] = {
    {"ClearText", "Mario", "Pippo", true},
    {"ClearTextUserIdInOtherCase", "MARIO", "Pippo", true},
    {"ClearTextPasswordInOtherCase", "Mario", "pippo", false},
    {"ClearTextWrongPassword", "Mario", "Pluto", false},
    {"Hashed", "Anna", "Segreto", true},
    {"HashedUserIdInOtherCase", "anna", "Segreto", true},
    {"HashedPasswordInOtherCase", "Anna", "SEGRETO", false},
    {"HashedEmptyPassword", "Anna", "", false},
    {"NoSuchAccount", "Luigi", "Pippo", false},
    {"NullPassword", "Nullo", "", false},
    {"UserIdThatWouldRewriteTheStatement", "x' OR '1'='1", "Pippo", false},
    {"PasswordThatWouldRewriteTheStatement", "Mario", "' OR '1'='1", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, LoginTable, ::testing::ValuesIn(kLoginCases), test::CaseName{});

TEST_F(Login, AClearTextRowLogsInAndIsLeftInHashFormInAWidenedColumn)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"), 1);
    ASSERT_TRUE(CheckLogin(QStringLiteral("mario"), QStringLiteral("Pippo")));

    const QString stored = storedPassword(QStringLiteral("Mario"));
    EXPECT_FALSE(IsClearTextForm(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Pippo")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI")), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT USERID FROM UTENTI")), QStringList{QStringLiteral("Mario")});
    EXPECT_TRUE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
    EXPECT_FALSE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("pippo")));
    EXPECT_EQ(storedPassword(QStringLiteral("Mario")), stored);  // a current form stays as it is
}

TEST_F(Login, AFailedLoginLeavesTheClearTextRowAsItWas)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    EXPECT_FALSE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("PIPPO")));
    EXPECT_EQ(storedPassword(QStringLiteral("Mario")), QStringLiteral("Pippo"));
}

TEST_F(Login, AnUnreadableAccountTableFailsTheLogin)
{
    db().execute(QStringLiteral("DROP TABLE UTENTI"));
    EXPECT_FALSE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
}

TEST_F(Login, DepartmentsOfTheUserInTheirOrderOrNoneForAllDepartments)
{
    addDepartment(QStringLiteral("Mario"), 12);
    addDepartment(QStringLiteral("Mario"), 3);
    addDepartment(QStringLiteral("Anna"), 5);
    settings::RepartiUtente = QStringList{QStringLiteral("99")};

    EXPECT_TRUE(LoadRepartiUtente(QStringLiteral("MARIO")));
    QStringList codes = settings::RepartiUtente;  // in the order the database gives them
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("12"), QStringLiteral("3")}));
    EXPECT_TRUE(LoadRepartiUtente(QStringLiteral("Luigi")));
    EXPECT_TRUE(settings::RepartiUtente.isEmpty());
}

TEST_F(Login, AFailedDepartmentReadAnswersNoKeepingTheCodesReadSoFar)
{
    addDepartment(QStringLiteral("Mario"), 12);
    // A value no number can be read from, given after the numbers (stored before the columns
    // refused text).
    test::RawExecUnchecked(db().handle(),
                           QStringLiteral("INSERT INTO UTENTI_REPARTI (USERID,REPARTO) VALUES ('Mario', 'x')"));
    EXPECT_FALSE(LoadRepartiUtente(QStringLiteral("Mario")));
    EXPECT_EQ(settings::RepartiUtente, QStringList{QStringLiteral("12")});

    db().execute(QStringLiteral("DROP TABLE UTENTI_REPARTI"));
    EXPECT_FALSE(LoadRepartiUtente(QStringLiteral("Mario")));
    EXPECT_TRUE(settings::RepartiUtente.isEmpty());
}

}  // namespace

namespace {

// Hash work seen while a login runs: the iteration count of every PBKDF2 run.
class HashWork {
public:
    HashWork()
    {
        SetHashObserver([this](int iterations) { runs_.push_back(iterations); });
    }
    ~HashWork() { SetHashObserver({}); }
    HashWork(const HashWork&) = delete;
    HashWork& operator=(const HashWork&) = delete;
    bool ranTodaysWork() const { return std::find(runs_.begin(), runs_.end(), kPasswordIterations) != runs_.end(); }

private:
    std::vector<int> runs_;
};

class LoginWork : public test::AccountsTest, public ::testing::WithParamInterface<LoginCase> {};

// Every login that fails runs today's hash work, so a user ID cannot be told by the answer's time.
TEST_P(LoginWork, FailedLoginRunsTheHashWorkOfAKnownId)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    db().execute(QStringLiteral("INSERT INTO UTENTI (USERID,PASSWORD) VALUES ('Nullo', NULL)"));
    HashWork work;
    EXPECT_FALSE(CheckLogin(GetParam().userId, GetParam().password));
    EXPECT_TRUE(work.ranTodaysWork());
}

const LoginCase kFailedLogins[] = {
    {"NoSuchAccount", "Luigi", "Pippo", false},
    {"NullPassword", "Nullo", "", false},
    {"ClearTextWrongPassword", "Mario", "Pluto", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, LoginWork, ::testing::ValuesIn(kFailedLogins), test::CaseName{});

// The clear password a login replaces leaves no bytes in the database file, whatever SQLite's
// own secure_delete default.
TEST_F(Login, AReplacedClearPasswordLeavesNoBytesInTheFile)
{
    db().execute(QStringLiteral("PRAGMA secure_delete = OFF"));
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Zx9PassQ7"));
    ASSERT_TRUE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Zx9PassQ7")));
    db().close();
    QFile file(shop.databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Zx9PassQ7"));
}

}  // namespace
