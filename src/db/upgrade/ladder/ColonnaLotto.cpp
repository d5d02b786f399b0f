#include "db/upgrade/ladder/ColonnaLotto.h"

#include "db/upgrade/ladder/LadderSql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::db::upgrade {

namespace {

bool isBatchCode(const basic::Variant& code)
{
    if (code.isNull() || !basic::IsNumeric(code))
        return false;
    const double value = basic::CDbl(code);
    return value == 1 || value == 3;
}

}  // namespace

int16_t GetColonnaLotto()
{
    ui::HourglassScope hourglass;
    try {
        Recordset rows = ladder::Read(QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0"));
        if (rows.eof())
            return 0;
        for (int16_t n = 1; n <= 30; ++n) {
            const QString number = QString::number(n);
            if (isBatchCode(rows.field(QStringLiteral("CODICE") + number)) ||
                isBatchCode(rows.field(QStringLiteral("BCODICE") + number)))
                return n;
        }
    } catch (const basic::BasicError&) {
    }
    return 0;
}

}  // namespace talvero::db::upgrade
