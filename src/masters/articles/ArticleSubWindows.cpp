#include "masters/articles/ArticleSubWindows.h"

#include "platform/ui/Ui.h"

#include <QHash>

namespace talvero::masters::articles {

namespace {
QHash<QString, ArticleSubWindow>& openers()
{
    static QHash<QString, ArticleSubWindow> table;
    return table;
}
}  // namespace

void RegisterArticleSubWindow(const QString& name, ArticleSubWindow opener) { openers().insert(name, std::move(opener)); }

bool OpenArticleSubWindow(const QString& name, QWidget* owner, const ArticleContext& context)
{
    const auto it = openers().constFind(name);
    if (it == openers().constEnd() || !*it) {
        // A button that opens nothing would leave the user guessing.
        ui::MsgBox(QStringLiteral("La finestra %1 non è disponibile in questa versione del programma.").arg(name),
                   ui::mb::Information, QStringLiteral("Messaggio di servizio"));
        return false;
    }
    (*it)(owner, context);
    return true;
}

void ClearArticleSubWindows() { openers().clear(); }

}  // namespace talvero::masters::articles
