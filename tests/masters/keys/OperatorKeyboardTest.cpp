// The operator keyboard tables and the keyboard layout per department and scale.
#include "masters/keys/KeyboardLayout.h"
#include "masters/keys/KeysFixture.h"
#include "masters/keys/OperatorKeyboard.h"

#include "state/CurrentUser.h"

namespace talvero::test {
namespace {

using Rows = QList<QStringList>;
using keys::OperatorKey;

class OperatorKeyboard : public KeysTest {
protected:
    // Stops at the first step that fails, so a refused key is never saved. The keyboard row is
    // saved last because its counts and department list reflect the keys already stored.
    bool insert(const OperatorKey& k)
    {
        return keys::OperatorKeyRefusal(k).isEmpty() && keys::SaveOperatorKey(k)
            && keys::SaveOperatorKeyboard(k.department, k.scale, QStringLiteral("2"), {});
    }
    // The keyboard is department 5, scale 1 in each test; the codes are two pairs, the plain key
    // first and the shifted one second.
    OperatorKey key(int keynum, int type, std::array<qint64, 4> codes)
    {
        return OperatorKey{QStringLiteral("5"), QStringLiteral("1"), QString::number(keynum), type, codes};
    }
};

TEST_F(OperatorKeyboard, CodesOfTheKeys)
{
    // The plain text is the sum of base and code, 1536 + 5 = 1541, while a shift code of 0 gives
    // "0000" whatever the base.
    EXPECT_EQ(keys::KeyText(1536, 5), "1541");
    EXPECT_EQ(keys::ShiftKeyText(1536, 5), "6050");
    EXPECT_EQ(keys::KeyText(2048, 3), "2051");
    EXPECT_EQ(keys::ShiftKeyText(2048, 0), "0000");
    // Each department takes four digits and the text is filled with zeros to 64, room for sixteen:
    // three departments use 12 digits and leave 52. Seventeen do not fit and give no text.
    EXPECT_EQ(*keys::DepartmentKeys({12, 7, 130}), QStringLiteral("001200070130") + QString(52, QLatin1Char('0')));
    EXPECT_FALSE(keys::DepartmentKeys(QList<qint64>(17, 1)));
    // The options form a 16-bit word written as four hex digits, so "8001" has just its first and
    // last bits set.
    EXPECT_EQ(keys::OptionWordOf({{"Storno", true}, {"Codice breve", true}}), "8001");
    EXPECT_EQ(keys::OptionWordOf({}), "0000");
    const auto all = keys::OptionsOf(QStringLiteral("FFFF"));
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](const auto& o) { return o.second; }));
    const auto two = keys::OptionsOf(QStringLiteral("8001"));
    EXPECT_EQ(std::count_if(two.begin(), two.end(), [](const auto& o) { return o.second; }), 2);
    EXPECT_TRUE(two.at("Codice breve") && two.at("Storno"));
}

