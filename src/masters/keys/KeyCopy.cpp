/*
 * Copies a department's keys between two scales with set-based SQL statements, run inside one
 * transaction opened by CopiaBilancia. Fixed keys are deleted and inserted anew, while picture
 * keys without a counterpart stay as rows with FLAG 2, which WriteImagesXml picks up as deletions.
 */
#include "masters/keys/KeyCopy.h"

#include "common/lookups/DescriptionLookups.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/ui/Ui.h"

namespace talvero::keys {

namespace {

void CopyFixedKeys(const QString& dep, const QString& source, const QString& target)
{
    // Old rows go first so that the copies do not meet them. A source without rows leaves the
    // target empty.
    db::Execute(db::Sql("DELETE FROM FISSI2 WHERE CODREPARTO = %1 AND CODBILANCIA = %2").number(dep).number(target));
    db::Execute(db::Sql("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2) "
                        "SELECT CODREPARTO, %1, COD, CODREP1, CODPLU1, CODREP2, CODPLU2 FROM FISSI2 "
                        "WHERE CODREPARTO = %2 AND CODBILANCIA = %3")
                    .number(target)
                    .number(dep)
                    .number(source));
}

// The live source key of the same category and number as the PKEY row T.
QString sourceKeyQuery()
{
    return QStringLiteral("SELECT 1 FROM PKEY AS S WHERE S.CODREP = %1 AND S.BILANCIA = %2 AND ") + db::FlagLive("S")
        + QStringLiteral(" AND COALESCE(S.CATEG, -1) = COALESCE(T.CATEG, -1) AND S.KEYNUM = T.KEYNUM");
}

void CopyPictureKeys(const QString& dep, const QString& source, const QString& target)
{
    // With source keys 1 and 2 and target keys 2 and 3, the delete removes 2, the insert adds 1
    // and 2, and the update marks 3. Rows just inserted have a source key, so the update passes
    // them over.
    const db::Sql sourceKey = db::Sql(sourceKeyQuery()).number(dep).number(source);
    db::Execute(db::Sql("DELETE FROM PKEY AS T WHERE T.CODREP = %1 AND T.BILANCIA = %2 AND EXISTS (%3)")
                    .number(dep)
                    .number(target)
                    .part(sourceKey));
    db::Execute(db::Sql("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, "
                        "PLUTEXT, SHORTTEXT, SHELF_NO, PFLAG) SELECT CODREP, %1, KEYNUM, KEYREP, KEYPLU, 1, CATEG, "
                        "IMGNAME, DISABLED, PLUTEXT, SHORTTEXT, SHELF_NO, PFLAG FROM PKEY "
                        "WHERE CODREP = %2 AND BILANCIA = %3 AND " + db::FlagLive())
                    .number(target)
                    .number(dep)
                    .number(source));
    db::Execute(db::Sql("UPDATE PKEY AS T SET FLAG = 2 WHERE T.CODREP = %1 AND T.BILANCIA = %2 AND NOT EXISTS (%3)")
                    .number(dep)
                    .number(target)
                    .part(sourceKey));
}

}  // namespace

bool CopiaBilancia(KeyLayout layout, const QString& department, const QString& source, const QString& target)
{
    const QString src = source.trimmed(), tgt = target.trimmed();
    if (src.isEmpty() || tgt.isEmpty() || lookups::GetDesRep(department, 0).isEmpty())
        return false;
    ui::HourglassScope hourglass;
    try {
        // Compared as numbers, so different spellings of one scale cannot make it delete its own
        // rows before copying them.
        if (db::NumberText(src).toDouble() == db::NumberText(tgt).toDouble())
            return false;
        db::Transaction transaction;
        if (layout == KeyLayout::Fixed)
            CopyFixedKeys(department, src, tgt);
        else
            CopyPictureKeys(department, src, tgt);
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace talvero::keys
