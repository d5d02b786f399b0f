#pragma once
#include <QString>
#include <cstdint>

namespace talvero::db {
class Recordset;
}

// The description and ingredient rows of an existing article, as the text imports of the other
// firm's files (BZ00VATE, VARBIZTPDV) write them.
namespace talvero::importer {

// True when the article row read for update is missing or marked deleted (MarkedDeleted).
bool ArticleMissingOrDeleted(const db::Recordset& article);
// Marks the article's ingredient rows deleted (FLAG 2); no row, no effect.
void WithdrawIngredients(int16_t department, int32_t plu);

// A changed description is saved and marks the article for sending; an unchanged one leaves the
// row alone, its FLAG included.
void WriteDescription(db::Recordset& article, const QString& desplu);

// The article's ingredient text: a row made for it (FLAG 2, empty) when it has none, LISTA set,
// FLAG 1 (2 for an empty text), saved when LISTA changed or the row was marked deleted (RowToSave).
// An empty text leaves no row made for it behind.
void WriteIngredientText(int16_t department, int32_t plu, const QString& lista);

}  // namespace talvero::importer
