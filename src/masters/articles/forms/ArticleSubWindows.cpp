#include "masters/articles/forms/ArticleSubWindows.h"

#include "masters/articles/forms/GLEAMPLU.h"
#include "masters/departments/forms/INGREDIE.h"
#include "masters/texts/forms/LabelLayoutWindow.h"

namespace talvero::masters::articles {

void RegisterArticleSubWindows(const std::function<void(const QString& name, SubWindowMaker make)>& add)
{
    add(QStringLiteral("GLEAMPLU"), [](const ArticleContext& c, QWidget* owner) -> QDialog* {
        return new GLEAMPLU(c.department, c.article, c.departmentDescription, c.description, owner);
    });
    add(QStringLiteral("ETIPLU"), [](const ArticleContext& c, QWidget* owner) -> QDialog* {
        return texts::NewETIPLU(c.department, c.article, c.departmentDescription, c.description, owner);
    });
    add(QStringLiteral("INGREDIE"), [](const ArticleContext& c, QWidget* owner) -> QDialog* {
        return new departments::INGREDIE(c.department, c.article, c.departmentDescription, c.description, owner);
    });
}

}  // namespace talvero::masters::articles
