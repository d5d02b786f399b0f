// Ladder steps from 21045 to 30000.
#include "db/Database.h"
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/Iso8859Seed.h"
#include "upgrade/ladder/LabelDedup.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

// Both tables take this one layout, because the copies run as SELECT * and so match columns by
// position, not by name.
constexpr QLatin1StringView kIngredientsLayout{" (CODREP LONG,CODPLU LONG,LISTA MEMO NULL,FLAG LONG);"};

bool ingredientsThere(UpgradeRun& run)
{
    // A lookup that fails leaves this true: the table then counts as present, and the caller
    // returns without replacing it.
    bool there = true;
    run.step([&] { there = DbConnection().tableExists(QStringLiteral("INGREDIENTI")); });
    return there;
}

// Rebuilds INGREDIENTI through ING2 so that LISTA may be Null. A table is dropped only once its
// rows are safe in the other: when the copy into ING2 fails, INGREDIENTI stays as it is; when
// an earlier run stopped after dropping INGREDIENTI, the rows come back from ING2. A database
// without INGREDIENTI gets it, empty, in the new layout.
void rebuildIngredients(UpgradeRun& run)
{
    // Stays false when ING2 was there already. After a run that stopped with INGREDIENTI dropped,
    // the CREATE of ING2 fails and INGREDIENTI is missing, so control passes both returns, skips
    // the drop and refills INGREDIENTI from ING2.
    bool copied = false;
    if (run.connection(QStringLiteral("CREATE TABLE ING2") + kIngredientsLayout)) {
        copied = run.connection(QStringLiteral("INSERT INTO ING2 SELECT * FROM INGREDIENTI;"));
        // A copy that failed because there is no INGREDIENTI to read does not return: the code
        // goes on and creates the table empty.
        if (!copied && ingredientsThere(run)) {
            run.connection(QStringLiteral("DROP TABLE ING2"));
            return;
        }
    } else if (ingredientsThere(run)) {
        return;  // ING2 is someone else's: leave both tables alone
    }
    if (copied)
        run.connection(QStringLiteral("DROP TABLE INGREDIENTI"));
    run.connection(QStringLiteral("CREATE TABLE INGREDIENTI") + kIngredientsLayout);
    if (run.connection(QStringLiteral("INSERT INTO INGREDIENTI SELECT * FROM ING2;")))
        run.connection(QStringLiteral("DROP TABLE ING2"));
}

}  // namespace

void UpgradeTo21045(UpgradeRun& run)
{
    rebuildIngredients(run);
    run.command(QStringLiteral("ALTER TABLE DATETXT ADD COLUMN FLAG LONG;"));
    // Rows that were there before the ALTER hold Null in the new column until this sets it.
    run.command(QStringLiteral("UPDATE DATETXT SET FLAG = 0"));
    run.storeVersion(21045);
}

void UpgradeTo21049(UpgradeRun& run)
{
    FillIso8859(run);
    run.storeVersion(21049);
}

void UpgradeTo21054(UpgradeRun& run)
{
    // The column has to come first: the clean-up sorts by IDINDEX to find the newest label, and
    // without it that query fails and no label is deleted.
    run.connection(QStringLiteral("ALTER TABLE ETIPLU ADD COLUMN IDINDEX AUTOINCREMENT"));
    DeleteEtiPluDuplicates(run);
    run.storeVersion(21054);
}

void UpgradeTo22003(UpgradeRun& run)
{
    // If REPFAS exists already, this fails and is passed over, and the ALTERs below still run
    // against the existing table.
    run.command(QStringLiteral("CREATE TABLE REPFAS (ORAST TEXT(5),ORAEN TEXT(5),REPARTO INTEGER,DATA TEXT(10),"
                               "PESO LONG,IMPORTO DOUBLE,UTILE DOUBLE,INCTOT LONG)"));
    run.command(QStringLiteral("ALTER TABLE REPFAS ADD COLUMN COSTO LONG,MARPER LONG;"));
    run.command(QStringLiteral("ALTER TABLE REPFAS ADD COLUMN PEZZI LONG;"));
    run.command(QStringLiteral("ALTER TABLE REPFAS ADD COLUMN IMPORTO_NETTO LONG;"));
    run.storeVersion(22003);
}

void UpgradeTo22007(UpgradeRun& run)
{
    run.command(QStringLiteral("ALTER TABLE REPFAS ADD COLUMN NUMCLI LONG,NUMART LONG;"));
    run.storeVersion(22007);
}

void UpgradeTo22011(UpgradeRun& run)
{
    // One statement per column, so that one failing, for instance because its column exists, does
    // not keep the others from being added.
    for (const char* column :
         {"IMGNAME TEXT(255)", "DISABLED LONG", "PLUTEXT LONG", "SHORTTEXT TEXT(30)", "SHELF_NO LONG", "PFLAG LONG"})
        run.command(QStringLiteral("ALTER TABLE PKEY ADD COLUMN %1;").arg(QLatin1String(column)));
    WalkRowsForUpdate(run, QStringLiteral("SELECT * FROM PKEY"), [](Recordset& key) {
        // Only a Null is replaced, by 0; a row that has a CATEG is not written.
        if (IsNullField(key, QStringLiteral("CATEG"))) {
            key.setField(QStringLiteral("CATEG"), int32_t{0});
            key.update();
        }
    });
    run.storeVersion(22011);
}

void UpgradeTo22016(UpgradeRun& run)
{
    run.connection(QStringLiteral("ALTER TABLE REPFAS ADD COLUMN CLIETI LONG"));
    run.storeVersion(22016);
}

void UpgradeTo22020(UpgradeRun& run)
{
    // Makes four separate statements: DESPLU on OPESISA, then on OPESISAT, then PLISTINO on both
    // in the same order.
    for (const char* column : {"DESPLU TEXT(100)", "PLISTINO LONG"})
        for (const char* table : {"OPESISA", "OPESISAT"})
            run.connection(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QLatin1String(table), QLatin1String(column)));
    run.storeVersion(22020);
}

void UpgradeTo30000(UpgradeRun& run)
{
    static const char* const kScaleTypes[][2] = {{"101", "Tova W6-1"}, {"102", "Tova W6-2"}, {"103", "Tova ARC"},
                                                 {"104", "Tova Dvo"},  {"105", "Jn"},        {"106", "Rx5"},
                                                 {"107", "Norva"},     {"108", "Lusmer"}};
    // Emptied first, so that the new rows do not join old ones with the same codes; rows not in
    // the list above are lost.
    run.connection(QStringLiteral("delete from tipobilancia"));
    for (const auto& type : kScaleTypes)
        run.connection(QStringLiteral("insert into tipobilancia (codice,descod) values ('%1','%2')")
                           .arg(QLatin1String(type[0]), QLatin1String(type[1])));
    run.storeVersion(30000);
}

}  // namespace talvero::db::upgrade
