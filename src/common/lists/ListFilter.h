#pragma once
#include <QString>

// The search conditions the list windows append to their list fills after a column search:
// made of the column (a constant of the calling code) and the searched value, quoted or read
// as a number, so that nothing typed can change what the statement does.
namespace talvero::common::lists {

// " AND column LIKE '%text%'": the text with its apostrophes doubled and the wildcards of the
// dialect (* % ? _ # [) matched as themselves.
QString FiltroTesto(const QString& column, const QString& text);
// " AND column LIKE '%n%'" for a text that reads as a whole number n, else " AND 1 = 2 ".
QString FiltroCodice(const QString& column, const QString& text);
// A column search of the article lists, on the conditions gathered so far: a blank text clears
// them; on "CODICE" a whole number narrows them, a text that is none leaves no row until they are
// cleared; on "DESCRIZIONE" the text narrows them; another header changes nothing.
void NarrowArticleFilter(QString& filter, const QString& header, const QString& searched);
// The text with each wildcard of a LIKE pattern enclosed in brackets.
QString LikeLiteral(const QString& text);

}  // namespace talvero::common::lists
