/*
 * Checks how the declared type text of a column becomes a type, a width, a not-null flag and a
 * default, and how names are quoted for SQL.
 */
#include "db/ColumnType.h"

#include <gtest/gtest.h>

namespace db = talvero::db;

TEST(ColumnType, AStoredColumnReadsBackAsItsDeclaredTypeSays)
{
    struct Case {
        const char* declared;
        const char* type;
        int width;
    };
    // The first word decides the type, so "MEMO TEXT" is MEMO, while the width may come later,
    // like the 20 in "STRING TEXT(20)". A text type without a width, or with 0, gets 255; the
    // other types have width 0.
    const Case cases[] = {
        {"LONG CHECK(typeof(\"A\")<>'text')", "LONG", 0},
        {"int", "INTEGER", 0},
        {"TEXT(7)", "TEXT", 7},
        {"text( 12 )", "TEXT", 12},
        {"STRING TEXT(20)", "STRING", 20},
        {"STRING", "STRING", 255},
        {"VARCHAR(0)", "TEXT", 255},
        {"TEXT(9", "TEXT", 9},
        {"MEMO TEXT", "MEMO", 0},
        {"DATETIME", "DATETIME", 0},
        {"BIT", "YESNO", 0},
        {"BLOB", "BLOB", 0},
        {"", "", 0},
        {"\u0131nteger", "INTEGER", 0},  // dotless i: upper case makes it INTEGER
    };
    for (const Case& c : cases) {
        const QString declared = QString::fromUtf8(c.declared);
        const db::ColumnSpec spec = db::specFromDeclared(QStringLiteral("A"), declared, true, QStringLiteral("0"), false);
        EXPECT_EQ(spec.type, QString::fromUtf8(c.type)) << c.declared;
        EXPECT_EQ(spec.width, c.width) << c.declared;
        EXPECT_EQ(spec.width, db::fieldInfoFromDeclared(QStringLiteral("A"), declared, false).definedSize) << c.declared;
        EXPECT_TRUE(spec.notNull);
        EXPECT_EQ(spec.defaultSql, QStringLiteral("0"));
    }
    // The last argument marks a counter: it overrides the declared INTEGER, and the not-null flag
    // passed as true comes back false.
    const db::ColumnSpec counter = db::specFromDeclared(QStringLiteral("ID"), QStringLiteral("INTEGER"), true, {}, true);
    EXPECT_EQ(counter.type, QStringLiteral("COUNTER"));
    EXPECT_FALSE(counter.notNull);
}

TEST(ColumnType, AQuotedNameDoublesItsQuotes)
{
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("PLU")), QStringLiteral("\"PLU\""));
    // The three inner quotes become six, and the enclosing pair makes eight.
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("A\"B\"\"")), QStringLiteral("\"A\"\"B\"\"\"\"\""));
    EXPECT_EQ(db::quoteIdentifier(QString()), QStringLiteral("\"\""));
}
