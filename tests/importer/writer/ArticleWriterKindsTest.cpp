// The rules the one article writer applies for every kind that writes articles, one row per kind:
// the same file again writes nothing, a deleted article comes back with all its rows, a new
// article takes the template, a description over its column is cut; and the price reaches the
// scales in lire mode too.
#include "commands/Commands.h"
#include "commands/TraceCommands.h"
#include "common/FlagFilter.h"
#include "importer/foreign/Bz00VarpImport.h"
#include "importer/foreign/ForeignImportFixture.h"
#include "importer/foreign/ManBilFiles.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/VarBizFixture.h"
#include "importer/foreign/VarBizPdvImport.h"
#include "importer/writer/ArticleWriter.h"
#include "state/ProgramState.h"
#include "support/DepartmentNetwork.h"
#include "transfer/TransferBatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A file of one record for article 1/5, traced, with a short description, or one whose
// description is over its column (merged with kFullStored where the kind keeps stored lines).
struct Kind {
    const char* name;
    int16_t kind;
    void (*install)();
    QStringList ini;
    QByteArray (*file)(bool longText);
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

// A stored description that fills its column: a longer first line makes the merge too long.
const QByteArray kFullStored = "O|O|" + QByteArray(96, 'X');

QByteArray ManBil(bool longText)
{
    const QStringList lines = longText
        ? QStringList{QString(40, QLatin1Char('A')), QString(40, QLatin1Char('B')), QString(40, QLatin1Char('C'))}
        : QStringList{QStringLiteral("A"), QStringLiteral("B")};
    return ManBilRecord({{"Reparto", "1"},
                         {"CodAlfa", "005"},
                         {"Iva", "10"},
                         {"TipoVendita", "A"},
                         {"Gruppo", "3"},
                         {"Prezzo", "  1250"},
                         {"Tracc", "1"},
                         {"Testo", ManBilText(lines)}});
}

QByteArray Bz00(bool longText)
{
    QByteArray r(99, ' ');
    r.replace(0, 6, "001005");
    r.replace(10, 6, "001250");
    r.replace(84, 2, "01");  // traced
    const QByteArray line = longText ? QByteArray(21, 'A') : QByteArray("A");
    r.replace(31, line.size(), line);
    return r + "\r\n";
}

QByteArray Pdv(bool longText)
{
    QByteArrayList f(17);
    f[0] = "1", f[1] = "5", f[4] = "1250", f[7] = "1", f[16] = "0";
    f[3] = longText ? QByteArray(120, 'A') : QByteArray("A");
    return VarBizFile({f.join('|')});
}

const Kind kKinds[] = {
    {"MANBIL",
     importer::kinds::ManBil,
     InstallManBilReader,
     {QStringLiteral("[MANBIL]"), QStringLiteral("RigheToDes01=3"), QStringLiteral("DefaultPluNo=999")},
     ManBil},
    {"BZ00VARP",
     importer::kinds::Bz00Varp,
     InstallBz00VarpReader,
     {QStringLiteral("[BZ00VA]"), QStringLiteral("DefaultSN=0"), QStringLiteral("DefaultPluNo=999")},
     Bz00},
    {"VARBIZPDV",
     importer::kinds::VarBizPdv,
     InstallVarBizPdvReader,
     {QStringLiteral("[BZ00VA]"), QStringLiteral("DefaultPluNo=999"), QStringLiteral("[VARBIZ]")},
     Pdv},
};

class ArticleWriterKindsTest : public ForeignImportTest, public ::testing::WithParamInterface<Kind> {
protected:
    ArticleWriterKindsTest() : ForeignImportTest(GetParam().kind) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        GetParam().install();
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE", "TARA", "IVA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), GetParam().ini);
    }
    void TearDown() override
    {
        mainwin::ResetModoLire();
        common::SetFlagFilter(0);
        settings::setup() = settings::Setup{};
        ForeignImportTest::TearDown();
    }
    void importFile(bool longText = false) { ASSERT_EQ(import({GetParam().file(longText)}), ImportResult::Done); }
    void setFlags(int flag)
    {
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE", "TARA"})
            db().execute(QStringLiteral("UPDATE %1 SET FLAG = %2").arg(QString::fromLatin1(table)).arg(flag));
    }
    // The changed articles' rows sent as "/SENDVAR" sends them.
    static bool send()
    {
        settings::setup().LivelloTracciabilita = 1;
        common::SetFlagFilter(1);
        transfer::TransferBatch batch;
        commands::Command207(batch);
        commands::Command208(batch);
        commands::Command209(batch);
        commands::Command288(batch);
        return batch.run(0);
    }
    QStringList article(const char* columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM PLU WHERE CODREP = 1 AND CODPLU = 5").arg(QLatin1String(columns)));
    }
};

