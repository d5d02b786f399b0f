#pragma once
#include <QString>

namespace talvero::importer {

// One VARBIZTPDV line ("<article code>|<text lines joined by #>"): the text becomes the ingredient
// text of an existing article, its first line the description when [VARBIZ] OverWriteToDes is 1.
// A text for a missing or deleted article withdraws the article's ingredient text. Empty when
// taken, else a reject text or "ERROR: " and the error's description.
QString InsVarBizTPdv(const QString& line);

// Installs the VARBIZTPDV reader (kind 14) in the dispatcher.
void InstallVarBizTPdvReader();

}  // namespace talvero::importer
