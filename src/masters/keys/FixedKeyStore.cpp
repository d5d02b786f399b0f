/*
 * Reads and writes one FISSI2 row, addressed by department, scale and key, as a normal and a shift
 * layer of department and PLU. Saving checks the input first and then replaces the whole row, so a
 * caller must pass both layers even when only one changed.
 */
#include "masters/keys/FixedKeyStore.h"

#include "records/ArticleFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/ui/Ui.h"

namespace talvero::keys {

namespace {

QString OrZero(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : text; }

}  // namespace

// The three key parts in the result are the caller's own texts; only the layers come from the row.
std::optional<FixedKeyRow> LoadFixedKey(const QString& department, const QString& scale, const QString& key)
{
    ui::HourglassScope hourglass;
    db::Recordset rs =
        db::Select(db::Sql("SELECT * FROM FISSI2 WHERE CODREPARTO = %1 AND CODBILANCIA = %2 AND COD = %3")
                       .number(department)
                       .number(scale)
                       .number(key));
    if (rs.eof())
        return std::nullopt;
    auto f = [&](const char* c) { return records::Plain(rs.field(QLatin1String(c))); };
    return FixedKeyRow{department, scale, key, f("CODREP1"), f("CODPLU1"), f("CODREP2"), f("CODPLU2")};
}

bool SaveFixedKey(const FixedKeyRow& r, bool clear)
{
    if (lookups::GetDesRep(r.department, 0).isEmpty())
        return false;
    for (const QString& needed : {r.scale, r.key})
        if (needed.trimmed().isEmpty())
            return false;
    if (!clear && (r.normalDepartment.trimmed().isEmpty() || r.normalPlu.trimmed().isEmpty()))
        return false;
    ui::HourglassScope hourglass;
    try {
        // A normal layer 3/120 with a blank shift layer is stored as 3, 120, 0, 0. With clear all
        // four become 0 whatever the row holds; the row itself stays, so a later LoadFixedKey
        // finds it and does not return nullopt.
        const auto layer = [clear](const QString& text) { return clear ? QStringLiteral("0") : OrZero(text); };
        db::SqlRow row(QStringLiteral("FISSI2"));
        row.key(QStringLiteral("CODREPARTO"), r.department, db::KeyKind::Number)
            .key(QStringLiteral("CODBILANCIA"), r.scale, db::KeyKind::Number)
            .key(QStringLiteral("COD"), r.key, db::KeyKind::Number)
            .number(QStringLiteral("CODREP1"), layer(r.normalDepartment))
            .number(QStringLiteral("CODPLU1"), layer(r.normalPlu))
            .number(QStringLiteral("CODREP2"), layer(r.shiftDepartment))
            .number(QStringLiteral("CODPLU2"), layer(r.shiftPlu));
        db::ReplaceRow(row);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace talvero::keys
