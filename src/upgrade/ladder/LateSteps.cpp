// Ladder steps 31006 and 40004 to 42000.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderSql.h"
#include "upgrade/ladder/TraceCorrections.h"

namespace talvero::db::upgrade {

using namespace ladder;

void UpgradeTo31006(UpgradeRun& run)
{
    run.connection(QStringLiteral("DELETE FROM TABELLEDB WHERE NOMETABELLA = 'Magazzini';"));
    run.storeVersion(31006);
}

void UpgradeTo40004(UpgradeRun& run)
{
    run.connection(QStringLiteral("INSERT INTO EMISSIONE (TIPTES,DESTES) VALUES ('3', 'STAMPA SENZA CONFERMA')"));
    // The table is dropped and built anew, so rows it held are not carried over. The drop has to
    // come first because CREATE TABLE fails on a name that exists.
    run.connection(QStringLiteral("DROP TABLE RP_HALVO"));
    QString create = QStringLiteral("CREATE TABLE RP_HALVO (") + QStringLiteral("  COMPUTERNAME TEXT(100)")
        + QStringLiteral(", DATE1 DATETIME") + QStringLiteral(", CODE1 INTEGER");
    // Each piece brings its own leading comma, so joining with an empty string gives ", TEXT1
    // MEMO, TEXT2  MEMO" up to TEXT9. With VAL1 to VAL5 and the three fixed columns the table has
    // 17.
    create += Numbered(QStringLiteral(", TEXT%1  MEMO"), 1, 9).join(QString());
    create += Numbered(QStringLiteral(", VAL%1 LONG"), 1, 5).join(QString());
    run.connection(create + QStringLiteral(");"));
    // Deleting first replaces whatever description code V had, and the insert cannot add a second
    // V beside an old row.
    run.connection(QStringLiteral("DELETE FROM CATEGORIE WHERE CODICE = 'V'"));
    run.connection(QStringLiteral("INSERT INTO CATEGORIE (CODICE,DESCRIZIONE) VALUES ('V', 'VITELLO')"));
    run.connection(QStringLiteral("ALTER TABLE VELLAN ALTER COLUMN RAZZA TEXT(50)"));
    CorrezioneTabellaVellan();
    // The number is stored after the step's work, so an exception that leaves the function earlier
    // does not record 40004.
    run.storeVersion(40004);
}

void UpgradeTo41000(UpgradeRun& run)
{
    InsVellan1(QStringLiteral("MTC"), QStringLiteral("INCROCIO CHIANINA"),
               QStringLiteral("METICCIO/INCROCIO DI CHIANINA"));
    run.storeVersion(41000);
}

void UpgradeTo42000(UpgradeRun& run)
{
    // Existing GIUSTIFICO rows go with the old table; the new one starts empty, with ten columns
    // and no key or index declared here.
    run.connection(QStringLiteral("DROP TABLE GIUSTIFICO"));
    run.connection(QStringLiteral("CREATE TABLE GIUSTIFICO (") + QStringLiteral("  SERIALNUMBER LONG")
                   + QStringLiteral(", DATAOP DATETIME") + QStringLiteral(", CODREP INTEGER")
                   + QStringLiteral(", CODGM INTEGER") + QStringLiteral(", RIGA INTEGER")
                   + QStringLiteral(", IDKEY TEXT(100)") + QStringLiteral(", PQC INTEGER")
                   + QStringLiteral(", MOV INTEGER") + QStringLiteral(", CAUSALE TEXT(100)")
                   + QStringLiteral(", NOTEOP MEMO") + QStringLiteral(");"));
    run.storeVersion(42000);
}

}  // namespace talvero::db::upgrade
