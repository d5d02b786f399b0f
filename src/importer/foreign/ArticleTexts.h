#pragma once
#include <QString>
#include <cstdint>

namespace talvero::db {
class Recordset;
}

// The description and ingredient rows of an existing article, as the text imports of the other
// firm's files (BZ00VATE, VARBIZTPDV) write them.
namespace talvero::importer {

// True when the article row read for update is missing or deleted (FLAG 2; Null counts as 0).
bool ArticleMissingOrDeleted(const db::Recordset& article);
// Marks the article's ingredient rows deleted (FLAG 2); no row, no effect.
void WithdrawIngredients(int16_t department, int32_t plu);

// Sets FLAG 1 on the current row unless it is 2 (a deleted row stays deleted).
void MarkForSending(db::Recordset& rs);
// A changed description is saved and marks the article for sending; an unchanged one leaves the
// row alone, its FLAG included.
void WriteDescription(db::Recordset& article, const QString& desplu);

// The article's ingredient text: a row made for it (FLAG 2, empty) when it has none, LISTA set,
// FLAG 1 (2 for an empty text), saved only when LISTA changed. An empty text leaves no row made
// for it behind.
void WriteIngredientText(int16_t department, int32_t plu, const QString& lista);

}  // namespace talvero::importer
