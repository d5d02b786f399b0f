#pragma once
#include "masters/articles/ArticleInput.h"

#include <QString>
#include <QStringList>
#include <vector>

// The article record (table PLU) as the article window stores it: the insert and the update, in
// lire (the fields hold lire, euro computed) and in euro (the other way round), the deletion mark
// with its dependent rows, and the department's list.
namespace talvero::masters::articles {

enum class StoreResult {
    Done,
    Refused,  // a value that is no number, or a department of another user: a message, nothing written
    Failed,  // a statement failed: its error box, nothing written
};

// Each save first writes "0" into the empty VAT codes (the lire ones into every empty field from
// Msk1(5) to Msk1(16)), so the window shows what was stored. The euro ones write the price-change
// row in the same transaction as the article.
StoreResult SaveData(ArticleInput& article);
StoreResult SaveDataEuro(ArticleInput& article);
// The stored row's PREZZO3E and PREZZO4E being Null keep a discounted price that was never
// entered absent. Given the fields as the article was loaded (the same key), an update writes
// only the columns the user changed since (and the row marks), so what another station stored
// meanwhile in the others stands; of a column both changed the later save wins.
StoreResult ModifyData(ArticleInput& article, bool nullPrezzo3E, bool nullPrezzo4E,
                       const ArticleInput* loaded = nullptr);
StoreResult ModifyDataEuro(ArticleInput& article, bool nullPrezzo3E, bool nullPrezzo4E,
                           const ArticleInput* loaded = nullptr);

// Marks the article deleted (FLAG 2) with its ingredient and label rows, deletes its margin-colour
// and traceability rows; the short-code class row stays. False after the error box (the statements
// before the failing one stay done), or when the department is another user's.
bool DeleteData(const QString& department, const QString& article);

// The rows of the list: code and first description line of the department's articles not deleted,
// by code; headers "Codice", "Descrizione".
QStringList ArticleListHeaders();
std::vector<QStringList> ArticleListRows(const QString& department);

// False, after telling the user, when the logged-in user has departments of their own and this is
// none of them.
bool DepartmentAllowed(const QString& department);

}  // namespace talvero::masters::articles
