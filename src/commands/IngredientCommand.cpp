#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "db/FlagRule.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "common/FlagFilter.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

void ingredientElement(const Row& r, XmlPiece& x)
{
    const QString plu = Plain(r(QStringLiteral("CODPLU")));
    x.start(QStringLiteral("article_ingredient"), QStringLiteral("write"))
        .child(QStringLiteral("department_no"), Plain(r(QStringLiteral("CODREP"))))
        .child(QStringLiteral("plu_no"), plu)
        .child(QStringLiteral("ingredients_no"), QStringLiteral("1"))
        .child(QStringLiteral("name"), QStringLiteral("Ingredienti PLU:") + plu)
        .child(QStringLiteral("ingredients"), basic::Trim(common::EncodeXmlText(r(QStringLiteral("LISTA")))))
        .end(QStringLiteral("article_ingredient"));
}

void markChanged(const QString& table, int32_t department, int32_t article)
{
    try {
        ExecuteNow((QStringLiteral("UPDATE %1 SET FLAG = 1 WHERE CODREP = %2 AND CODPLU = %3 AND ") + db::FlagLive())
                       .arg(table)
                       .arg(department)
                       .arg(article));
    } catch (const basic::BasicError&) {
        // a missing table included: the article is saved all the same
    }
}

}  // namespace

bool Command209(transfer::CommandSink& sink)
{
    const QString filter = common::GetFlagFilterAnd();
    CommandSpec spec;
    spec.number = 209;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM INGREDIENTI WHERE ") + db::FlagLive() + filter
                        + QStringLiteral("  ORDER BY CODREP, CODPLU"),
                    .record = [](const Row& r) { return Layout209First().record(r) + Layout209Rest().record(r); },
                    .element = ingredientElement,
                    .translatedCopy = true}};
    spec.xmlGroup = QStringLiteral("articles_ingredients");
    spec.slot = 2;
    spec.sentTable = QStringLiteral("INGREDIENTI");
    spec.deferred = {QStringLiteral("DELETE FROM INGREDIENTI WHERE FLAG = 2") + filter,
                     QStringLiteral("UPDATE INGREDIENTI SET FLAG = 0 WHERE ") + db::Flag() + QStringLiteral(" < 100") + filter};
    spec.box = {QStringLiteral("Command209"), common::ErrorBoxForm::QuietError().debugTitled()};
    spec.rowEvents = RowEvents::Paced;
    spec.rowErrors = RowErrors::NullPassesOver;
    return RunBuilder(spec, sink);
}

void MarkEtipluChanged(int32_t department, int32_t article)
{
    markChanged(QStringLiteral("ETIPLU"), department, article);
}
void MarkIngredientiChanged(int32_t department, int32_t article)
{
    markChanged(QStringLiteral("INGREDIENTI"), department, article);
}
void MarkShcodeChanged(int32_t department, int32_t article)
{
    markChanged(QStringLiteral("SHCODE"), department, article);
}

}  // namespace talvero::commands