TEST_P(ArticleWriterKindsTest, TheSameFileAgainWritesNothing)
{
    importFile();
    ASSERT_THAT(article("FLAG"), ElementsAre("1"));
    setFlags(0);
    importFile();
    for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE"})
        EXPECT_TRUE(rows(QStringLiteral("SELECT FLAG FROM %1 WHERE FLAG <> 0").arg(QLatin1String(table))).isEmpty())
            << table;
}

// The article's four rows, deleted here (a deletion record, another kind, a user), come back with
// the article, and the next send leaves them all on the scales.
TEST_P(ArticleWriterKindsTest, ADeletedArticleComesBackWithAllItsRows)
{
    importFile();
    const QString key = QStringLiteral(" WHERE CODREP = 1 AND CODPLU = 5");
    if (rows(QStringLiteral("SELECT FLAG FROM ETIPLU") + key).isEmpty())
        db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, FLAG) VALUES (1, 5, 2, 1)"));
    ASSERT_THAT(rows(QStringLiteral("SELECT FLAG FROM SHCODE") + key), ElementsAre("1"));
    db().execute(QStringLiteral("DELETE FROM INGREDIENTI"));
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 5, 'SALE', 1)"));
    DepartmentNetwork network{shop};
    ASSERT_TRUE(send());
    MarkArticleDeleted(1, 5);
    importFile();
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        EXPECT_THAT(rows(QStringLiteral("SELECT FLAG FROM %1").arg(QLatin1String(table)) + key), ElementsAre("1"))
            << table;

    ASSERT_TRUE(send());
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        EXPECT_THAT(rows(QStringLiteral("SELECT FLAG FROM %1").arg(QLatin1String(table)) + key), ElementsAre("0"))
            << table;
    for (const int command : {207, 208, 209, 288})
        EXPECT_FALSE(network.held(command).filter(QStringLiteral("0001 ")).isEmpty()) << command;
    EXPECT_THAT(rows(QStringLiteral("SELECT LISTA FROM INGREDIENTI") + key), ElementsAre("SALE"));
}

TEST_P(ArticleWriterKindsTest, ANewArticleTakesTheTemplate)
{
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODIVA2, PERIVA2, PREZZO2E, FLAG) "
                                "VALUES (1, 999, 'T', '3', 22, 7.5, 0)"));
    importFile();
    EXPECT_THAT(article("CODIVA2, PERIVA2, PREZZO2E, PREZZO1E, FLAG"), ElementsAre("3|22|7.5|12.5|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT DESPLU, FLAG FROM PLU WHERE CODPLU = 999")), ElementsAre("T|0"));
}

TEST_P(ArticleWriterKindsTest, ADescriptionOver100IsCut)
{
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 5, '%1', 0)")
                     .arg(QString::fromLatin1(kFullStored)));
    importFile(true);
    EXPECT_THAT(article("LENGTH(DESPLU), SUBSTR(DESPLU, 1, 1), FLAG"), ElementsAre("100|A|1"));
}

// The price goes to the euro column and, as the article window's save converts it, to the lire
// one (12.5 x 1936.27 down to a multiple of 10), which the scales read in lire mode.
TEST_P(ArticleWriterKindsTest, InLireModeTheScalesGetTheFilesPrice)
{
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, PREVEN1, FLAG) "
                                "VALUES (1, 5, 'A', 1, 777, 0)"));
    mainwin::ModoLire = 1;
    importFile();
    EXPECT_THAT(article("PREZZO1E, PREVEN1, FLAG"), ElementsAre("12.5|24200|1"));
    DepartmentNetwork network{shop};
    ASSERT_TRUE(send());
    scalesim::ScaleMemory memory(network.ethernet.path());
    QStringList prices;
    for (const scalesim::StoredRecord& r : memory.records(207, QStringLiteral("0000"), QStringLiteral("00")))
        prices << r.department + QLatin1Char(' ') + r.body.mid(136 - 17, 8);
    EXPECT_THAT(prices, ElementsAre("0001 00024200"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArticleWriterKindsTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
