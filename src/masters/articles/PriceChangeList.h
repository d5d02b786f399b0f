#pragma once
#include "masters/articles/ArticleInput.h"

// The list of the articles whose euro prices were entered or changed since the article windows
// were last opened (table RPMODIFICHE, one row per article).
namespace talvero::masters::articles {

// Replaces the article's row: "INSERIMENTO" or "MODIFICA", the stored euro sale prices before the
// save and the new ones of the fields. Must run before the article's own statement; passes over
// its errors (the list is a report aid, the save goes on). Given the fields as the article was
// loaded, a change records only the prices the user changed (a price left as loaded keeps the
// stored one, which the save does not write), and a change of neither leaves the list as it is.
void CreaListaModifiche(const ArticleInput& article, bool inserting, const ArticleInput* loaded = nullptr);
// Empties the list, or only the logged-in user's departments of it; errors pass silently.
void ClearModifiche();
// Whether the list holds a row of any day within the user's departments; false on any error.
bool CountModifiche();
// The selection formula of the print: today's rows within the user's departments.
QString ModificheFormula();
// Prints today's rows through RPMODIFICHE.RPT, to the printer when OutputReportIF is not 0, else
// the preview; an error the report control records is shown in the "DEBUG" box.
void PrintModifiche();

}  // namespace talvero::masters::articles
