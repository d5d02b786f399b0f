// The beef labelling rows of a department (ETINOR, ETIMAC) without a window.
#include "db/Database.h"
#include "masters/departments/BeefLabelling.h"
#include "support/QtPrint.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::masters::departments;

namespace {

// Stored rows are read back with plain SQL as well as through LoadBeefLabel, so a mistake shared
// by save and load would still show.
class BeefLabelling : public test::ShopDatabaseTest {
protected:
    QString row(const QString& sql) { return shop.scalar(sql).toString(); }
    int count(const char* table) { return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLong(); }
};

TEST_F(BeefLabelling, TheFirstSaveInsertsTheNextUpdatesTheSameRowAndLoadGivesTheValuesAfterIdentif)
{
    // nullopt means that the department has no row; a row with empty values gives a list of empty
    // strings instead.
    EXPECT_EQ(LoadBeefLabel(EtinorTable(), QStringLiteral("7")), std::nullopt);
    // Values go in column order with IDENTIF first: seven for ETINOR, five for ETIMAC. Loading
    // leaves IDENTIF out and so returns six or four.
    ASSERT_TRUE(SaveBeefLabel(EtinorTable(), QStringLiteral("7"),
                              {"MACELLERIA D'ORO", "IT", "IT-123", "FR", "FR-9", "IT", "Chianina"}));
    EXPECT_EQ(count("ETINOR"), 1);
    EXPECT_EQ(row("SELECT IDENTIF || '|' || CODMAC || '|' || DESMAC || '|' || RAZZA FROM ETINOR WHERE CODREP = 7"),
              QStringLiteral("MACELLERIA D'ORO|IT|IT-123|Chianina"));
    // Blanks around the code are dropped, so " 7 " finds the row of department 7 and the count
    // stays 1. The 29-character description keeps its first 20, including the blank after ADULTE.
    ASSERT_TRUE(SaveBeefLabel(EtinorTable(), QStringLiteral(" 7 "),
                              {"CARNI BOVINE ADULTE E VITELLI", "ES", "", "FR", "FR-9", "IT", "Piemontese"}));
    EXPECT_EQ(count("ETINOR"), 1);
    // The description is cut to the column's width; an emptied value is stored empty.
    EXPECT_EQ(row("SELECT IDENTIF FROM ETINOR WHERE CODREP = 7"), QStringLiteral("CARNI BOVINE ADULTE "));
    EXPECT_EQ(LoadBeefLabel(EtinorTable(), QStringLiteral("7")),
              QStringList({"ES", "", "FR", "FR-9", "IT", "Piemontese"}));
    // The minced-beef row is a table of its own: ETINOR is neither read nor changed.
    EXPECT_EQ(LoadBeefLabel(EtimacTable(), QStringLiteral("7")), std::nullopt);
    ASSERT_TRUE(SaveBeefLabel(EtimacTable(), QStringLiteral("7"), {"MACINATO", "IT", "IT", "PL", "Frisona"}));
    EXPECT_EQ(LoadBeefLabel(EtimacTable(), QStringLiteral("7")), QStringList({"IT", "IT", "PL", "Frisona"}));
    EXPECT_EQ(row("SELECT RAZZA FROM ETINOR WHERE CODREP = 7"), QStringLiteral("Piemontese"));
}

TEST_F(BeefLabelling, ANullColumnLoadsEmptyAndTheOthersStillLoad)
{
    // DESMAC is left out and so is null. It must load as an empty string in its own place, or PL
    // and Frisona would move up one position.
    db().execute(QStringLiteral("INSERT INTO ETIMAC (CODREP, CODMAC, CODORG, RAZZA) VALUES (3, 'IT', 'PL', 'Frisona')"));
    EXPECT_EQ(LoadBeefLabel(EtimacTable(), QStringLiteral("3")), QStringList({"IT", "", "PL", "Frisona"}));
}

TEST_F(BeefLabelling, ACodeThatIsNoDepartmentCodeRunsNoStatement)
{
    db().execute(QStringLiteral("INSERT INTO ETINOR (CODREP, IDENTIF) VALUES (1, 'UNO')"));
    // Being numeric is not enough: 0, 12345, -1 and 1.5 are refused along with the text and the
    // SQL fragments.
    for (const char* code : {"", "   ", "abc", "1 OR 1=1", "1;DELETE FROM ETINOR", "0", "12345", "-1", "1.5"}) {
        // The marker is set again for each code. If it is still there after the load and the save,
        // neither of them sent a statement.
        db::SqlText() = QStringLiteral("untouched");
        EXPECT_EQ(LoadBeefLabel(EtinorTable(), QString::fromUtf8(code)), std::nullopt) << code;
        // Seven values are the right number for ETINOR, so the refusal can only come from the
        // code.
        EXPECT_FALSE(SaveBeefLabel(EtinorTable(), QString::fromUtf8(code), QStringList(7, QStringLiteral("X"))))
            << code;
        EXPECT_EQ(db::SqlText(), QStringLiteral("untouched")) << code;
    }
    // One string checks both facts: "1" is the row count and "UNO" the unchanged description.
    EXPECT_EQ(row("SELECT COUNT(*) || IDENTIF FROM ETINOR"), QStringLiteral("1UNO"));
}

TEST_F(BeefLabelling, AFailingStatementReportsFailureAndChangesNothing)
{
    // The trigger aborts the insert inside SQLite, so a valid code with five proper values still
    // fails and the save has to report it.
    test::RawExecUnchecked(db().handle(), "CREATE TRIGGER refuse BEFORE INSERT ON ETIMAC BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(SaveBeefLabel(EtimacTable(), QStringLiteral("4"), {"D", "IT", "IT", "IT", "Frisona"}));
    EXPECT_EQ(count("ETIMAC"), 0);
    // A value longer than its column is refused by the table, not cut.
    EXPECT_FALSE(SaveBeefLabel(EtinorTable(), QStringLiteral("4"), {"D", QString(11, QLatin1Char('C')), "", "", "", "", ""}));
    EXPECT_EQ(count("ETINOR"), 0);
    // A row given with the wrong number of values writes nothing.
    EXPECT_FALSE(SaveBeefLabel(EtinorTable(), QStringLiteral("4"), {"D", "IT"}));
    // Two values are too few for the seven that ETINOR takes.
    EXPECT_EQ(count("ETINOR"), 0);
}

}  // namespace
