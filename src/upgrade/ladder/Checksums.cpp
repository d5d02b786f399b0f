/*
 * Computes a 16-bit checksum for the RTRC rows with RIGA above 0 and STATUS below 6, walking them
 * in RIGA order and passing each result to a store that is flushed at the end.
 */
#include "upgrade/ladder/Checksums.h"

#include "common/ErrorBox.h"
#include "db/ErrorMap.h"
#include "lots/LotRow.h"
#include "upgrade/ladder/LadderSql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

void InitRTRC_Checksum()
{
    try {
        const WalkIndex bySerial(QStringLiteral("RTRC"), QStringLiteral("SERIALNUMBER"));  // StoreChecksum's key
        lots::ChecksumStore checksums;
        WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 AND STATUS < 6 ORDER BY RIGA, rowid"),
                    QStringLiteral("RTRC"),
                    QStringList{QStringLiteral("NORM"), QStringLiteral("MACI"), QStringLiteral("SERIALNUMBER")}
                        + lots::LotRow::textColumns(),
                    [&](const Recordset& row, qint64) { checksums.store(row, lots::RowChecksum16(row)); });
        // Inside the try, so that an error raised here is sorted like one from the walk.
        checksums.flush();
    } catch (const basic::BasicError& e) {
        // Swallowed here, such an error would let the ladder go on as if the sums were stored.
        if (db::IsLockOrDiskError(e))
            throw;  // the upgrade stops there (UpgradeRun)
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("InitRTRC_Checksum"), e);
    }
}

}  // namespace talvero::db::upgrade
