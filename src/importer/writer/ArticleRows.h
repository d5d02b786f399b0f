#pragma once
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The article rows (PLU, ETIPLU, INGREDIENTI, SHCODE) as the shop's own file kinds write them: the
// kind keys a row by the line's department and article fields as they stand (numbers the
// statement refuses when they are none) and sets the columns its record carries; the statements
// are made here. The key and the stored-row read serve the article's other rows too (GLEAM,
// PLUTRC). What the kinds of the other firm's files write goes through ArticleWriter.h.
namespace talvero::importer {

// A row of `table` keyed by CODREP and CODPLU. For the log of a statement refused before it ran
// (forLog), a key that is no number stands quoted.
db::SqlRow ArticleRowKey(const QString& table, const QString& codRep, const QString& codPlu, bool forLog = false);
// The article's stored row of `table`, read whole; none when it is missing.
std::optional<StoredRow> StoredArticleRow(const QString& table, const QString& codRep, const QString& codPlu);
// Whether the table holds a row of the article.
bool ArticleRowStored(const QString& table, const QString& codRep, const QString& codPlu);

// What a new article's pair of lines needs of its stored rows, read by one statement: the named
// PLU columns (none when the article is missing; not read without columns), and whether a margin
// row (GLEAM) and a label row (ETIPLU) of the article are stored.
struct StoredArticleRows {
    std::optional<StoredRow> article;
    bool margins = false;
    bool label = false;
};
StoredArticleRows ReadStoredArticleRows(const db::SqlRow& row, const QStringList& columns);

// Replaces the article row (delete, then insert, one transaction); the columns named in `kept`
// keep what the stored row holds (Null without one).
void ReplaceArticle(db::SqlRow row, const QStringList& kept = {});
// The named number columns of the row take what the stored row holds (Null without one).
void KeepStored(db::SqlRow& row, const QStringList& columns, const std::optional<StoredRow>& stored);
// Replaces the article row as ReplaceArticle does, the article known to be stored or missing.
void StoreArticle(const db::SqlRow& row, bool stored);
// The named columns of the stored article the row is keyed to; none when it is missing.
std::optional<StoredRow> StoredArticleColumns(const db::SqlRow& row, const QStringList& columns);
// Replaces the article row; on failure the statement is logged to IMPORT.LOG (ReplaceLogged) and
// the answer is false.
bool ReplaceArticleLogged(const std::function<db::SqlRow(bool forLog)>& makeRow);
// Writes the row's columns on the stored article (keyed by codRep and codPlu), then marks its
// label row for the scales again.
void UpdateArticle(const db::SqlRow& row, const QString& codRep, const QString& codPlu);
// FLAG 1 on the article's label row: it goes to the scales again. `stored`: whether the row is
// there, when the caller already knows (no look-up then).
void MarkLabelForScales(const QString& codRep, const QString& codPlu, std::optional<bool> stored = std::nullopt);
// The stored article's description, cut to its column.
void SetArticleDescription(const QString& codRep, const QString& codPlu, const QString& description);
// FLAG 2 on the article's PLU, ETIPLU, SHCODE and INGREDIENTI rows; missing rows are not made.
void MarkArticleDeleted(const QString& codRep, const QString& codPlu);

// The row's columns on the stored label row (`exists`), else a new label row of them.
void StoreLabel(const db::SqlRow& row, bool exists);
// FLAG 2 on the article's label row.
void MarkLabelDeleted(const QString& codRep, const QString& codPlu);

// The article's ingredient text: on the stored row (`exists`) with FLAG 1, or 2 for an empty text;
// else a new row with FLAG 1.
void StoreIngredients(const QString& codRep, const QString& codPlu, const QString& text, bool exists);

// The article's traceability class with its FLAG: on the stored row (`exists`), else a new row.
void StoreShortCode(const QString& codRep, const QString& codPlu, qint64 shortCode, int flag, bool exists);

}  // namespace talvero::importer
