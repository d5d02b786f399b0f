/*
 * Prepares the department list for sending articles, builds the shared filter from the ticked
 * lines, and resets the changed flags of given departments. The listing, the filter and the reset
 * all rely on the flag expressions of the db layer, so they agree on what counts as changed.
 */
#include "sendreceive/SendPlu.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/StepRunner.h"
#include "state/CurrentUser.h"
#include "state/FlagFilterState.h"

#include <algorithm>

namespace talvero::sendreceive {

namespace {

// Returns the highest count among the four tables, not their sum: counts of 3, 5, 0 and 2 give 5.
// An article changed in several tables therefore does not swell the figure. A table that yields no
// value is skipped.
int32_t largestCount(const QString& condition, int32_t code)
{
    int32_t largest = 0;
    for (const char* table : {"Plu", "Ingredienti", "Etiplu", "Shcode"}) {
        const auto count = db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 AND CODREP = %3")
                                               .arg(QLatin1String(table), condition)
                                               .arg(code),
                                           QStringLiteral("N"));
        if (count)
            largest = std::max(largest, count->toLong());
    }
    return largest;
}

}  // namespace

// Appends to the vector without clearing it, so a caller that wants a fresh list passes an empty
// one.
void LoadSendPluDepartments(std::vector<SendPluDepartment>& lines)
{
    QString sql = QStringLiteral("SELECT DISTINCT(CODREP) FROM PLU");
    sql += settings::userDepartments().whereIn();
    db::Recordset departments = db::Select(sql);
    for (; !departments.eof(); departments.moveNext()) {
        SendPluDepartment line;
        line.code = departments.field(0).toLong();
        const auto description = db::SelectField(
            QStringLiteral("SELECT * FROM REPARTI WHERE CODREP = ") + QString::number(line.code), QStringLiteral("DESREP"));
        // The code is padded to four digits because LineDepartment reads it back from the first
        // four characters. A department without a description still gets its line.
        line.text = QString::number(line.code).rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ")
            + (description ? description->toString() : QString());
        line.changed = largestCount(db::Flag() + QStringLiteral(" = 1"), line.code);
        line.deleted = largestCount(QStringLiteral("FLAG = 2"), line.code);
        lines.push_back(line);
    }
}

// Reverses the line text: "0012 - Pane" gives 12. This holds for codes of up to four digits.
int32_t LineDepartment(const QString& text) { return static_cast<int32_t>(basic::Val(basic::Variant(text.left(4)))); }

// Returns whether any line is ticked. With none ticked the filter carries no department condition,
// so the caller has to heed a false result.
bool SetFilterCondition(const std::vector<TickedDepartment>& lines, bool onlyChanged)
{
    // The user's own departments come from the ticked lines, which never lie outside them.
    common::FlagFilter = onlyChanged ? db::FlagChanged() : QString();
    QString list;
    bool anyTicked = false, allTicked = true;
    for (const auto& line : lines) {
        if (line.ticked) {
            list += QLatin1Char(',') + QString::number(line.code);
            anyTicked = true;
        } else {
            allTicked = false;
        }
    }
    // The condition is left out when every line is ticked and the user has no department
    // restriction, since it would exclude nothing. With 1 and 3 ticked and 2 not, it becomes
    // "CODREP IN( 1,3)".
    if (!list.isEmpty() && (!allTicked || !settings::userDepartments().isEmpty())) {
        // Overwrites the leading comma that the loop puts before the first code.
        list[0] = QLatin1Char(' ');
        if (!common::FlagFilter.isEmpty())
            common::FlagFilter += QStringLiteral(" AND ");
        common::FlagFilter += QStringLiteral("CODREP IN(") + list + QLatin1Char(')');
    }
    return anyTicked;
}

QString FlagResetList(const std::vector<int32_t>& codes)
{
    QString list;
    for (int32_t code : codes)
        list += QStringLiteral(", ") + QString::number(code);
    if (!list.isEmpty())
        list[0] = QLatin1Char(' ');
    return list;
}

void ResetChangedFlags(const std::vector<int32_t>& codes)
{
    const QString list = FlagResetList(codes);
    basic::StepRunner steps;
    // Each table is updated in its own step, so a failure in one does not stop the others.
    for (const char* table : {"PLU", "INGREDIENTI", "ETIPLU", "SHCODE"})
        steps.run([&] {
            // Only rows that pass the changed test are set to 0; the others keep their flag.
            db::Execute(QStringLiteral("UPDATE %1 SET FLAG = 0 WHERE %2 = 1 AND CODREP IN(").arg(QLatin1String(table), db::Flag()) + list
                        + QLatin1Char(')'));
        });
}

}  // namespace talvero::sendreceive
