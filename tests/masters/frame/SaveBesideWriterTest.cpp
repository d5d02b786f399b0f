// Saves that read before they write, while another station writes for a moment: each waits for
// the other writer as a single statement does, and is done.
#include "db/Sql.h"
#include "masters/articles/ArticleStore.h"
#include "masters/frame/RowSave.h"
#include "support/ArticleFixture.h"
#include "support/BriefWriteLock.h"
#include "support/RawRows.h"

#include <chrono>
#include <functional>

using namespace talvero;
using masters::articles::test::ArticleTest;
namespace f = masters::articles::field;

namespace {

// Runs four kinds of save while a lock holds the same database file, and checks that each reports
// success and leaves its rows. Three of them call this read inside their own work; the fourth
// stores an article through ModifyDataEuro. The read matters because a SQLite transaction that
// starts by reading can be refused at once when it turns to writing, without the busy wait a
// single statement gets.
void readPlu() { db::Select(QStringLiteral("SELECT * FROM PLU")).close(); }

TEST_F(ArticleTest, ASaveThatReadsFirstWaitsForAnotherWriter)
{
    // The cases share this article: the first moves it to group 2, the third sets its FLAG, the
    // last takes its price from 25.36 to 26.
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, CODIVA1, PREZZO1E, FLAG) "
                        "VALUES (3, 5, 'TALEGGIO', 1, '1', 25.36, 0)"));
    const struct {
        const char* name;
        std::function<bool()> save;
        const char* check;  // a count of 1 once the save is done
    } cases[] = {
        {"transaction",
         [] {
             db::Transaction t;
             readPlu();
             db::Execute(QStringLiteral("UPDATE PLU SET CODGM = 2 WHERE CODPLU = 5"));
             t.commit();
             return true;
         },
         "SELECT COUNT(*) FROM PLU WHERE CODGM = 2"},
        {"row replaced",
         [] {
             db::ReplaceRow({{QStringLiteral("DELETE FROM TARA WHERE CODREP = 3 AND CODTARA = 4"), {}},
                             {QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (3, 4, 20)"), {}}},
                            readPlu);
             return true;
         },
         "SELECT COUNT(*) FROM TARA WHERE CODREP = 3 AND CODTARA = 4"},
        {"master row with a write before it",
         [] {
             return masters::Written(masters::SaveRow({
                 .query = [] { return QStringLiteral("SELECT * FROM TARA WHERE CODREP = 3 AND CODTARA = 6"); },
                 .statement = [](bool) { return QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (3, 6, 5)"); },
                 .before =
                     [](bool) {
                         readPlu();
                         // The check's EXISTS looks for this FLAG, so a tare stored without the
                         // write before it would count 0.
                         db::Execute(QStringLiteral("UPDATE PLU SET FLAG = 1 WHERE CODPLU = 5"));
                     },
             }));
         },
         "SELECT COUNT(*) FROM TARA WHERE CODREP = 3 AND CODTARA = 6 AND EXISTS (SELECT 1 FROM PLU WHERE FLAG = 1)"},
        {"article in euro",
         [] {
             masters::articles::ArticleInput a;
             // Every field gets a 0 first; the ones that matter are set afterwards and must stay
             // below this loop.
             for (QString& t : a.msk)
                 t = QStringLiteral("0");
             a.msk[f::Department] = QStringLiteral("3");
             a.msk[f::Article] = QStringLiteral("5");
             a.msk[f::Group] = QStringLiteral("1");
             a.msk[f::Vat1] = QStringLiteral("1");
             a.msk[f::Price1] = QStringLiteral("26,00");
             a.description = QStringLiteral("TALEGGIO");
             return masters::articles::ModifyDataEuro(a, true, true) == masters::articles::StoreResult::Done;
         },
         "SELECT COUNT(*) FROM PLU WHERE PREZZO1E = 26 AND EXISTS (SELECT 1 FROM RPMODIFICHE WHERE NEWPRZ1 = 26)"},
    };
    for (const auto& c : cases) {
        bool done = false;
        {
            // The lock is in place before the save begins, and the inner block ends its life
            // before the counts are read.
            const talvero::test::BriefWriteLock other(shop.databaseFile(), std::chrono::milliseconds(300));
            done = c.save();
        }
        EXPECT_TRUE(done) << c.name;
        // Counted after each case, not at the end: the article case passes group 1 again, where
        // the first case's check needs 2.
        EXPECT_EQ(shop.scalar(QString::fromLatin1(c.check)).toLong(), 1) << c.name;
    }
}

}  // namespace
