#include "importer/shell/TraceabilityWriter.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/PluSeqLayouts.h"
#include "importer/writer/ArticleRows.h"

#include <cmath>

namespace talvero::importer {

namespace {

using db::Sql;
using db::SqlRow;

QString padded(const QString& code)
{
    return code.size() > 2 ? QStringLiteral("00") : code.rightJustified(2, QLatin1Char('0'));
}

}  // namespace

bool InsTrc(const QString& codRep, const QString& codPlu, const QString& trcData)
{
    try {
        const Fields f = Cut(PluSeqTraceability(), trcData);
        const qint64 type = std::llround(ValueOf(f[QStringLiteral("TrcType")]));
        const bool none = type == 0 || type == 103;
        const SqlRow key = ArticleRowKey(QStringLiteral("PLUTRC"), codRep, codPlu);

        db::Transaction transaction;
        db::Execute(key.remove());
        if (type == 101)
            db::Execute(SqlRow(key)
                            .text(QStringLiteral("TRCDIR"), f[QStringLiteral("TrcDir")], 20)
                            .number(QStringLiteral("FLAG"), 1)
                            .insert());
        const bool exists = StoredArticleRow(QStringLiteral("SHCODE"), codRep, codPlu).has_value();
        if (exists || !none)
            StoreShortCode(codRep, codPlu, none ? 0 : type, none ? 2 : 1, exists);
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString CheckTara(const QString& codRep, const QString& whtTara)
{
    try {
        const auto tare =
            ReadRow(Sql("SELECT CODTARA FROM TARA WHERE CODREP = %1 AND TARAW = %2").number(codRep).number(whtTara));
        if (tare) {
            const basic::Variant code = StoredValue(tare, QStringLiteral("CODTARA"));
            return padded(code.isNull() ? QString() : ValueText(code.toDouble()));
        }
        return padded(ValueText(ValueOf(whtTara)));
    } catch (const std::exception&) {
        return QStringLiteral("00");
    }
}

}  // namespace talvero::importer
