#include "importer/shell/LotRowChecksums.h"

#include "common/ErrorBox.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "lots/LotChecksums.h"

#include <QStringList>

namespace talvero::importer {

namespace {

bool pairSet(const QString& flags, int n) { return flags.mid(2 * (n - 1), 2) != QLatin1String("00"); }

}  // namespace

QString InitRTRC_Checksum(const db::Recordset& rs)
{
    try {
        return lots::RowChecksum16(rs);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("InitRTRC_Checksum"), e);
        return {};
    }
}

QString InitRTRC_Checksum10(const QString& col1, const QString& col2, const QString& col3, const QString& col4,
                            const QString& col5, const QString& col6, const QString& col7, const QString& col8,
                            const QString& col9, const QString& col10)
{
    return lots::LotChecksum16({col1, col2, col3, col4, col5, col6, col7, col8, col9, col10});
}

QString Checksum32_400(const QString& DataCheck, const QString& PQCCol, const QString& CodRep, const QString& CodGm)
{
    const ImporterState& s = Importer();
    QStringList selected;
    for (int n = 1; n <= 30; ++n) {
        const bool flagged = pairSet(s.Riga0NORM, n) || pairSet(s.Riga0MACI, n);
        if (lots::ColumnSelected(flagged, lots::ColumnCode(s.Riga0CODICE[n - 1]),
                                 lots::ColumnCode(s.Riga0BCODICE[n - 1])))
            selected << basic::Trim(s.LotColumns[n - 1]);
    }
    QStringList tail;
    if (settings::setup().IngresVincoloData != 0)
        tail << DataCheck;
    tail << PQCCol << CodRep << CodGm;
    return lots::LotChecksum32(selected, tail);
}

}  // namespace talvero::importer
