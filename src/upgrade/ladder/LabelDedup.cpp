/*
 * Thins out ETIPLU so that each article of a department keeps only the label number of its newest
 * row. An outer walk takes the departments, an inner one the articles of each, and every pair gets
 * its own lookup and DELETE.
 */
#include "upgrade/ladder/LabelDedup.h"

#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

// The highest IDINDEX decides: with LABELN 3 at IDINDEX 4 and LABELN 5 at IDINDEX 9, the rows with
// 3 go. Rows that share the newest LABELN all stay, and so do those with a Null one, since a
// comparison with Null is not true.
void keepNewestLabel(UpgradeRun& run, const QString& department, const QString& article)
{
    const QString where = QStringLiteral(" WHERE CODREP = ") + department + QStringLiteral(" AND CODPLU = ") + article;
    std::optional<int32_t> newest;
    bool found = false;
    run.step([&] {
        Recordset rows =
            Select(QStringLiteral("SELECT * FROM ETIPLU") + where + QStringLiteral(" ORDER BY IDINDEX DESC"));
        if (rows.eof())
            return;
        found = true;
        if (!IsNullField(rows, QStringLiteral("LABELN")))
            newest = LongOr(rows, QStringLiteral("LABELN"));
        rows.close();
    });
    // Nothing is deleted when the lookup failed, found no row, or found a Null label in the newest
    // one.
    if (found && newest)
        run.connection(QStringLiteral("DELETE FROM ETIPLU") + where + QStringLiteral(" AND LABELN <> ")
                       + QString::number(*newest));
}

}  // namespace

void DeleteEtiPluDuplicates(UpgradeRun& run)
{
    WalkRows(run, QStringLiteral("SELECT DISTINCT(CODREP) FROM ETIPLU"), [&](Recordset& departments) {
        // The one column of a DISTINCT list, read by position: its name is the expression's.
        const basic::Variant code = departments.field(0);
        // A Null code is passed over, as CODREP = would match no row for it.
        if (code.isNull())
            return;
        const QString department = QString::number(code.toLong());
        WalkRows(run, QStringLiteral("SELECT DISTINCT(CODPLU) FROM ETIPLU WHERE CODREP = ") + department,
                 [&](Recordset& articles) {
                     const basic::Variant article = articles.field(0);
                     if (!article.isNull())
                         keepNewestLabel(run, department, QString::number(article.toLong()));
                 });
    });
}

}  // namespace talvero::db::upgrade
