/*
 * Runs the database-backed helpers against a test shop database: loading the ISO8859 table that
 * EncodeXmlText consults, and looking up article prices. LoadIso8859 fills the global
 * Iso8859Table, and that table then decides which characters EncodeXmlText replaces. Failures come
 * back as false or an empty text.
 */
#include "common/PriceLookup.h"
#include "common/XmlEntities.h"
#include "db/Database.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;

namespace {

class DatabaseHelpersTest : public test::ShopDatabaseTest {
protected:
    // Iso8859Table is global, so slots filled by one test would change the encoding in the next.
    void TearDown() override { Iso8859Table.fill(QString()); }

    // The table as the schema upgrade creates and fills it: 34, 38, 60, 62 and 160..255.
    void createIso8859()
    {
        db().execute(QStringLiteral("CREATE TABLE ISO8859(CODASCII INTEGER,CODIFICA TEXT(20));"));
        const auto add = [&](int code, const QString& name) {
            db().execute(
                QStringLiteral("INSERT INTO ISO8859 (CODASCII, CODIFICA) VALUES (%1, '%2')").arg(code).arg(name));
        };
        add(34, QStringLiteral("&quot"));
        add(38, QStringLiteral("&amp"));
        add(60, QStringLiteral("&lt"));
        add(62, QStringLiteral("&gt"));
        for (int c = 160; c <= 255; ++c)
            add(c, QStringLiteral("&#%1").arg(c));
    }
    test::ScriptedUiScope ui;
};

TEST_F(DatabaseHelpersTest, LoadIso8859FillsTheTableForEncodeXmlText)
{
    createIso8859();
    // Switched on beforehand so that the check below proves the load switches it off, also when it
    // fails.
    ui->setHourglass(true);
    EXPECT_TRUE(LoadIso8859());
    EXPECT_FALSE(ui->hourglass());
    EXPECT_EQ(Iso8859Table[38], QStringLiteral("&amp"));
    EXPECT_TRUE(Iso8859Table[39].isEmpty());
    // A filled slot only selects the character: slot 38 holds "&amp", yet the output is the
    // numeric &#38;. The apostrophe, 39, has no slot and stays as it is, and the separator |
    // becomes &#xA;.
    EXPECT_EQ(EncodeXmlText(basic::Variant(QStringLiteral("A&B <1>"))), QStringLiteral("A&#38;B &#60;1&#62;"));
    EXPECT_EQ(EncodeXmlText(basic::Variant(QString::fromUtf8("caffè|L'ORO"))), QStringLiteral("caff&#232;&#xA;L'ORO"));
}

TEST_F(DatabaseHelpersTest, LoadIso8859WithoutTheTableFailsAndEncodesOnlyTheSeparator)
{
    ui->setHourglass(true);
    EXPECT_FALSE(LoadIso8859());
    EXPECT_FALSE(ui->hourglass());
    EXPECT_EQ(EncodeXmlText(basic::Variant(QStringLiteral("A&B|"))), QStringLiteral("A&B&#xA;"));
}

TEST_F(DatabaseHelpersTest, LoadIso8859StopsAtABadRowKeepingEarlierSlots)
{
    db().execute(QStringLiteral("CREATE TABLE ISO8859(CODASCII INTEGER,CODIFICA TEXT(20));"));
    db().execute(QStringLiteral("INSERT INTO ISO8859 (CODASCII, CODIFICA) VALUES (38, '&amp')"));
    // Code 300 makes the load fail, but slot 38 was filled before it and is not rolled back.
    db().execute(QStringLiteral("INSERT INTO ISO8859 (CODASCII, CODIFICA) VALUES (300, '&x')"));
    EXPECT_FALSE(LoadIso8859());
    EXPECT_EQ(Iso8859Table[38], QStringLiteral("&amp"));
}

TEST_F(DatabaseHelpersTest, PriceLookups)
{
    db().execute(
        QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, PREZZO5E) VALUES (1, 10, 'MELE', 12.5, 8)"));
    db().execute(QStringLiteral(
        "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, PREZZO5E) VALUES (1, 11, 'PERE', NULL, NULL)"));
    // Prices come as text with a decimal comma and no padding: 12.5 gives "12,5" and 8 gives "8".
    EXPECT_EQ(GetPrezzo1E(1, 10), QStringLiteral("12,5"));
    EXPECT_EQ(GetPrezzo5E(1, 10), QStringLiteral("8"));
    EXPECT_EQ(db::SqlText(), QStringLiteral("SELECT * FROM PLU WHERE CODREP = 1 AND CODPLU = 10"));
    // A Null price, an unknown article and, further down, a missing table all give the same empty
    // text, so a caller cannot tell them apart.
    EXPECT_EQ(GetPrezzo1E(1, 11), QString());
    EXPECT_EQ(GetPrezzo1E(2, 10), QString());
    db().execute(QStringLiteral("DROP TABLE PLU"));
    EXPECT_EQ(GetPrezzo5E(1, 10), QString());  // failures are silent
}

}  // namespace
