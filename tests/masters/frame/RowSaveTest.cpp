// The save of a row by a query for it, shared by the master frame and the text tables.
#include "db/Sql.h"
#include "masters/frame/RowSave.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;
using masters::RowSaved;

namespace {

class RowSaveTest : public test::ShopDatabaseTest {
protected:
    RowSaveTest()
    {
        test::UseUpgradedSchema(shop);
        db().execute(QStringLiteral("DELETE FROM TESTOSCO"));
        db().execute(QStringLiteral("DELETE FROM TETICHE"));
    }
    void TearDown() override { ui.verify(); }
    long count(const char* table) { return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLong(); }
    // A header for department 7, and a label text written before it in the same transaction.
    RowSaved saveHeader(const QString& header, const QString& table = QStringLiteral("TESTOSCO"))
    {
        return masters::SaveRow({
            .query = [] { return QStringLiteral("SELECT * FROM TESTOSCO WHERE CODREP = 7"); },
            .statement =
                [&](bool exists) {
                    db::SqlRow row(table);
                    row.key(QStringLiteral("CODREP"), QStringLiteral("7"), db::KeyKind::Number)
                        .text(QStringLiteral("HEADER"), header);
                    return exists ? row.update() : row.insert();
                },
            .before = [](bool) { db::Execute(QStringLiteral("INSERT INTO TETICHE (TETICHET) VALUES ('prima')")); },
        });
    }
    test::ScriptedUiScope ui;
};

TEST_F(RowSaveTest, TheTableDecidesBetweenInsertAndUpdate)
{
    EXPECT_EQ(saveHeader(QStringLiteral("UNO")), RowSaved::Inserted);
    EXPECT_EQ(saveHeader(QStringLiteral("DUE")), RowSaved::Updated);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT HEADER FROM TESTOSCO WHERE CODREP = 7")).toString(),
              QStringLiteral("DUE"));
    EXPECT_EQ(count("TESTOSCO"), 1);
    EXPECT_EQ(count("TETICHE"), 2);
}

TEST_F(RowSaveTest, AFailingStatementWritesNothingAndTheQueryFailingAsksNothing)
{
    // The row's statement refused: the write before it goes back too.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(saveHeader(QStringLiteral("UNO"), QStringLiteral("NON_ESISTE")), RowSaved::Failed);
    EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("SaveData_Error Nr.: ")))
        << qPrintable(ui->boxes().back().text);
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_EQ(count("TETICHE"), 0);
    // A composition that fails (a key that is no number) is the statement's failure as well.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(masters::SaveRow({.query = [] { return QStringLiteral("SELECT * FROM TETICHE"); },
                                .statement = [](bool) { return db::Sql("%1").number(QStringLiteral("x")).sql(); }}),
              RowSaved::Failed);
    // The query failing: the button's box, no statement, no beep.
    ui->answer(ui::mb::OK);
    bool composed = false;
    EXPECT_EQ(masters::SaveRow({.query = [] { return QStringLiteral("SELECT * FROM NON_ESISTE"); },
                                .statement =
                                    [&](bool) {
                                        composed = true;
                                        return QString();
                                    }}),
              RowSaved::NotAsked);
    EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("Command2_Click_Error Nr.: ")));
    EXPECT_FALSE(composed);
    EXPECT_EQ(ui->beeps(), 2);
}

}  // namespace
