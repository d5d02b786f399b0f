/*
 * Supplies the three windows opened over an article and registers them by name. Each opener builds
 * its window from the article context, runs it modally and destroys it on closing.
 */
#include "masters/articles/forms/ArticleSideWindows.h"

#include <QDialog>
#include <memory>

#include "masters/articles/forms/GLEAMPLU.h"
#include "masters/departments/forms/INGREDIE.h"
#include "masters/texts/forms/LabelLayoutWindow.h"

namespace talvero::masters::articles {

QList<QPair<QString, SideWindowMaker>> ArticleSideWindowMakers()
{
    return {
        {QStringLiteral("GLEAMPLU"),
         [](const ArticleContext& c, QWidget* owner) -> QDialog* {
             return new GLEAMPLU(c.department, c.article, c.departmentDescription, c.description, owner);
         }},
        {QStringLiteral("ETIPLU"),
         [](const ArticleContext& c, QWidget* owner) -> QDialog* {
             return texts::NewETIPLU(c.department, c.article, c.departmentDescription, c.description, owner);
         }},
        {QStringLiteral("INGREDIE"),
         [](const ArticleContext& c, QWidget* owner) -> QDialog* {
             return new departments::INGREDIE(c.department, c.article, c.departmentDescription, c.description, owner);
         }},
    };
}

void RegisterArticleSideWindows()
{
    // The maker is copied into the opener, because the list it comes from is a temporary that ends
    // with this loop.
    for (const auto& [name, make] : ArticleSideWindowMakers())
        RegisterArticleSubWindow(name, [make = make](QWidget* owner, const ArticleContext& context) {
            // Deletes the window as soon as exec returns; otherwise it would live on as a child of
            // the owner.
            const std::unique_ptr<QDialog> window(make(context, owner));
            window->exec();
        });
}

}  // namespace talvero::masters::articles
