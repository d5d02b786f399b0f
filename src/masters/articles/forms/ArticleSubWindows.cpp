/*
 * Keeps one table of openers by window name, filled by RegisterArticleSubWindow and read by
 * OpenArticleSubWindow.
 */
#include "masters/articles/forms/ArticleSubWindows.h"

#include <QHash>

namespace talvero::masters::articles {

namespace {
QHash<QString, ArticleSubWindow>& openers()
{
    // Built on first use, so registration may come at any time.
    static QHash<QString, ArticleSubWindow> table;
    return table;
}
}  // namespace

void RegisterArticleSubWindow(const QString& name, ArticleSubWindow opener) { openers().insert(name, std::move(opener)); }

bool OpenArticleSubWindow(const QString& name, QWidget* owner, const ArticleContext& context)
{
    const auto it = openers().constFind(name);
    // An empty opener counts as an unknown name.
    if (it == openers().constEnd() || !*it)
        return false;
    (*it)(owner, context);
    return true;
}

void ClearArticleSubWindows() { openers().clear(); }

}  // namespace talvero::masters::articles
