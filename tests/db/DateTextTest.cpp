// The stored text of the date and time forms the program writes, made without reading a date.
#include "db/DateText.h"

#include <gtest/gtest.h>

namespace talvero::db {
namespace {

TEST(WrittenIsoText, GivesWhatTheGeneralReadingStoresOrLeavesTheTextToIt)
{
    struct Case {
        const char* text;
        const char* stored;  // nullptr: not a written form, the general reading decides
    };
    const Case cases[] = {
        {"2026-05-01", "2026-05-01 00:00:00"},
        {"2024-02-29", "2024-02-29 00:00:00"},
        {"0099-12-31", "0099-12-31 00:00:00"},
        {"10:20", "1899-12-30 10:20:00"},
        {"00:00", "1899-12-30 00:00:00"},
        {"23:59", "1899-12-30 23:59:00"},
        {"2023-02-29", nullptr},  // no such day
        {"0000-01-01", nullptr},  // no year 0
        {"2026-13-01", nullptr},
        {"24:00", nullptr},
        {"12:60", nullptr},
        {"2026/05/01", "2026-05-01 00:00:00"},  // the old engine's form
        {"2026/05-01", "2026-05-01 00:00:00"},  // read at either separator, as the general reading does
        {"2026/02/30", nullptr},
        {"2026.05.01", nullptr},
        {"\u0662\u0660\u0662\u0666-05-01", nullptr},  // digits of another script
        {"1:20", nullptr},
        {"2026-05-01 10:20", nullptr},
        {"2026-0a-01", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto written = writtenIsoText(text);
        if (!c.stored) {
            EXPECT_FALSE(written) << c.text;
            continue;
        }
        ASSERT_TRUE(written) << c.text;
        EXPECT_EQ(*written, QString::fromLatin1(c.stored)) << c.text;
        const auto read = parseDateLiteral(text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(isoDateText(*read), *written) << c.text;
    }
}

}  // namespace
}  // namespace talvero::db
