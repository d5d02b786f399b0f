// The defaults of a new label row, written through an updatable recordset into the upgraded
// schema: every column named exists and the saved row is all default.
#include "db/Recordset.h"
#include "importer/foreign/DefaultRows.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DefaultRowsTest : public ShopDatabaseTest {
protected:
    void SetUp() override { UseUpgradedSchema(shop); }
};

TEST_F(DefaultRowsTest, ANewLabelRowHoldsTheDefaults)
{
    db().execute(QStringLiteral("DELETE FROM ETIPLU"));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM ETIPLU WHERE 0=1"), true);
    rs.addNew();
    importer::SetDefaultETIPLU(3, 123456, rs);
    rs.update();
    EXPECT_EQ(shop
                  .scalar(QStringLiteral(
                      "SELECT CODREP || '/' || CODPLU || '/' || LFLAG || '/' || DFLAGS || '/' || DSFLAG || '/' || FLAG "
                      "FROM ETIPLU"))
                  .toString(),
              QStringLiteral("3/123456/0000/0000/0/1"));
    EXPECT_EQ(
        shop.scalar(QStringLiteral(
                        "SELECT LABELN + TF1 + TF2 + TF3 + TF4 + INGFONT + ORGTEXT + ADVTEXT + PCKTEXT + SELTEXT + "
                        "USETEXT + NUTRI + FIXWHT + PLSWHT + MI1WHT + MI2WHT + AVELEN + SPLEN + LBLPOS + USEOFF + "
                        "SELOFF FROM ETIPLU"))
            .toLong(),
        0);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ETIPLU WHERE TF4 IS NULL OR SELOFF IS NULL")).toLong(),
              0);
}

}  // namespace
}  // namespace talvero::test
