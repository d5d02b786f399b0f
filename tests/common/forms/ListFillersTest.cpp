#include "FormsTestKit.h"
#include "common/forms/ListFillers.h"
#include "state/ListGlobals.h"
#include "common/forms/ListView.h"
#include "common/lists/ListsFixture.h"
#include "support/ScriptedUiScope.h"

#include <QPixmap>

using namespace talvero::common;
using namespace talvero::test;

namespace {

class Fillers : public ListsDatabase {
protected:
    void SetUp() override
    {
        ListsDatabase::SetUp();
        runAll({"INSERT INTO REPARTI VALUES (1, 'PANE')", "INSERT INTO REPARTI VALUES (3, 'CARNI')",
                "INSERT INTO PLU VALUES (1, 20, 'FILONE', 0, 0, 0, 1234.5, -2)",
                "INSERT INTO PLU VALUES (1, 10, 'ROSETTA', 2, 0, 0, 2.58, 3.6)"});
        list.resize(500, 200);
    }

    ScriptedUiScope ui;
    ListView list;
};

TEST_F(Fillers, AFillReplacesColumnsAndRowsOfTheLastOne)
{
    CaricaListaReparti(list, QString());
    CaricaListaReparti(list, QString());
    EXPECT_EQ(list.columnHeaderCount(), 2);
    EXPECT_EQ(list.itemCount(), 2);
    EXPECT_EQ(list.View(), ListView::lvwReport);
    EXPECT_EQ(LvItem, list.item(1));
    EXPECT_EQ(LvColumn, 1);
}

TEST_F(Fillers, ArticleListsWithTheImageListShowTheFilterIconAndANarrowFirstColumn)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    const ImageList images{{QStringLiteral("Filter"), QIcon(pixmap)}};
    list.show();
    CaricaListaPluPrezzi(list, 1, QString(), &images);
    ASSERT_EQ(list.itemCount(), 1);  // the deleted article is left out
    EXPECT_EQ(list.rowTexts(list.item(0)), (QStringList{"20", "FILONE", "1.234,50", "(2,00)"}));
    EXPECT_FALSE(list.headerItem()->icon(0).isNull());
    EXPECT_FALSE(list.headerItem()->icon(1).isNull());
    EXPECT_TRUE(list.headerItem()->icon(2).isNull());
    EXPECT_EQ(list.columnWidth(0), 80);
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(ui->hourglass());
    SaveScreen(list, QStringLiteral("CaricaListaPluPrezzi"));

    CaricaListaPlu(list, 1, QString(), nullptr);
    EXPECT_TRUE(list.headerItem()->icon(0).isNull());
    EXPECT_EQ(list.itemCount(), 1);
}

TEST_F(Fillers, AFailingFillKeepsItsCaptionsAndLeavesTheArrow)
{
    CaricaListaGMerce(list, 1);  // no GMERCE table in this database
    EXPECT_EQ(list.columnHeaderCount(), 2);
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_FALSE(ui->hourglass());
}

}  // namespace
