#include "common/PriceLookup.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"

namespace talvero::common {

namespace {
QString pluPrice(int32_t codRep, int32_t codPlu, const QString& column)
{
    try {
        db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM PLU WHERE CODREP = ") + QString::number(codRep)
                                      + QStringLiteral(" AND CODPLU = ") + QString::number(codPlu));
        if (rs.eof())
            return {};
        const basic::Variant v = rs.field(column);
        return v.isNull() ? QString() : v.toString();
    } catch (const basic::BasicError&) {
        return {};
    }
}
}  // namespace

QString GetPrezzo1E(int32_t codRep, int32_t codPlu) { return pluPrice(codRep, codPlu, QStringLiteral("PREZZO1E")); }
QString GetPrezzo5E(int32_t codRep, int32_t codPlu) { return pluPrice(codRep, codPlu, QStringLiteral("PREZZO5E")); }

}  // namespace talvero::common
