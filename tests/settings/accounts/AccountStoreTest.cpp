#include "settings/accounts/AccountStore.h"
#include "settings/accounts/Accounts.h"
#include "settings/accounts/PasswordHash.h"
#include "db/DbError.h"
#include "support/ScriptedUiScope.h"
#include "AccountsFixture.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::accounts;

namespace {

class AccountStore : public test::AccountsTest {
protected:
    QStringList users()
    {
        QStringList out;
        EXPECT_TRUE(ListUtenti([&](const QString& id) { out << id; }));
        return out;
    }
    QStringList departments(const QString& userId)
    {
        QStringList out;
        EXPECT_TRUE(ListRepartiUtente(userId, [&](const QString& code) { out << code; }));
        out.sort();
        return out;
    }
    test::ScriptedUiScope ui;
};

TEST_F(AccountStore, ANewAccountIsStoredInHashFormWithItsRight)
{
    ui->setHourglass(true);
    ASSERT_TRUE(SaveUtenti(QStringLiteral("Mario"), QStringLiteral("Pippo"), 1));
    EXPECT_FALSE(ui->hourglass());
    EXPECT_FALSE(IsClearTextForm(storedPassword(QStringLiteral("Mario"))));
    EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI")), 1);
    EXPECT_TRUE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
    EXPECT_EQ(users(), QStringList{QStringLiteral("Mario")});
}

TEST_F(AccountStore, SavingAUserIdInOtherCaseChangesTheStoredRowAndKeepsItsCase)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    ASSERT_TRUE(SaveUtenti(QStringLiteral("MARIO"), QStringLiteral("Nuova"), 1));
    EXPECT_EQ(users(), QStringList{QStringLiteral("Mario")});
    EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI")), 1);
    EXPECT_FALSE(IsClearTextForm(storedPassword(QStringLiteral("Mario"))));
    EXPECT_TRUE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Nuova")));
    EXPECT_FALSE(CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
}

TEST_F(AccountStore, AnEmptyPasswordChangesOnlyTheRight)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"), 0);
    ASSERT_TRUE(SaveUtenti(QStringLiteral("Anna"), QStringLiteral("Segreto"), 0));
    const QString annaForm = storedPassword(QStringLiteral("Anna"));

    ASSERT_TRUE(SaveUtenti(QStringLiteral("Mario"), QString(), 1));
    ASSERT_TRUE(SaveUtenti(QStringLiteral("Anna"), QString(), 1));
    EXPECT_EQ(storedPassword(QStringLiteral("Mario")), QStringLiteral("Pippo"));
    EXPECT_EQ(storedPassword(QStringLiteral("Anna")), annaForm);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI WHERE PQCPESO = 1")), 2);
    EXPECT_TRUE(CheckLogin(QStringLiteral("Anna"), QStringLiteral("Segreto")));
}

TEST_F(AccountStore, AFailedSaveAnswersNo)
{
    EXPECT_FALSE(SaveUtenti(QStringLiteral("UnUtenteDalNomeTroppoLungo"), QStringLiteral("x"), 0));  // over 20
    db().execute(QStringLiteral("DROP TABLE UTENTI"));
    ui->setHourglass(true);
    EXPECT_FALSE(SaveUtenti(QStringLiteral("Mario"), QStringLiteral("Pippo"), 0));
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(AccountStore, DeletingAnAccountRemovesItsDepartmentsAndSaysWhenNothingWasThere)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    addClearTextAccount(QStringLiteral("Anna"), QStringLiteral("Segreto"));
    addDepartment(QStringLiteral("Mario"), 1);
    addDepartment(QStringLiteral("Mario"), 2);
    addDepartment(QStringLiteral("Anna"), 1);

    EXPECT_EQ(DeleteUtenti(QStringLiteral("mario")), DeleteOutcome::Deleted);
    EXPECT_EQ(users(), QStringList{QStringLiteral("Anna")});
    EXPECT_TRUE(departments(QStringLiteral("Mario")).isEmpty());
    EXPECT_EQ(departments(QStringLiteral("Anna")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(DeleteUtenti(QString()), DeleteOutcome::NothingDeleted);
    EXPECT_EQ(DeleteUtenti(QStringLiteral("Mario")), DeleteOutcome::NothingDeleted);

    db().execute(QStringLiteral("DROP TABLE UTENTI_REPARTI"));
    EXPECT_EQ(DeleteUtenti(QStringLiteral("Anna")), DeleteOutcome::Failed);
}

TEST_F(AccountStore, DepartmentsAreAssignedOnceAndRemovedByCode)
{
    EXPECT_TRUE(SaveRepartiUtente(QStringLiteral("Mario"), 3));
    EXPECT_TRUE(SaveRepartiUtente(QStringLiteral("Mario"), 12));
    EXPECT_FALSE(SaveRepartiUtente(QStringLiteral("MARIO"), 3));  // the unique index UNO
    EXPECT_EQ(departments(QStringLiteral("Mario")), (QStringList{QStringLiteral("12"), QStringLiteral("3")}));

    EXPECT_EQ(DeleteRepartiUtente(QStringLiteral("Mario"), 0), DeleteOutcome::NothingDeleted);
    EXPECT_EQ(DeleteRepartiUtente(QStringLiteral("mario"), 3), DeleteOutcome::Deleted);
    EXPECT_EQ(departments(QStringLiteral("Mario")), QStringList{QStringLiteral("12")});
}

TEST_F(AccountStore, AFailedListFillKeepsWhatWasGivenSoFar)
{
    addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    db().execute(QStringLiteral("INSERT INTO UTENTI (USERID,PASSWORD) VALUES (NULL, 'x')"));
    QStringList given;
    ui->setHourglass(true);
    EXPECT_FALSE(ListUtenti([&](const QString& id) { given << id; }));
    EXPECT_FALSE(ui->hourglass());
    EXPECT_EQ(given, QStringList{QStringLiteral("Mario")});
}

}  // namespace
