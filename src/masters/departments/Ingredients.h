#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <optional>

// The ingredient text of one article (INGREDIENTI), as its window reads and writes it. Department
// and article are the article window's codes, read as numbers; a text that is none raises error 13.
namespace talvero::masters::departments {

// At most this many characters, a line break counting two (CR LF).
inline constexpr int kIngredientLimit = 900;

// A stored text as the window shows it: the character 210 of the code page and "|" are line
// breaks, written CR LF.
QString IngredientText(const basic::Variant& lista);
// The length the text box counts: a line break (CR LF or a lone line feed) counts two.
int IngredientLength(const QString& text);
// The first kIngredientLimit characters as counted above.
QString CutIngredients(const QString& text);

// The text of the article's row not marked deleted; nullopt when there is none.
std::optional<QString> LoadIngredients(const QString& department, const QString& article);
// True when the article has a row, deleted or not.
bool IngredientRowExists(const QString& department, const QString& article);
void InsertIngredients(const QString& department, const QString& article, const QString& text);
void UpdateIngredients(const QString& department, const QString& article, const QString& text);
// Marks the article's rows deleted (FLAG 2).
void DeleteIngredients(const QString& department, const QString& article);

}  // namespace talvero::masters::departments
