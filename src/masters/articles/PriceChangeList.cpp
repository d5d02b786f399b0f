#include "masters/articles/PriceChangeList.h"

#include "common/NumberText.h"
#include "common/UserDepartments.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "masters/articles/ArticleNumbers.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"

#include <exception>

namespace talvero::masters::articles {

void CreaListaModifiche(const ArticleInput& article, bool inserting)
{
    try {
        const QString& department = article.msk[field::Department];
        const QString& code = article.msk[field::Article];
        float old1 = 0.0f, old2 = 0.0f;
        QString storedDescription;
        db::Recordset plu =
            db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(code));
        if (!plu.eof()) {
            old1 = plu.field(QStringLiteral("PREZZO1E")).toSingle();  // a Null price leaves the list as it is
            old2 = plu.field(QStringLiteral("PREZZO2E")).toSingle();
            const basic::Variant d = plu.field(QStringLiteral("DESPLU"));
            storedDescription = d.isNull() ? QString() : d.toString().trimmed();
        }
        plu.close();
        db::Execute(
            db::Sql("DELETE FROM RPMODIFICHE WHERE CODREP = %1 AND CODPLU = %2").number(department).number(code));
        const QDate today = clock::Today();
        const auto newPrice = [&](int index) { return FieldNumber(article.msk[index]).value_or(0.0); };
        db::Execute(db::SqlRow(QStringLiteral("RPMODIFICHE"))
                        .number(QStringLiteral("DATANR"), qint64(basic::DayNumber(today)))
                        .text(QStringLiteral("DATA_IN"), today.toString(QStringLiteral("dd/MM/yyyy")))
                        .text(QStringLiteral("TIPO"), inserting ? QStringLiteral("INSERIMENTO") : QStringLiteral("MODIFICA"))
                        .number(QStringLiteral("CODREP"), department)
                        .text(QStringLiteral("DESREP"), lookups::GetDesRep(department, 0))
                        .number(QStringLiteral("CODPLU"), code)
                        .text(QStringLiteral("DESPLU"), inserting ? article.description.left(25) : storedDescription)
                        .number(QStringLiteral("OLDPRZ1"), common::NumToDot(old1))
                        .number(QStringLiteral("OLDPRZ2"), common::NumToDot(old2))
                        .number(QStringLiteral("NEWPRZ1"), newPrice(field::Price1))
                        .number(QStringLiteral("NEWPRZ2"), newPrice(field::Price2))
                        .insert());
    } catch (const std::exception&) {
        // The list is a report aid: a row it cannot write does not stop the save.
    }
}

void ClearModifiche()
{
    try {
        const QString users = common::UserDepartmentsIn();
        db::Execute(QStringLiteral("DELETE FROM RPMODIFICHE") + (users.isEmpty() ? QString() : QStringLiteral(" WHERE ") + users));
    } catch (const std::exception&) {
    }
}

}  // namespace talvero::masters::articles
