/*
 * Prepares what the table builder tests run on. One part hands out the SQL that extends the base
 * database, and the other returns the shared settings object to a fresh state before a test
 * starts.
 */
#include "commands/TableBuilderTables.h"

#include "state/Setup.h"

namespace talvero::commands::test {

// The ALTER statements need their five tables to exist already, while the CREATE statements fail
// on a table that does. The list therefore suits one run against a base database.
QStringList TableBuilderTables()
{
    return {
        QStringLiteral("ALTER TABLE GMERCE ADD COLUMN FLAG INTEGER"),
        QStringLiteral("ALTER TABLE TARA ADD COLUMN FLAG INTEGER"),
        QStringLiteral("ALTER TABLE CODICIEAN ADD COLUMN FLAG INTEGER"),
        QStringLiteral("ALTER TABLE TDESC ADD COLUMN FLAG INTEGER"),
        QStringLiteral("ALTER TABLE DATETXT ADD COLUMN FLAG LONG"),
        QStringLiteral("CREATE TABLE ETIW6 (ETINUM INTEGER,ETIDATA MEMO)"),
        QStringLiteral("CREATE TABLE ETIW6PAR (ETINUM INTEGER,ETIDATA MEMO)"),
        QStringLiteral("CREATE TABLE ETITOVA (ETINUM INTEGER,ETIDATA MEMO)"),
        QStringLiteral("CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,NUMFIX LONG,NUMOPE LONG,NUMTAR LONG,"
                       "NUMDEP LONG,CODDEP TEXT(16),FKEY TEXT(4))"),
        QStringLiteral("CREATE TABLE RKEYDEF (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYTXT TEXT(4))"),
        QStringLiteral("CREATE TABLE PKEY (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYREP LONG,KEYPLU LONG,FLAG INTEGER,"
                       "CATEG INTEGER,IMGNAME TEXT(255),DISABLED LONG,PLUTEXT LONG,SHORTTEXT TEXT(30),SHELF_NO LONG,"
                       "PFLAG LONG)")};
}

void TableBuilderTest::SetUp()
{
    // The assignment goes through the reference that setup() returns, so the shared object itself
    // is overwritten.
    BuilderTest::SetUp();
    settings::setup() = settings::Setup{};
}

}  // namespace talvero::commands::test
