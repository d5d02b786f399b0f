/*
 * Keeps a table of window openers by name, so the article window can open windows it does not
 * depend on.
 */
#include "masters/articles/ArticleSubWindows.h"

#include "platform/ui/Ui.h"
#include "common/NamedRegistry.h"

namespace talvero::masters::articles {

namespace {
common::NamedRegistry<ArticleSubWindow>& openers()
{
    // Built on the first call, so registering works however early in the program's start it
    // happens.
    static common::NamedRegistry<ArticleSubWindow> table;
    return table;
}
}  // namespace

void RegisterArticleSubWindow(const QString& name, ArticleSubWindow opener) { openers().install(name, std::move(opener)); }

bool OpenArticleSubWindow(const QString& name, QWidget* owner, const ArticleContext& context)
{
    // Held as a local copy for as long as the opened window runs.
    const ArticleSubWindow opener = openers().find(name);
    if (!opener) {
        // A button that opens nothing would leave the user guessing.
        ui::MsgBox(QStringLiteral("La finestra %1 non è disponibile in questa versione del programma.").arg(name),
                   ui::mb::Information, QStringLiteral("Messaggio di servizio"));
        return false;
    }
    opener(owner, context);
    return true;
}

void ClearArticleSubWindows() { openers().clear(); }

}  // namespace talvero::masters::articles
