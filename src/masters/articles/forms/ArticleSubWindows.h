#pragma once
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace talvero::masters::articles {

// What the article window hands its sub-windows: its department and article codes, the
// department description and the article's description.
struct ArticleContext {
    QString department;
    QString article;
    QString departmentDescription;
    QString description;
};
using SubWindowMaker = std::function<QDialog*(const ArticleContext& context, QWidget* owner)>;

// Hands the margin thresholds (GLEAMPLU), label layout (ETIPLU) and ingredients (INGREDIE)
// windows to the article window's factory, one call of add per window name.
void RegisterArticleSubWindows(const std::function<void(const QString& name, SubWindowMaker make)>& add);

}  // namespace talvero::masters::articles