TEST_F(OperatorKeyboard, SavedKeysGiveTheirRowsAndTheKeyboardCountsThem)
{
    // Saved before any key exists, to show the starting row: NUMFIX 136, no departments and a
    // CODDEP of 64 zeros.
    ASSERT_TRUE(keys::SaveOperatorKeyboard("5", "1", "2", {}));
    EXPECT_EQ(rows("SELECT KEYBOARD, NUMFIX, NUMOPE, NUMTAR, NUMDEP, CODDEP, FKEY FROM RKEY"),
              (Rows{{"2", "136", "2", "0", "0", QString(64, QLatin1Char('0')), "0000"}}));
    ASSERT_TRUE(insert(key(1, 1, {5, 10, 5, 20})));
    ASSERT_TRUE(insert(key(2, 2, {3, 0, 0, 0})));
    EXPECT_EQ(rows("SELECT KEYTYPE, COD1, COD2, COD3, COD4 FROM RKEYTAB ORDER BY KEYNUM"),
              (Rows{{"1", "5", "10", "5", "20"}, {"2", "3", "0", "0", "0"}}));
    EXPECT_EQ(rows("SELECT KEYTXT, KEYTXTS FROM RKEYDEF ORDER BY KEYNUM"), (Rows{{"1541", "6050"}, {"2051", "0000"}}));
    // The codes are 103, 104 and 105, so CODDEP below starts 0103 0104 0105 and goes on with
    // zeros.
    for (int k = 3; k <= 5; ++k)
        ASSERT_TRUE(insert(key(k, 4, {100 + k, 0, 0, 0})));
    ASSERT_TRUE(insert(key(2, 2, {3, 0, 0, 0})));  // saved again: still one row of it
    EXPECT_EQ(rows("SELECT NUMFIX, NUMOPE, NUMTAR, NUMDEP, SUBSTR(CODDEP, 1, 16), COUNT(*) FROM RKEY"),
              (Rows{{"132", "2", "0", "3", "0103010401050000", "1"}}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM RKEYDEF"), (Rows{{"5"}}));
    // A key type KEYTYPE lacks counts as function value 0.
    ASSERT_TRUE(insert(key(6, 77, {9, 0, 0, 0})));
    // With a function value of 0 the text is the bare code, 0 + 9 = 9, without leading zeros.
    EXPECT_EQ(rows("SELECT KEYTXT FROM RKEYDEF WHERE KEYNUM = 6"), (Rows{{"9"}}));
    const auto loaded = keys::LoadOperatorKey("5", "1", "1");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->codes, (std::array<qint64, 4>{5, 10, 5, 20}));
    EXPECT_EQ(keys::LoadKeyType("1"), "2");
}

TEST_F(OperatorKeyboard, RefusalsComeBeforeAnyRowIsWritten)
{
    // Fills the sixteen places for department keys, so that key 17 below is one too many.
    for (int k = 1; k <= 16; ++k)
        ASSERT_TRUE(insert(key(k, 4, {k, 0, 0, 0})));
    const Rows before = rows("SELECT * FROM RKEY");
    EXPECT_FALSE(keys::OperatorKeyRefusal(key(17, 4, {17, 0, 0, 0})).isEmpty());
    EXPECT_TRUE(keys::OperatorKeyRefusal(key(16, 4, {99, 0, 0, 0})).isEmpty());  // replacing one of the sixteen
    EXPECT_FALSE(keys::OperatorKeyRefusal(key(30, 4, {7000, 0, 0, 0})).isEmpty());  // 3072 + 7000 > 9999
    EXPECT_FALSE(keys::OperatorKeyRefusal(key(30, 1, {5, 0, 0, 0})).isEmpty());  // a PLU key without its article
    EXPECT_FALSE(keys::OperatorKeyRefusal(key(30, 2, {0, 0, 0, 0})).isEmpty());
    // The second pair may stay at zero: a PLU key needs no shifted article.
    EXPECT_TRUE(keys::OperatorKeyRefusal(key(30, 1, {5, 40000, 0, 0})).isEmpty());  // six-digit articles fit
    // The code of the key is 3, which the list allows, but its keyboard belongs to department 5,
    // which is missing from the list, so the key is refused.
    settings::RepartiUtente = QStringList{QStringLiteral("3")};
    EXPECT_FALSE(keys::OperatorKeyRefusal(key(30, 2, {3, 0, 0, 0})).isEmpty());
    // The list is global. Left set, it would reach later tests, and the save below could fail for
    // the department instead of the blank model.
    settings::RepartiUtente.clear();
    EXPECT_FALSE(keys::SaveOperatorKeyboard("5", "1", " ", {}));  // no model: the old row stays
    EXPECT_EQ(rows("SELECT * FROM RKEY"), before);
}

TEST_F(OperatorKeyboard, LayoutKeysCarryTheirKindCode)
{
    using keys::FixedKeyKind;
    // Which of the seven codes count depends on the kind: a PLU key uses the first two, a tare key
    // the sixth. Both kinds store their first code in CODREP1, and empty codes are stored as 0.
    keys::LayoutKey plu{"3", "1", "7", FixedKeyKind::Plu, {"4", "77", "", "", "", "", ""}};
    ASSERT_TRUE(keys::SaveLayoutKey(plu));
    keys::LayoutKey tare{"3", "1", "8", FixedKeyKind::Tare, {"", "", "", "", "", "2", ""}};
    ASSERT_TRUE(keys::SaveLayoutKey(tare));
    EXPECT_EQ(rows("SELECT COD, TIPOFUNZIONE, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2 ORDER BY COD"),
              (Rows{{"7", "600H", "4", "77", "0", "0"}, {"8", "A00H", "2", "0", "0", "0"}}));
    const auto loaded = keys::LoadLayoutKey("3", "1", "8");
    ASSERT_TRUE(loaded && loaded->kind == FixedKeyKind::Tare);
    EXPECT_EQ(loaded->codes[5], "2");
    // An empty code the kind needs is refused and the stored row stays.
    tare.codes[5].clear();
    EXPECT_FALSE(keys::SaveLayoutKey(tare));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM FISSI2 WHERE COD = 8"), (Rows{{"1"}}));
    // The same key was saved above, so the department list is what refuses it now.
    settings::RepartiUtente = QStringList{QStringLiteral("5")};
    EXPECT_FALSE(keys::SaveLayoutKey(plu));
    settings::RepartiUtente.clear();
}

TEST_F(OperatorKeyboard, AModelSaveUpdatesItsRow)
{
    ASSERT_TRUE(keys::SaveKeyboardModel("3", "1", 1));
    ASSERT_TRUE(keys::SaveKeyboardModel("3", "1", 3));
    // The second save changes the row of the first, so one row is left, and its text begins with
    // the model number that loading reads back.
    EXPECT_EQ(rows("SELECT REPARTO, BILANCIA, TASTIERA FROM FISSI1"), (Rows{{"3", "1", "3 - T100"}}));
    EXPECT_EQ(keys::LoadKeyboardModel("3", "1"), 3);
    exec(QStringLiteral("UPDATE FISSI1 SET TASTIERA = 'X'"));
    // The text "X" reads as model 0, while "7 - T?" and a scale without a row give a false result.
    EXPECT_EQ(keys::LoadKeyboardModel("3", "1"), 0);
    exec(QStringLiteral("UPDATE FISSI1 SET TASTIERA = '7 - T?'"));
    EXPECT_FALSE(keys::LoadKeyboardModel("3", "1"));
    EXPECT_FALSE(keys::LoadKeyboardModel("3", "2"));
}

}  // namespace
}  // namespace talvero::test
