#include "upgrade/ladder/Checksums.h"

#include "common/ErrorBox.h"
#include "common/Crc.h"
#include "db/ErrorMap.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

QString checksum16(const Recordset& rows)
{
    const QString norm = rows.field(QStringLiteral("NORM")).toString();
    const QString maci = rows.field(QStringLiteral("MACI")).toString();
    int16_t reg = 0;
    for (int n = 1; n <= 30; ++n)
        if (ColumnCounts(norm, maci, n))
            reg = common::CalcCrc16(TrimmedText(rows, lots::RigaField(n)), reg);
    return HexDigits(static_cast<uint16_t>(reg), 4);
}

}  // namespace

void InitRTRC_Checksum()
{
    try {
        const WalkIndex bySerial(QStringLiteral("RTRC"), QStringLiteral("SERIALNUMBER"));  // StoreChecksum's key
        WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 AND STATUS < 6 ORDER BY RIGA, rowid"),
                    QStringLiteral("RTRC"), [](const Recordset& row, qint64) { lots::StoreChecksum(row, checksum16(row)); });
    } catch (const basic::BasicError& e) {
        if (db::IsLockOrDiskError(e))
            throw;  // the upgrade stops there (UpgradeRun)
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("InitRTRC_Checksum"), e);
    }
}

}  // namespace talvero::db::upgrade
