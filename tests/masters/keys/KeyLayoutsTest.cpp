// Picture keys and fixed keys as their windows store them, and the copies between scales.
#include "masters/keys/FixedKeyStore.h"
#include "masters/keys/KeyCopy.h"
#include "masters/keys/KeysFixture.h"
#include "masters/keys/KeyReports.h"
#include "masters/keys/PictureKeyStore.h"
#include "platform/basic/BasicError.h"
#include "reports/ReportControl.h"

#include "state/CurrentUser.h"
#include "state/Setup.h"

namespace talvero::test {
namespace {

using Rows = QList<QStringList>;
using keys::KeyLayout;

class KeyLayouts : public KeysTest {
protected:
    // A flag below 0 stores a Null FLAG (a key read back from the scales).
    void pictureKey(int scale, int categ, int keynum, int flag, const char* image = "a.bmp")
    {
        exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, PFLAG) "
                            "VALUES (3, %1, %2, 3, %3, %4, %5, '%6', 1)")
                 .arg(scale)
                 .arg(keynum)
                 .arg(100 * scale + keynum)
                 .arg(flag < 0 ? QStringLiteral("NULL") : QString::number(flag))
                 .arg(categ)
                 .arg(QLatin1String(image)));
    }
    Rows target()
    {
        return rows("SELECT CATEG, KEYNUM, KEYPLU, FLAG, IMGNAME, PFLAG FROM PKEY WHERE BILANCIA = 2 "
                    "ORDER BY CATEG, KEYNUM");
    }
    void refuseInserts(const char* table)
    {
        RawExecUnchecked(
            shop.connection().handle(),
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                .arg(QLatin1String(table)));
    }
};

TEST_F(KeyLayouts, PictureCopyReplacesTheCopiedKeysAndMarksTheOthersDeleted)
{
    pictureKey(1, 0, 1, 0);
    pictureKey(1, 2, 5, 1, "o''k.bmp");
    pictureKey(1, 0, 9, 2);  // deleted on the source: not copied
    pictureKey(2, 0, 1, 0);  // replaced by the source's key 1
    pictureKey(2, 0, 4, 0);  // no source key: to delete on the scale
    ASSERT_TRUE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));
    const Rows expected{{"0", "1", "101", "1", "a.bmp", "1"},
                        {"0", "4", "204", "2", "a.bmp", "1"},
                        {"2", "5", "105", "1", "o'k.bmp", "1"}};
    EXPECT_EQ(target(), expected);
    ASSERT_TRUE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));  // again: the same
    EXPECT_EQ(target(), expected);
}

// Keys read back from the scales hold no FLAG: they are live keys on both scales.
TEST_F(KeyLayouts, PictureCopyTakesKeysReadBackAsLive)
{
    pictureKey(1, 0, 1, -1);
    pictureKey(1, 2, 5, -1);
    pictureKey(2, 0, 1, -1);  // replaced by the source's key 1
    pictureKey(2, 0, 4, -1);  // no source key: to delete on the scale
    ASSERT_TRUE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));
    EXPECT_EQ(target(),
              (Rows{{"0", "1", "101", "1", "a.bmp", "1"},
                    {"0", "4", "204", "2", "a.bmp", "1"},
                    {"2", "5", "105", "1", "a.bmp", "1"}}));
}

TEST_F(KeyLayouts, CopiesRefuseWhatWouldLoseTheTarget)
{
    pictureKey(2, 0, 1, 0);
    const Rows before = target();
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Picture, "3", "2", "2"));
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Picture, "3", " ", "2"));
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Picture, "9", "1", "2"));  // no such department
    settings::RepartiUtente = QStringList{QStringLiteral("5")};
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));
    settings::RepartiUtente.clear();
    pictureKey(1, 0, 1, 1);
    refuseInserts("PKEY");
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));
    EXPECT_EQ(target(), before);
    // An empty source leaves no live key on the target.
    RawExecUnchecked(shop.connection().handle(), "DROP TRIGGER refuse");
    exec(QStringLiteral("DELETE FROM PKEY WHERE BILANCIA = 1"));
    ASSERT_TRUE(keys::CopiaBilancia(KeyLayout::Picture, "3", "1", "2"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PKEY WHERE BILANCIA = 2 AND FLAG <> 2"), (Rows{{"0"}}));
}

TEST_F(KeyLayouts, FixedCopyCarriesBothLayersAndKeepsTheTargetOnFailure)
{
    exec(QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, TIPOFUNZIONE, CODREP1, CODPLU1, CODREP2, "
                        "CODPLU2) VALUES (3, 1, 1, '600H', 3, 10, 5, 20), (3, 1, 2, '600H', 0, 0, 0, 0), "
                        "(3, 2, 9, '600H', 3, 30, 0, 0)"));
    const Rows target{{"9", "3", "30", "0", "0"}};
    const char* sql = "SELECT COD, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2 WHERE CODBILANCIA = 2 ORDER BY COD";
    refuseInserts("FISSI2");
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Fixed, "3", "1", "2"));
    EXPECT_EQ(rows(sql), target);
    RawExecUnchecked(shop.connection().handle(), "DROP TRIGGER refuse");
    ASSERT_TRUE(keys::CopiaBilancia(KeyLayout::Fixed, "3", "1", "2"));
    EXPECT_EQ(rows(sql), (Rows{{"1", "3", "10", "5", "20"}, {"2", "0", "0", "0", "0"}}));
    EXPECT_FALSE(keys::CopiaBilancia(KeyLayout::Fixed, "3", "1", "01"));
}

