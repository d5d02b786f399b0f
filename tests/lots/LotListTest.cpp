/*
 * Checks how the lot list looks and what it holds. LookOf turns a row's flag and state into a
 * colour, bold type and an image, and is tested without a database. LotListRows reads the lots of
 * one department and group from RTRC and returns headings, texts and the look of each row.
 */
#include "lots/LotList.h"

#include "lots/LotEngine.h"

#include <gtest/gtest.h>

namespace talvero::lots::test {
namespace {

struct LookCase {
    int flag, status;
    LotListLook::Colour colour;
    bool bold;
    int image;
};

TEST(LotListLook, ByFlagAndState)
{
    // State 4 changes the image to 2 for flags 0 and 1 but leaves the colour alone. For flag 2
    // both states tried give the same look, and flag 101 falls back to the default one.
    const LookCase cases[] = {{0, 3, LotListLook::Black, false, 0}, {0, 4, LotListLook::Black, false, 2},
                              {1, 0, LotListLook::Green, true, 1},  {1, 4, LotListLook::Green, true, 2},
                              {2, 9, LotListLook::Red, true, 3},    {2, 0, LotListLook::Red, true, 3},
                              {101, 0, LotListLook::Default, false, 0}};
    for (const LookCase& c : cases) {
        const LotListLook look = LookOf(c.flag, c.status);
        EXPECT_EQ(look.colour, c.colour) << c.flag << "/" << c.status;
        EXPECT_EQ(look.bold, c.bold) << c.flag << "/" << c.status;
        EXPECT_EQ(look.image, c.image) << c.flag << "/" << c.status;
    }
}

class LotListRowsTest : public LotEngineTest {};

// Lots without row 0 list under the fixed headings; a Null FLAG is a lot to send.
TEST_F(LotListRowsTest, LotsWithoutTheColumnRow)
{
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, DESSHS, RIGA1) VALUES "
         "(2, 1, 0, 5, 0, NULL, 'MANZO', 'L2'), (1, 1, 0, 4, 0, 0, 'VITELLO', NULL), (3, 1, 1, 6, 0, 0, 'ALTRO', 'G')");
    // The lots were inserted as 2, 1, 3 and come back by row number. Lot 3 belongs to group 1 and
    // is left out.
    const LotListing listing = LotListRows(QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_TRUE(listing.anyRow);
    // Riga, Descrizione and one heading for each of the 30 columns make 32.
    ASSERT_EQ(listing.headings.size(), 32);
    EXPECT_EQ(listing.headings.mid(0, 3), (QStringList{"Riga     ", "Descrizione", "C1"}));
    ASSERT_EQ(listing.rows.size(), 2);
    EXPECT_EQ(listing.rows[0].riga, QStringLiteral("1"));
    EXPECT_EQ(listing.rows[0].texts.value(0), QString());
    EXPECT_EQ(listing.rows[1].look.colour, LotListLook::Green);
    EXPECT_EQ(listing.rows[1].texts.value(0), QStringLiteral("L2"));
    // A place that is no number reads nothing.
    EXPECT_FALSE(LotListRows(QStringLiteral("1 OR 1=1"), QStringLiteral("0")).anyRow);
}

}  // namespace
}  // namespace talvero::lots::test
