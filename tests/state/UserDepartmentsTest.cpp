// One reading of a typed department text at every place that checks the user's departments.
#include "mainwin/Jobs.h"
#include "masters/articles/ArticleStore.h"
#include "masters/departments/DepartmentCopy.h"
#include "masters/departments/Departments.h"
#include "masters/departments/MerchandiseGroups.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "sendreceive/SendPlu.h"
#include "state/CurrentUser.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// A text as typed and whether it must count as department 3.
struct TypedDepartment {
    const char* name;
    const char* text;
    bool department3;  // the text names department 3 of the user's
};

// With the user's departments {3, 5}: only a whole number is a department code.
const TypedDepartment kTyped[] = {
    {"Plain", "3", true},         {"LeadingZero", "03", true},  {"LeadingBlank", " 3", true},
    {"CommaZero", "3,0", false},  {"DotZero", "3.0", false},    {"CommaFraction", "3,4", false},
    {"Letter", "3x", false},      {"Empty", "", false},         {"OutsideTheList", "7", false},
};

class UserDepartmentsTable : public test::ShopDatabaseTest, public ::testing::WithParamInterface<TypedDepartment> {
protected:
    // Department 7 exists with an article of its own, so refusing it can only come from the user's
    // list and not from a missing row. The one merchandise group belongs to department 3, which
    // lets the master list show by its single key whether the text was accepted.
    UserDepartmentsTable()
    {
        test::UseUpgradedSchema(shop);
        for (const char* sql : {"INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'CARNI', 0)",
                                "INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (5, 'PESCE', 0)",
                                "INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (7, 'PANE', 0)",
                                "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 1, 'BOVINO', 0, 0)",
                                "INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (3, 42, 'BISTECCA', 1)",
                                "INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (7, 43, 'FILONE', 1)"})
            db().execute(QString::fromUtf8(sql));
        settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("5")};
    }
    // The list is shared by the whole program; left set, it would limit later tests to departments
    // 3 and 5.
    ~UserDepartmentsTable() override { settings::RepartiUtente.clear(); }
    QString typed() const { return QString::fromUtf8(GetParam().text); }

    test::ScriptedUiScope ui;
};

// Puts the same text through each place that checks departments and expects one answer, so a place
// that parses numbers its own way, taking "3,0" or "3x" as 3, fails under its own label.
TEST_P(UserDepartmentsTable, TypedTextHasOneAnswerEverywhere)
{
    const bool allowed = GetParam().department3;
    EXPECT_EQ(settings::userDepartments().allows(typed()), allowed);

    test::FakeMasterView departmentView({0, 1});
    masters::MasterController keyController(departments::DepartmentsTable(), departmentView);
    departmentView.setFieldText(0, typed());
    keyController.keyLeft();  // a department of the user's shows its description, another clears the key
    EXPECT_EQ(departmentView.fieldText(1) == QStringLiteral("CARNI"), allowed) << "master key";
    // An accepted text stays as typed, so "03" is not rewritten to "3"; a refused one is no longer
    // in the field.
    EXPECT_EQ(departmentView.fieldText(0) == typed(), allowed || typed().isEmpty());

    test::FakeMasterView groupView({0, 1, 2, 3});
    masters::MasterController groups(departments::MerchandiseGroupsTable(), groupView);
    departments::InstallGroupParts(groups);
    groups.load();
    groupView.setFieldText(0, typed());
    // The change is reported by hand after the text is set, and the list is then narrowed to the
    // groups of that department.
    groups.fieldChanged(0);
    EXPECT_EQ(groupView.keys(), allowed ? QStringList{QStringLiteral("1")} : QStringList{}) << "master list";

    if (!allowed)
        ui->answer(ui::mb::OK);  // the article save says the department is not the user's
    EXPECT_EQ(masters::articles::DepartmentAllowed(typed()), allowed) << "article save";

    // RepartoRefusal returns the reason for refusing, so an empty text means the department is
    // accepted.
    EXPECT_EQ(mainwin::RepartoRefusal(typed()).isEmpty(), allowed) << "/REPARTO";

    // The second department, 5, is on the user's list, so the result turns on the typed text
    // alone.
    EXPECT_EQ(departments::CopyDepartment(typed(), QStringLiteral("5"), QStringLiteral("NUOVO")), allowed)
        << "department copy";
}

// The same text as the user's one department: the send window and a report selection offer
// department 3 exactly when the text names it.
TEST_P(UserDepartmentsTable, TheListWrittenAsTextHasTheSameAnswer)
{
    const bool allowed = GetParam().department3;
    // Replaces the fixture's {3, 5}. With "03" as the only entry department 3 is still offered;
    // with "3x" the list names no department, which must not be taken for a list without limits.
    settings::RepartiUtente = {typed()};
    EXPECT_EQ(settings::userDepartments().allows(3L), allowed);

    std::vector<sendreceive::SendPluDepartment> lines;
    sendreceive::LoadSendPluDepartments(lines);
    // Exactly one line is expected, so departments 5 and 7, also in the table, must be left out.
    EXPECT_EQ(lines.size() == 1 && lines.front().code == 3, allowed) << "send window";

    const QString clause = settings::userDepartments().reportClause(QStringLiteral("RP_GEN.DEP_CODE"));
    EXPECT_EQ(clause == QStringLiteral(" AND {RP_GEN.DEP_CODE} IN(3)"), allowed) << clause.toStdString();
    EXPECT_FALSE(clause.isEmpty());  // never every department
}

// Nine texts through two tests make eighteen cases.
INSTANTIATE_TEST_SUITE_P(Texts, UserDepartmentsTable, ::testing::ValuesIn(kTyped), test::CaseName{});

TEST(UserDepartments, StatementsNameOnlyTheListedDepartments)
{
    // Without a list there is no limit: any department is allowed and the clauses are empty, so a
    // statement they are added to stays unfiltered.
    settings::UserDepartments none;
    EXPECT_TRUE(none.allows(QStringLiteral("3x")));  // every department: the caller checks the text
    EXPECT_EQ(none.in(), QString());
    EXPECT_EQ(none.whereIn(), QString());
    EXPECT_EQ(none.reportClause(QStringLiteral("SH.REPARTO")), QString());

    // The middle entry is no whole number. It is written as -1, so none of its text reaches the
    // statement and the clause still filters: IN (3,-1,12).
    const settings::UserDepartments some(QStringList{QStringLiteral("3"), QStringLiteral("7) OR (1=1"), QStringLiteral("12")});
    EXPECT_EQ(some.in(QStringLiteral("REPARTO")), QStringLiteral("REPARTO IN (3,-1,12)"));
    EXPECT_EQ(some.andIn(), QStringLiteral(" AND CODREP IN (3,-1,12)"));
    EXPECT_EQ(some.whereIn(), QStringLiteral(" WHERE CODREP IN (3,-1,12)"));
    EXPECT_EQ(some.reportClause(QStringLiteral("SH.REPARTO")), QStringLiteral(" AND {SH.REPARTO} IN(3,-1,12)"));
    // The codes that can be named leave the -1 out, and asking for department -1 is refused even
    // though the clauses contain it.
    EXPECT_EQ(some.namedCodes(), (std::vector<long>{3, 12}));
    EXPECT_FALSE(some.allows(-1L));
}

}  // namespace
