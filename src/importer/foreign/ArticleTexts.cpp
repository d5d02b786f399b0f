#include "importer/foreign/ArticleTexts.h"

#include "db/Recordset.h"
#include "db/Sql.h"
#include "importer/foreign/DefaultRows.h"
#include "importer/foreign/ManBilImport.h"

namespace talvero::importer {

namespace {

using basic::Variant;

void execute(const char* statement, int16_t department, int32_t plu)
{
    db::Execute(db::Sql(statement).number(int(department)).number(qint64(plu)));
}

}  // namespace

bool ArticleMissingOrDeleted(const db::Recordset& article)
{
    return article.eof() || MarkedDeleted(article.field(QStringLiteral("FLAG")));
}

void WithdrawIngredients(int16_t department, int32_t plu)
{
    execute("UPDATE INGREDIENTI SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2", department, plu);
}

void WriteDescription(db::Recordset& article, const QString& desplu)
{
    const QString column = QStringLiteral("DESPLU");
    if (!ValuesDiffer(article.field(column), Variant(desplu)))
        return;
    article.setField(column, Variant(desplu));
    article.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    article.update();
}

void WriteIngredientText(int16_t department, int32_t plu, const QString& lista)
{
    const QString table = QStringLiteral("INGREDIENTI");
    db::Recordset rs = ArticleRow(table, department, plu);
    const bool isNew = rs.eof();
    if (isNew) {
        execute("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (%1, %2, '', 2)", department, plu);
        rs = ArticleRow(table, department, plu);
    }
    const RowSnapshot before = RecordsetDuplicate(rs);
    rs.setField(QStringLiteral("LISTA"), Variant(lista));
    const bool save = RowToSave(rs, before);
    rs.setField(QStringLiteral("FLAG"), Variant(int16_t(lista.isEmpty() ? 2 : 1)));
    if (lista.isEmpty() && isNew) {
        rs.cancelUpdate();
        execute("DELETE FROM INGREDIENTI WHERE CODREP = %1 AND CODPLU = %2", department, plu);
    } else if (save) {
        rs.update();
    } else {
        rs.cancelUpdate();
    }
}

}  // namespace talvero::importer
