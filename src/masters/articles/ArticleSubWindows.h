#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace talvero::masters::articles {

// What a window opened from the article window reads of it: the department code Msk1(0), the
// article code Msk1(1), the department description Label2(0) and the description Text1(0).
struct ArticleContext {
    QString department;
    QString article;
    QString departmentDescription;
    QString description;
};

// The windows the article window opens, by name (GLEAMPLU, ETIPLU, INGREDIE, PLUCOL, PLUPRT, EURO):
// each folder that brings one registers its opener at program start; the opener shows its window
// modally over `owner`. A name nobody registered opens nothing and says so.
using ArticleSubWindow = std::function<void(QWidget* owner, const ArticleContext& context)>;
void RegisterArticleSubWindow(const QString& name, ArticleSubWindow opener);
// False (after telling the user) when no window of that name is registered.
bool OpenArticleSubWindow(const QString& name, QWidget* owner, const ArticleContext& context);
void ClearArticleSubWindows();  // tests

}  // namespace talvero::masters::articles
