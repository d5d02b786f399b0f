// The TASTIPLU record: the key number, then the article number.
#include "importer/foreign/Bz00VarpRecord.h"
#include "importer/foreign/TastiPluRecord.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

TEST(TastiPluRecord, TheKeyComesBeforeTheArticle)
{
    EXPECT_EQ(TastiPlu().problems(), QString());
    EXPECT_EQ(TastiPlu().length(), 11);
    const struct {
        const char* line;
        const char* key;
        const char* article;
    } cases[] = {
        {"012000123\r\n", "012", "000123"},
        {"  7 12345\r\n", "  7", " 12345"},
        {"012", "012", ""},  // cut short
    };
    for (const auto& c : cases) {
        const QHash<QString, QString> f = TastiPlu().cut(QString::fromLatin1(c.line));
        EXPECT_EQ(f.value(bz00::Tasto), QString::fromLatin1(c.key)) << c.line;
        EXPECT_EQ(f.value(bz00::Articolo), QString::fromLatin1(c.article)) << c.line;
    }
}

}  // namespace
}  // namespace talvero::test
