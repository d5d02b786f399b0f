/*
 * Finds the tare code of a weight within a department, or adds a tare for it. GetTareIndex reads
 * the weight and deals with errors, tareIndex looks for a row of that weight, and freeCode picks
 * the number when there is none. Reserved codes are passed over in both searches, so they are
 * neither reused nor given out.
 */
#include "importer/foreign/TareCodes.h"

#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "importer/shell/ImporterHelpers.h"
#include "importer/shell/LotLookups.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

using db::Sql;

// The reserved list holds texts, so the code is compared in its plain decimal form.
bool reserved(int32_t code) { return SearchArray(Importer().Foreign.ReservedTares, QString::number(code)) >= 0; }

// The lowest code no row of the department holds (walked in code order) that is not reserved.
int16_t freeCode(const QString& codRep)
{
    // The walk depends on the code order. With 1, 2 and 5 held, the counter reaches 3 and stops at
    // the gap before 5; if 3 is reserved, the result is 4.
    db::Recordset rows = db::Select(Sql("SELECT CODTARA FROM TARA WHERE CODREP = %1 ORDER BY CODTARA").number(codRep));
    int16_t counter = 1;
    const auto next = [&] {
        // Raises an overflow error instead of wrapping to a negative code.
        if (counter == INT16_MAX)
            basic::raiseError(basic::err::Overflow);
        ++counter;
    };
    bool stopped = false;
    for (; !rows.eof() && !stopped; rows.moveNext()) {
        const basic::Variant held = rows.field(0);
        if (held.isNull())
            continue;
        const int32_t code = basic::CLng(held);
        // The counter is not moved for a reserved row; the gap loop or the last loop steps over
        // that code later.
        if (reserved(code))
            continue;
        while (counter < code && !stopped) {
            if (!reserved(counter))
                stopped = true;
            else
                next();
        }
        if (!stopped)
            next();
    }
    // Without a gap the counter stands just past the last held code, which may itself be reserved.
    while (reserved(counter))
        next();
    return counter;
}

QString tareIndex(const QString& codRep, double weight)
{
    db::Recordset found = db::Select(
        Sql("SELECT CODTARA, FLAG FROM TARA WHERE CODREP = %1 AND TARAW = %2").number(codRep).number(weight));
    // Several rows can hold the same weight; the first with a usable code is taken.
    for (; !found.eof(); found.moveNext()) {
        if (found.field(0).isNull() || reserved(basic::CLng(found.field(0))))
            continue;
        const int32_t code = basic::CLng(found.field(0));
        const basic::Variant flag = found.field(1);
        // Code and flag are copied out before the recordset is closed and the update runs.
        found.close();
        if (!flag.isNull() && basic::CLng(flag) == 2)
            db::Execute(Sql("UPDATE TARA SET FLAG = 1 WHERE CODREP = %1 AND CODTARA = %2").number(codRep).number(code));
        return QString::number(code);
    }
    found.close();
    const int16_t code = freeCode(codRep);
    db::Execute(Sql("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (%1, %2, %3, 1)")
                    .number(codRep)
                    .number(int(code))
                    .number(weight));
    return QString::number(code);
}

}  // namespace

QString GetTareIndex(const QString& CodRep, const QString& TareValue)
{
    const double weight = basic::Val(basic::Variant(TareValue.trimmed()));
    // Written as a negation so that a value that is not a number gives "0" as well.
    if (!(weight > 0))
        return QStringLiteral("0");
    try {
        return tareIndex(CodRep, weight);
    } catch (const basic::BasicError& e) {
        const int answer = common::Show(common::ErrorBoxForm::Description()
                                            .withButtons(ui::mb::AbortRetryIgnore | ui::mb::Critical)
                                            .titled(QStringLiteral("Error in GetTareIndex()")),
                                        {}, e);
        if (answer == ui::mb::Abort)
            throw ImporterFatalEnd{};
        throw;  // nothing is retried; the record is rejected with the error
    }
}

}  // namespace talvero::importer
