/*
 * Keeps one unload row in MOVIMENTI per department, article and day. Inside one transaction it
 * works out the next RIGA, counts the matching rows of the day, and then updates or inserts. The
 * caller gets no result and no exception, so a failed booking cannot be told from a successful
 * one.
 */
#include "answers/sales/SaleMovement.h"

#include "answers/sales/ReceiptRows.h"
#include "db/Sql.h"
#include "platform/clock/Clock.h"

#include <exception>

namespace talvero::answers {

void RecordSaleMovement(const QString& department, const QString& article, const QString& quantity,
                        const QString& amount)
{
    try {
        // The day is that of the clock when the line is read; no date comes in with the arguments.
        const QString today = sales::DateValue(clock::Today());
        // The row number and the insert in one transaction, so two readers never share a RIGA.
        db::Transaction t;
        const auto last = db::SelectField(QStringLiteral("SELECT MAX(RIGA) AS M FROM MOVIMENTI"), QStringLiteral("M"));
        // MAX over an empty table is Null, which gives RIGA 1; a highest RIGA of 41 gives 42. Only
        // the insert uses the number.
        const qint64 riga = (last && !last->isNull() ? last->toLong() : 0) + 1;
        const auto found = db::SelectField(
            db::Sql("SELECT COUNT(*) AS N FROM MOVIMENTI WHERE CODREP = %1 AND CODPLU = %2 AND DATA = %3"
                    " AND CARICO = 'S'")
                .number(department)
                .number(article)
                .date(today),
            QStringLiteral("N"));
        // The update replaces the figures and does not add to them: after a call with quantity 3,
        // one with 5 leaves 5. Repeating the same totals line therefore changes nothing.
        if (found && found->toLong() > 0)
            db::Execute(db::Sql("UPDATE MOVIMENTI SET QTA = %1, PREZZOU = 0, PREZZOT = %2 WHERE CODREP = %3"
                                " AND CODPLU = %4 AND DATA = %5 AND CARICO = 'S'")
                            .number(quantity)
                            .number(amount)
                            .number(department)
                            .number(article)
                            .date(today));
        else
            db::Execute(db::SqlRow(QStringLiteral("MOVIMENTI"))
                            .number(QStringLiteral("CODMAG"), qint64(1))
                            .number(QStringLiteral("RIGA"), riga)
                            .number(QStringLiteral("CODREP"), department)
                            .number(QStringLiteral("CODPLU"), article)
                            .date(QStringLiteral("DATA"), today)
                            .number(QStringLiteral("QTA"), quantity)
                            .number(QStringLiteral("PREZZOU"), qint64(0))
                            .number(QStringLiteral("PREZZOT"), amount)
                            .text(QStringLiteral("CAUSALE"), QStringLiteral("VENDITA"))
                            .text(QStringLiteral("CARICO"), QStringLiteral("S"))
                            .insert());
        // Reached only when every statement went through; an exception before it skips the commit
        // and ends in the empty handler.
        t.commit();
    } catch (const std::exception&) {}
}

}  // namespace talvero::answers
