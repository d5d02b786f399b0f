// The shelf pages of the touch keys: presets per range, empty presets and the front page's index.
#include "commands/PictureKeys.h"
#include "platform/basic/BasicError.h"

#include "support/CaseName.h"
#include "support/QtPrint.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::commands;

namespace {

// Keys on the given shelves, category 1, in shelf order.
QList<TouchKey> keysOn(const QList<int>& shelves)
{
    QList<TouchKey> keys;
    for (int shelf : shelves)
        keys.append({1, shelf, 0, 1, 100 + shelf, QStringLiteral("K"), QStringLiteral("k.jpg")});
    return keys;
}

QList<int> shelves(int from, int to)
{
    QList<int> out;
    for (int s = from; s <= to; ++s)
        out << s;
    return out;
}

// Each item in short: a key item by its name, a switched-off item as "<name> off", an index with
// keys as "<name> <label>".
QStringList items(const QString& text)
{
    static const QRegularExpression item(QStringLiteral("<item_name>([^<]*)</item_name>(.*?)</properties>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression label(QStringLiteral("<name>label</name><value>([^<]*)</value>"));
    QStringList out;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        const QString props = m.captured(2);
        if (props.contains(QStringLiteral("<name>event</name>")))
            out << name;
        else if (const auto l = label.match(props); l.hasMatch())
            out << name + QLatin1Char(' ') + l.captured(1);
        else
            out << name + QStringLiteral(" off");
    }
    return out;
}

QStringList presets(int from, int to, const char* suffix = "", int category = 1)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("Category%1.Preset%2%3").arg(category).arg(n).arg(QLatin1String(suffix));
    return out;
}

ShelfRanges ranges(std::initializer_list<std::array<int, 3>> minMaxPer)
{
    ShelfRanges r;
    int k = 0;
    for (const auto& [min, max, per] : minMaxPer) {
        r.min[k] = min;
        r.max[k] = max;
        r.perPage[k] = per;
        ++k;
    }
    return r;
}

struct PageCase {
    const char* name;
    ShelfRanges ranges;
    QList<int> shelves;
    QStringList expected;
};

class PresetPagesTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PresetPagesTest, ItemsInOrder)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(items(PresetPageItems(keysOn(c.shelves), c.ranges)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PresetPagesTest,
    ::testing::Values(
        // No range: every key in shelf order, no page, no index.
        PageCase{"NoRanges", {}, {4, 8, 9}, presets(1, 3)},
        PageCase{"FullAndPartPages", ranges({{1, 30, 10}}), shelves(1, 25),
                 presets(1, 25) + presets(26, 30, " off")
                     + QStringList{"frontpage.Index1 1-10", "frontpage.Index2 11-20", "frontpage.Index3 21-25"}},
        PageCase{"PageWithoutKeys", ranges({{1, 30, 10}}), shelves(1, 12),
                 presets(1, 12) + presets(13, 30, " off")
                     + QStringList{"frontpage.Index1 1-10", "frontpage.Index2 11-12", "frontpage.Index3 off"}},
        PageCase{"EmptySecondRange", ranges({{1, 30, 10}, {31, 60, 10}}), shelves(1, 12),
                 presets(1, 12) + presets(13, 30, " off")
                     + QStringList{"frontpage.Index1 1-10", "frontpage.Index2 11-12", "frontpage.Index3 off"}
                     + presets(31, 60, " off")
                     + QStringList{"frontpage.Index4 off", "frontpage.Index5 off", "frontpage.Index6 off"}},
        // The key on shelf 35 closes range 1 and becomes preset 31 of range 2.
        PageCase{"KeyBeyondTheFirstRange",
                 ranges({{1, 30, 10}, {31, 60, 10}}),
                 {1, 2, 35},
                 presets(1, 2) + presets(3, 30, " off")
                     + QStringList{"frontpage.Index1 1-2", "frontpage.Index2 off", "frontpage.Index3 off"}
                     + QStringList{"Category1.Preset31"} + presets(32, 60, " off")
                     + QStringList{"frontpage.Index4 35-35", "frontpage.Index5 off", "frontpage.Index6 off"}},
        // Twelve shelves at five per page: three pages, every key with its index button.
        PageCase{"TwelveAtFivePerPage", ranges({{1, 12, 5}}), shelves(1, 12),
                 presets(1, 12)
                     + QStringList{"frontpage.Index1 1-5", "frontpage.Index2 6-10", "frontpage.Index3 11-12"}},
        // A key beyond the last range is not sent, nor are those after it.
        PageCase{"BeyondTheLastRange",
                 ranges({{1, 2, 2}, {3, 4, 2}, {5, 6, 2}, {7, 8, 2}, {9, 10, 2}}),
                 {1, 3, 5, 7, 9, 11, 12},
                 QStringList{"Category1.Preset1", "Category1.Preset2 off", "frontpage.Index1 1-1", "Category1.Preset3",
                             "Category1.Preset4 off", "frontpage.Index2 3-3", "Category1.Preset5",
                             "Category1.Preset6 off", "frontpage.Index3 5-5", "Category1.Preset7",
                             "Category1.Preset8 off", "frontpage.Index4 7-7", "Category1.Preset9",
                             "Category1.Preset10 off", "frontpage.Index5 9-9"}},
        // Range 1 off: range 2 starts its index at 1 instead of dividing by zero.
        PageCase{"FirstRangeOffStartsTheSecond",
                 ranges({{0, 0, 0}, {1, 12, 5}}),
                 {1, 2},
                 presets(1, 2) + presets(3, 12, " off")
                     + QStringList{"frontpage.Index1 1-2", "frontpage.Index2 off", "frontpage.Index3 off"}},
        // Range 2 off and range 3 empty: its index follows range 1's.
        PageCase{"EmptyRangeAfterOneThatIsOff",
                 ranges({{1, 10, 5}, {0, 0, 0}, {11, 20, 5}}),
                 {1},
                 presets(1, 1) + presets(2, 10, " off") + QStringList{"frontpage.Index1 1-1", "frontpage.Index2 off"}
                     + presets(11, 20, " off") + QStringList{"frontpage.Index3 off", "frontpage.Index4 off"}},
        // The key on shelf 25 skips range 2 (which goes out empty) and is laid in range 3.
        PageCase{"KeySkipsARangeWithoutKeys",
                 ranges({{1, 10, 10}, {11, 20, 10}, {21, 30, 10}}),
                 {1, 25},
                 presets(1, 1) + presets(2, 10, " off") + QStringList{"frontpage.Index1 1-1", "Category1.Preset21"}
                     + presets(22, 30, " off") + QStringList{"frontpage.Index3 25-25"} + presets(11, 20, " off")
                     + QStringList{"frontpage.Index2 off"}},
        // Range 2 off between two ranges with keys: range 3 keeps its presets and index items.
        PageCase{"RangeOffInTheMiddle",
                 ranges({{1, 10, 5}, {0, 0, 0}, {11, 20, 5}}),
                 {1, 12},
                 presets(1, 1) + presets(2, 10, " off") + QStringList{"frontpage.Index1 1-1", "frontpage.Index2 off"}
                     + presets(11, 11) + presets(12, 20, " off")
                     + QStringList{"frontpage.Index3 12-12", "frontpage.Index4 off"}},
        // Beyond the last range that is on (range 3 off): the key on shelf 25 is not sent.
        PageCase{"BeyondTheLastRangeThatIsOn",
                 ranges({{1, 10, 5}, {11, 20, 5}}),
                 {1, 12, 25},
                 presets(1, 1) + presets(2, 10, " off") + QStringList{"frontpage.Index1 1-1", "frontpage.Index2 off"}
                     + presets(11, 11) + presets(12, 20, " off")
                     + QStringList{"frontpage.Index3 12-12", "frontpage.Index4 off"}},
        // Two keys share shelf 5: range 1 holds eleven keys, and range 2 starts after the eleventh.
        // Preset 11 (shelf 10) shows on range 2's first page, which its label names.
        PageCase{"KeysSharingAShelfPushTheNextRangeOn",
                 ranges({{1, 10, 10}, {11, 20, 10}}),
                 {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11},
                 presets(1, 11) + QStringList{"frontpage.Index1 1-9", "Category1.Preset12"} + presets(13, 20, " off")
                     + QStringList{"frontpage.Index2 10-11"}},
        // The same at five per page: every page of range 2 one shelf back from its own shelves.
        PageCase{"KeysSharingAShelfShiftEveryPageOfTheNextRange",
                 ranges({{1, 10, 5}, {11, 20, 5}}),
                 QList<int>{1, 2, 3, 4, 5, 5} + shelves(6, 16),
                 presets(1, 11) + QStringList{"frontpage.Index1 1-5", "frontpage.Index2 5-9"} + presets(12, 17)
                     + presets(18, 20, " off") + QStringList{"frontpage.Index3 10-14", "frontpage.Index4 15-16"}},
        // The fourth key of range 1 takes preset 4: the empty range 2 does not switch it off, and
        // its page, which shows that key, is labelled with its shelf.
        PageCase{"KeysSharingAShelfBeforeAnEmptyRange",
                 ranges({{1, 3, 3}, {4, 6, 3}}),
                 {1, 2, 2, 3},
                 presets(1, 4) + QStringList{"frontpage.Index1 1-2"} + presets(5, 6, " off")
                     + QStringList{"frontpage.Index2 3-3"}},
        // Keys before the first range keep the whole run in no range at all.
        PageCase{"FirstKeyInNoRange", ranges({{5, 10, 2}}), {1, 6}, presets(1, 2)}),
    talvero::test::CaseName{});

TEST(PresetPages, KeyItemCarriesItsPropertiesAndHugeRangesOverflow)
{
    QList<TouchKey> keys{{3, basic::Variant::null(), 0, 7, 4711, QStringLiteral("A&B"), QStringLiteral("x.png")}};
    const QString text = PresetPageItems(keys, {});
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("<screen_layout_assignment mode=\"write\">\r\n"
                                       "<application_type>2</application_type><layout_type>default</layout_type>\r\n"
                                       "<item_name>Category3.Preset1</item_name><properties>\r\n"
                                       "<property><name>disable</name><value>0</value></property>\r\n"
                                       "<property><name>event</name><value>PLU_KEY</value></property>\r\n"
                                       "<property><name>department</name><value>7</value></property>\r\n"
                                       "<property><name>plu</name><value>4711</value></property>\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<property><name>shelf_id</name><value></value></property>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</properties>\r\n</screen_layout_assignment>\r\n")));
    EXPECT_THROW(PresetPageItems(keysOn({1}), ranges({{1, 32768, 40000}})), basic::BasicError);
}

}  // namespace
