/*
 * Checks how a scale's user configuration travels between a record and its USER_CONF row. The tick
 * boxes and the variant are packed into two four-digit hexadecimal words on saving and unpacked on
 * loading. The failure tests show what remains in the record or the table when a value cannot be
 * used.
 */
#include "masters/scales/ScaleFixture.h"
#include "masters/scales/UserConfig.h"

using namespace talvero;
using namespace talvero::scales;

namespace {

using Rows = QList<QStringList>;

class UserConfig : public test::ScaleTest {
protected:
    // Fills the two number fields a save needs; with tluprint empty, for example, the save is
    // refused.
    UserConfigRecord numbered()
    {
        UserConfigRecord r;
        r.defrep = QStringLiteral("3");
        r.tluprint = QStringLiteral("2");
        return r;
    }
    QStringList words() { return rows("SELECT USRCFG1, USRCFG2 FROM USER_CONF").value(0); }
};

TEST_F(UserConfig, OptionWordsFollowTheBoxesAndComeBack)
{
    UserConfigRecord r = numbered();
    r.parameters1[3] = r.parameters1[15] = true;  // "Stampa PLU", "Riga pubblicitaria"
    r.variant = 2;  // "Variante 3"
    r.parameters2[13] = true;  // "Stampa copia scontrino"
    r.printout = 6;
    ASSERT_TRUE(SaveUserConfig("3", "1", r));
    // Each choice adds its own bit: boxes 3 and 15 give 1 + 1000 hex, and the third variant with
    // box 13 gives 8 + 1 = 9.
    EXPECT_EQ(words(), (QStringList{"1001", "0009"}));
    UserConfigRecord loaded;
    ASSERT_TRUE(LoadUserConfig("3", "1", loaded));
    EXPECT_EQ(loaded.parameters1, r.parameters1);
    EXPECT_EQ(loaded.parameters2, r.parameters2);
    EXPECT_EQ(loaded.variant, 2);
    EXPECT_EQ(loaded.printout, 6);
    EXPECT_FALSE(loaded.parameters2[12]);  // "Stampa tara"
    // "Variante 2" alone.
    UserConfigRecord second = numbered();
    second.variant = 1;
    ASSERT_TRUE(SaveUserConfig("3", "1", second));
    EXPECT_EQ(words(), (QStringList{"0000", "0004"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM USER_CONF"), (Rows{{"1"}}));
}

TEST_F(UserConfig, ABadRowEndsTheLoadWithItsErrorAndKeepsThePresetsAfterIt)
{
    exec("INSERT INTO USER_CONF VALUES (3,1,1,2,7,5,1,'1001','0009')");
    ui->answer(ui::mb::OK);
    UserConfigRecord r;
    EXPECT_FALSE(LoadUserConfig("3", "1", r));
    EXPECT_EQ(box(0), QStringLiteral("340 L'elemento '7' della matrice di controlli non esiste"));
    EXPECT_EQ(ui->boxes().at(0).title, QString());
    // Fields are filled in column order. The load stops at PRINTOUT 7, so USMODE and NSYMBOL have
    // arrived while printout and defrep keep their presets.
    EXPECT_EQ(r.usmode, 1);
    EXPECT_EQ(r.nsymbol, 2);
    EXPECT_EQ(r.printout, 0);
    EXPECT_TRUE(r.defrep.isEmpty());
    exec("UPDATE USER_CONF SET PRINTOUT = 4, USRCFG1 = NULL");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(LoadUserConfig("3", "1", r));
    EXPECT_EQ(box(1), QStringLiteral("94 Utilizzo non valido di Null"));
}

TEST_F(UserConfig, AnEmptyNumberFieldKeepsTheStoredRow)
{
    exec("INSERT INTO USER_CONF VALUES (3,1,1,2,4,5,1,'1001','0009')");
    UserConfigRecord r = numbered();
    r.tluprint.clear();
    EXPECT_FALSE(SaveUserConfig("3", "1", r));
    EXPECT_FALSE(SaveUserConfig("", "1", numbered()));
    // Compares the full row, so a save that deleted it before noticing the empty field would show
    // here.
    EXPECT_EQ(rows("SELECT * FROM USER_CONF"), (Rows{{"3", "1", "1", "2", "4", "5", "1", "1001", "0009"}}));
}

}  // namespace
