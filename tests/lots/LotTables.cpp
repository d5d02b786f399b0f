/*
 * Creates the empty lot tables in a test's database and sets up and clears the state around each
 * test. SetUp runs the base fixture first, since the tables need its open database, and then sets
 * both short code limits to 99. TearDown empties the process-wide user and lot state before the
 * base closes down, so nothing reaches the next test. Tests read results back as text through
 * value.
 */
#include "lots/LotTables.h"

#include "common/FlagFilter.h"
#include "platform/basic/Conversions.h"
#include "state/CurrentUser.h"
#include "state/LotState.h"

#include <QStringList>

namespace talvero::lots::test {

void CreateLotTables(db::Connection& db, bool drop)
{
    QStringList rtrc = {"RIGA LONG",           "FLAG INTEGER",      "KEYCOL INTEGER",       "NORM TEXT(60)",
                        "MACI TEXT(60)",       "DESSHS TEXT(100)",  "PERSFRIDO SINGLE",     "PQCCOL INTEGER",
                        "INSMAN LONG",         "REFCOL LONG",       "DATA_CARICO DATETIME", "IDKEY TEXT(100)",
                        "STATUS INTEGER",      "SERIALNUMBER LONG", "LIMIT1 LONG",          "CHECKSUM TEXT(8)",
                        "CODREP INTEGER",      "CODGM INTEGER",     "FLGUPD INTEGER",       "DATA_VALID DATETIME",
                        "DATA_REPAC DATETIME", "CLOSE_LOT INTEGER"};
    // Adds three columns for each of the 30 lot columns, such as RIGA1, CODICE1 and BCODICE1,
    // after the 22 fixed ones.
    for (int n = 1; n <= 30; ++n)
        rtrc << QStringLiteral("RIGA%1 TEXT(100)").arg(n) << QStringLiteral("CODICE%1 TEXT(5)").arg(n)
             << QStringLiteral("BCODICE%1 TEXT(5)").arg(n);
    QStringList shcoderep = {"CODREP LONG", "CODSHS LONG", "DESSHS TEXT(20)"};
    for (int n = 1; n <= 10; ++n)
        shcoderep << QStringLiteral("COL%1 LONG").arg(n);
    shcoderep << "LIMIT1 LONG"
              << "LIMIT2 LONG"
              << "FLAG LONG";
    const QList<QPair<QString, QString>> tables = {
        {"RTRC", rtrc.join(u',')},
        {"RTRC_REG",
         "SERIALNUMBER LONG,CODREP INTEGER,CODGM INTEGER,RIGA INTEGER,IDKEY TEXT(100),PQCCOL INTEGER,"
         "TIPOPESO INTEGER,DESCR TEXT(30),DATAOP DATETIME,PESOET LONG,PESORL LONG,PESOKB LONG,LORDO LONG,"
         "PERSFRIDO SINGLE,PESOCL LONG,ALIBI TEXT(20)"},
        {"TRCREAD", "DATANR LONG,RDTEXT TEXT(250)"},
        {"SHORTCODE", "SERIALNUMBER LONG,TIPOTRAN INTEGER,TOTALEPESO LONG,FLGELAB INTEGER"},
        {"SHCODE", "CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG"},
        {"SHCODEREP", shcoderep.join(u',')},
        {"PLUTRC", "CODREP INTEGER,CODPLU INTEGER,TRCDIR TEXT(20),FLAG INTEGER"},
        {"TXTDIR", "CODREP INTEGER,RIGA INTEGER,COLONNA INTEGER,TESTO TEXT(20),FLAG INTEGER"}};
    for (const auto& [name, columns] : tables) {
        // Without drop, the CREATE below still runs for each name, so none of these tables may
        // exist yet.
        if (drop && db.tableExists(name))
            db.execute(QStringLiteral("DROP TABLE ") + name);
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
    }
}

void LotTest::SetUp()
{
    BuilderTest::SetUp();
    CreateLotTables(db());
    settings::setup().MaxShortcode = 99;
    settings::setup().MaxShortcodeTova = 99;
}

void LotTest::TearDown()
{
    settings::RepartiUtente.clear();
    ResetLotState();
    BuilderTest::TearDown();
}

QString LotTest::value(const QString& sql)
{
    // Null becomes empty text, so a caller can't tell a Null from a stored empty string.
    const basic::Variant v = shop.scalar(sql);
    return v.isNull() ? QString() : basic::CStr(v);
}

}  // namespace talvero::lots::test
