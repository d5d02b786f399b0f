#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

#include "masters/articles/ArticleSubWindows.h"

class QDialog;

namespace talvero::masters::articles {

// Makes the margin thresholds (GLEAMPLU), label layout (ETIPLU) and ingredients (INGREDIE)
// windows over an article, by window name.
using SideWindowMaker = std::function<QDialog*(const ArticleContext& context, QWidget* owner)>;
QList<QPair<QString, SideWindowMaker>> ArticleSideWindowMakers();

// Registers each of them in the article window's factory, shown modally over the article window.
void RegisterArticleSideWindows();

}  // namespace talvero::masters::articles
