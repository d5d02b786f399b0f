#include "common/lookups/ReferenceCheck.h"

#include "LookupFixture.h"
#include "support/CaseName.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"

using namespace talvero;
using namespace talvero::lookups;
using db::FieldInfo;
using db::FieldType;

namespace {

// The pairing of columns into groups, without a database.
struct ConditionCase {
    const char* name;
    QList<FieldInfo> columns;
    ReferenceFields fields;
    QString expected;
};

FieldInfo col(const char* name, FieldType type = FieldType::Long) { return {QString::fromLatin1(name), type}; }

ReferenceFields department(int group = 1) { return {{"CODREP", "", "", ""}, {"5", "", "", ""}, group}; }
ReferenceFields article(int group = 2) { return {{"CODREP", "CODPLU", "", ""}, {"5", "120", "", ""}, group}; }

class ReferenceConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ReferenceConditions, PairsColumnsInTableOrder)
{
    EXPECT_EQ(ReferenceCondition(GetParam().columns, GetParam().fields), GetParam().expected);
}

const ConditionCase kConditions[] = {
    {"PairsJoinedByOr",
     {col("CODREP"), col("CODPLU"), col("DESPLU", FieldType::Text), col("CODREPC"), col("CODPLUC")},
     article(),
     " WHERE CODREP = 5 AND CODPLU = 120 OR CODREPC = 5 AND CODPLUC = 120"},
    {"SingleFieldEveryPrefixedColumn",
     {col("CODREP"), col("CODREPTRACC")},
     department(),
     " WHERE CODREP = 5 OR CODREPTRACC = 5"},
    {"PrefixIgnoresCase", {col("codrep")}, department(), " WHERE codrep = 5"},
    {"ShorterColumnDoesNotMatch", {col("CODRE"), col("CODBIL")}, department(), ""},
    {"LeftoverAfterLastGroupLeftOut",
     {col("CODREP"), col("CODPLU"), col("CODREPC")},
     article(),
     " WHERE CODREP = 5 AND CODPLU = 120"},
    // An incomplete group (CODREP, CODREPX) keeps every later group of the table from completing.
    {"IncompleteGroupStopsLaterGroups",
     {col("CODREP"), col("CODREPX"), col("CODPLU"), col("CODREPC"), col("CODPLUC")},
     article(),
     ""},
    {"GroupSizeZero", {col("CODREP")}, department(0), ""},
    {"GroupLargerThanNames", {col("CODREP"), col("CODREPC")}, department(2), ""},
    {"TextAndDateLiterals",
     {col("CODREP", FieldType::Text), col("CODREPD", FieldType::Date)},
     {{"CODREP", "", "", ""}, {"5'A", "", "", ""}, 1},
     " WHERE CODREP = '5''A' OR CODREPD = DateValue('5''A')"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceConditions, ::testing::ValuesIn(kConditions), test::CaseName{});

TEST(ReferenceConditionValues, NumberColumnRefusesAValueThatIsNoNumber)
{
    ReferenceFields fields = department();
    for (const char* value : {"5 OR 1=1", "", "abc"}) {
        fields.values[0] = QString::fromLatin1(value);
        try {
            (void)ReferenceCondition({col("CODREP")}, fields);
            ADD_FAILURE() << value << ": no error";
        } catch (const basic::BasicError& e) {
            EXPECT_EQ(e.number(), 13) << value;
        }
    }
}

std::array<QString, 12> argumentsFor(const QStringList& names, const QStringList& values, const QString& own,
                                     const QString& group)
{
    std::array<QString, 12> a;
    for (int i = 0; i < names.size(); ++i) {
        a[i] = names[i];
        a[i + 4] = values[i];
    }
    a[8] = own;
    a[10] = group;
    return a;
}

class FindFieldCheck : public test::LookupDatabase {
protected:
    void SetUp() override
    {
        LookupDatabase::SetUp();
        for (const char* statement : {
                 "DELETE FROM TABELLEDB",  // the shipped list, in place of which these tables stand
                 "CREATE TABLE COPPIE (CODREP LONG, CODPLU LONG, CODREPC LONG, CODPLUC LONG)",
                 "CREATE TABLE SPARSA (CODREP LONG, CODREPX LONG, CODPLU LONG)",
                 "CREATE TABLE VUOTA (CODREP LONG)",
                 "CREATE TABLE CODICI (CODREP TEXT(10), DESCR TEXT(20))",
                 "INSERT INTO TABELLEDB VALUES ('PLU', 'Anagrafica PLU')",
                 "INSERT INTO TABELLEDB VALUES ('TARA', 'Tare per reparto')",
                 "INSERT INTO TABELLEDB VALUES ('COPPIE', 'Coppie collegate')",
                 "INSERT INTO TABELLEDB VALUES ('SPARSA', 'Colonne sparse')",
                 "INSERT INTO TABELLEDB VALUES ('VUOTA', 'Tabella vuota')",
                 "INSERT INTO TABELLEDB VALUES ('REPARTI', 'Anagrafica reparti')",
                 "INSERT INTO PLU (CODREP, CODPLU) VALUES (5, 120)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (6, 1, 5)",
                 "INSERT INTO COPPIE VALUES (1, 1, 5, 120)",
                 "INSERT INTO SPARSA VALUES (5, 0, 120)",
                 "INSERT INTO REPARTI (CODREP, DESREP) VALUES (5, 'SALUMI')",
             })
            run(statement);
    }
};

TEST_F(FindFieldCheck, DepartmentInUseListsItsTablesInNameOrder)
{
    ui->setHourglass(true);
    EXPECT_TRUE(FindField(argumentsFor({"CODREP"}, {"5"}, "REPARTI", "1")));
    // COPPIE through CODREPC alone; REPARTI is the caller's own table; TARA holds another department.
    EXPECT_EQ(ElencoTabelle, QStringLiteral(" Coppie collegate\r Anagrafica PLU\r Colonne sparse\r"));
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(FindFieldCheck, ArticleInUseNeedsBothCodesInOnePair)
{
    EXPECT_TRUE(FindField(argumentsFor({"CODREP", "CODPLU"}, {"5", "120"}, "PLU", "2")));
    // SPARSA holds both codes, but its columns come CODREP, CODREPX, CODPLU: the first group is
    // incomplete and no later group can complete, so the table is not reported.
    EXPECT_EQ(ElencoTabelle, QStringLiteral(" Coppie collegate\r"));
}

TEST_F(FindFieldCheck, CodeUsedNowhereIsFreeToDelete)
{
    EXPECT_FALSE(FindField(argumentsFor({"CODREP"}, {"77"}, "REPARTI", "1")));
    EXPECT_FALSE(FindField(argumentsFor({"CODREP"}, {"5"}, "REPARTI", " ")));  // group size 0
    EXPECT_FALSE(FindField(argumentsFor({"CODREP"}, {"5"}, "REPARTI", "2")));  // larger than the names given
    EXPECT_EQ(ElencoTabelle, QString());
}

TEST_F(FindFieldCheck, TextColumnValueWithApostropheIsFound)
{
    run("DELETE FROM TABELLEDB");  // the value is no number for the number columns of the others
    run("INSERT INTO TABELLEDB VALUES ('CODICI', 'Codici testo')");
    run("INSERT INTO CODICI VALUES ('5''B', 'X')");
    EXPECT_TRUE(FindField(argumentsFor({"CODREP"}, {"5'B"}, "REPARTI", "1")));
    EXPECT_EQ(ElencoTabelle, QStringLiteral(" Codici testo\r"));
}

// A name in TABELLEDB goes into the statement only when the database has such a table.
TEST_F(FindFieldCheck, TableNameThatIsNoTableIsRefusedAndTheAnswerIsYes)
{
    run("INSERT INTO TABELLEDB VALUES ('SPARSA; DROP TABLE TARA', 'Intrusa')");
    ui->answer(ui::mb::OK);
    EXPECT_TRUE(FindField(argumentsFor({"CODREP"}, {"5"}, "REPARTI", "1")));
    ASSERT_EQ(ui->boxes().size(), 1u);
    const ui::RecordedBox& box = ui->boxes()[0];
    // The same error as a statement on a missing table.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("FindField_Error Nr.: %1 ").arg(db::err::ObjectNotFound)))
        << box.text.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(box.icon, ui::mb::Exclamation);
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_TRUE(db::DbConnection().tableExists(QStringLiteral("TARA")));
    EXPECT_EQ(ElencoTabelle,
              QStringLiteral(" Coppie collegate\r Anagrafica PLU\r Colonne sparse\r"));  // found before the failure
    EXPECT_FALSE(ui->hourglass());
}

// A name from TABELLEDB is one table name in the statement, not a table and an alias.
TEST_F(FindFieldCheck, TableNameWithASpaceIsOneName)
{
    run("DELETE FROM TABELLEDB");
    run("CREATE TABLE [REPARTI R] (CODREP LONG)");
    run("INSERT INTO TABELLEDB VALUES ('REPARTI R', 'Reparti ridotti')");
    EXPECT_FALSE(FindField(argumentsFor({"CODREP"}, {"5"}, "PLU", "1")));  // REPARTI holds 5, [REPARTI R] does not
    run("INSERT INTO [REPARTI R] VALUES (5)");
    EXPECT_TRUE(FindField(argumentsFor({"CODREP"}, {"5"}, "PLU", "1")));
    EXPECT_EQ(ElencoTabelle, QStringLiteral(" Reparti ridotti\r"));
}

TEST_F(FindFieldCheck, ValueThatIsNoNumberFailsTheCheck)
{
    ui->answer(ui::mb::OK);
    EXPECT_TRUE(FindField(argumentsFor({"CODREP"}, {"5 OR 1=1"}, "REPARTI", "1")));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("FindField_Error Nr.: 13 ")));
    EXPECT_EQ(ElencoTabelle, QString());
}

}  // namespace