// With the touch-screen part off every key is a key of the scale keyboard: load, save and
// delete all address category 0, whatever the category field shows.
TEST_F(KeyLayouts, PictureKeysWithoutTouchScreenAddressCategoryZero)
{
    settings::setup().RX5Image = 0;
    const keys::PictureKeyFields f{"3", "1", "2", "7", "10"};
    ASSERT_TRUE(keys::SavePictureKey(f));
    ASSERT_TRUE(keys::SavePictureKey(f));
    EXPECT_EQ(rows("SELECT CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG FROM PKEY"),
              (Rows{{"3", "1", "7", "3", "10", "1", "0"}}));
    EXPECT_TRUE(keys::LoadPictureKey(f).has_value());
    ASSERT_TRUE(keys::DeletePictureKey(f));
    EXPECT_EQ(rows("SELECT FLAG FROM PKEY"), (Rows{{"2"}}));
    EXPECT_TRUE(keys::LoadPictureKey(f).has_value());  // a deleted key still loads
    ASSERT_TRUE(keys::SavePictureKey(f));
    EXPECT_EQ(rows("SELECT FLAG FROM PKEY"), (Rows{{"1"}}));
    // Empty fields and foreign departments are refused before the delete.
    EXPECT_FALSE(keys::SavePictureKey({"3", "1", "0", "7", " "}));
    EXPECT_FALSE(keys::SavePictureKey({"3", "1", "0", "", "10"}));
    settings::RepartiUtente = QStringList{QStringLiteral("5")};
    EXPECT_FALSE(keys::SavePictureKey(f));
    EXPECT_FALSE(keys::DeletePictureKey(f));
    settings::RepartiUtente.clear();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PKEY"), (Rows{{"1"}}));
}

TEST_F(KeyLayouts, TouchScreenKeysKeepTheirCategoryAndPicture)
{
    settings::setup().RX5Image = 1;
    const keys::PictureKeyFields f{"3", "1", "2", "7", "10"};
    ASSERT_TRUE(keys::SavePictureKey(f));
    ASSERT_TRUE(keys::SavePict(f, {"l'oca.bmp", 1, 0, "l'oca", 4}));
    EXPECT_EQ(rows("SELECT CATEG, IMGNAME, DISABLED, SHORTTEXT, SHELF_NO, PFLAG FROM PKEY"),
              (Rows{{"2", "l'oca.bmp", "1", "l'oca", "4", "1"}}));
    const auto p = keys::LoadKeyPicture("3", "1", "10", "7");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->imageName, "l'oca.bmp");
    EXPECT_EQ(p->shelf, 4);
    EXPECT_EQ(keys::ExtFileName("C:\\IMAGE\\a.bmp"), "a.bmp");
    EXPECT_EQ(keys::ExtFileName("a.bmp"), "a.bmp");
    EXPECT_EQ(keys::ExtFileName("C:\\IMAGE\\"), "");
}

TEST_F(KeyLayouts, FixedKeysAreReplacedWholeOrNotAtAll)
{
    keys::FixedKeyRow r{"3", "1", "7", "3", "10", "", ""};
    ASSERT_TRUE(keys::SaveFixedKey(r, false));
    EXPECT_EQ(rows("SELECT CODREPARTO, CODBILANCIA, COD, TIPOFUNZIONE, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2"),
              (Rows{{"3", "1", "7", "<null>", "3", "10", "0", "0"}}));
    r.normalPlu.clear();
    EXPECT_FALSE(keys::SaveFixedKey(r, false));  // the stored key stays
    ASSERT_TRUE(keys::SaveFixedKey(r, true));
    EXPECT_EQ(rows("SELECT CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2"), (Rows{{"0", "0", "0", "0"}}));
    EXPECT_FALSE(keys::SaveFixedKey({"3", "1", "", "3", "10", "", ""}, false));
    EXPECT_FALSE(keys::SaveFixedKey({"3", "1", "8", "3", "1x", "", ""}, false));
    const auto loaded = keys::LoadFixedKey("3", "1", "7");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->normalDepartment, "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM FISSI2"), (Rows{{"1"}}));
}

}  // namespace
}  // namespace talvero::test

namespace talvero::test {
namespace {

// Each print hands its whole request to the report control: nothing of an earlier report stays.
TEST_F(KeyLayouts, KeyReportsSetEverythingTheyPrintWith)
{
    reports::ReportControl& spool = reports::SPOOL();
    spool.SelectionFormula = QStringLiteral("{PLU.CODREP} = 9");
    spool.setParameterField(3, QStringLiteral("ALTRO; 1;TRUE"));
    settings::setup().CartellaRapporti = QStringLiteral("C:\\RPT");
    settings::setup().OutputReportIF = 1;
    ui->answer(ui::mb::OK).answer(ui::mb::OK);  // the two files are not there: each print says so
    keys::PrintKeyReport(keys::FixKeyReport());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Impossibile trovare il report C:\\RPT\\FIXKEY.RPT."));
    EXPECT_EQ(spool.ReportFileName, "C:\\RPT\\FIXKEY.RPT");
    EXPECT_EQ(spool.SelectionFormula, "");
    EXPECT_TRUE(spool.parameterFields().empty());
    EXPECT_EQ(spool.WindowTitle, "TALVERO - Tasti fissi");
    EXPECT_EQ(spool.Destination, reports::ReportControl::ToPrinter);
    keys::PrintKeyReport(keys::PicKeyReport("3", ""));
    EXPECT_EQ(spool.SelectionFormula, "{PKEY.CODREP} = 3 AND {PKEY.BILANCIA} = 0");
    EXPECT_EQ(spool.parameterFields().at(0), "STATO; 0;TRUE");
    EXPECT_THROW(keys::PicKeyReport("3'", "1"), basic::BasicError);
    spool.Reset();
}

}  // namespace
}  // namespace talvero::test
