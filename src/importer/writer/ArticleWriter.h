#pragma once
#include "importer/writer/DefaultRows.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The one writer of the article rows the imports of the other firm's files make: a kind's reader
// says what its record carries (an ArticleChange, LabelChange, IngredientChange, ShortCodeChange)
// and the writer applies it, with the rules every such kind shares. The shop's own file kinds,
// whose rows are replaced or overwritten as their lines say, write through ArticleRows.h.
namespace talvero::importer {

// What one record gives the article row (PLU).
struct ArticleChange {
    int16_t department = 0;
    int32_t plu = 0;
    // The columns the record carries, set in this order.
    QList<ColumnValue> columns;
    // The first sale price, in euro: written to the euro column and, converted as the article
    // window's save does, to the lire one, so that the scales get it in either currency mode.
    std::optional<double> price;
    // The description from the one the row holds (on a new row its template's, "" without one;
    // `bare`: a new row without a template row); none leaves DESPLU as it stands. The writer cuts
    // it to its column.
    std::function<QString(const QString& stored, bool bare)> description;
    // Set on a new row without a template row, after its defaults (a kind's own defaults).
    QList<ColumnValue> bareDefaults;
};

// Applies the change: the stored row, or a new one from the defaults (DefaultPLU, then
// bareDefaults or the department's template row); a new row is always stored, a stored row only
// when a column changed or it was marked deleted (HeldRow::toSave), then with FLAG 1; an unchanged
// row keeps its FLAG. A row marked deleted brings its ingredient row back with it (WriteIngredients
// with the text it holds).
void WriteArticle(const ArticleChange& change);
// The same; gives the article's CODGM as stored after the write (the stored row's when it was not
// written).
basic::Variant WriteArticleGroup(const ArticleChange& change);

// The article's description cut to its column.
QString CutDescription(const QString& text);

// What one record gives the article's short-code row (SHCODE): the class of its traceability
// marker.
struct ShortCodeChange {
    int16_t department = 0;
    int32_t plu = 0;
    // Whether the record marks the article traced; none: the record does not carry the marker,
    // and a row marked deleted only comes back (FLAG 1).
    std::optional<bool> traced;
    int16_t shortCode = 0;  // the class the marker gives
    // GMERCE written with a traced row; none leaves the column alone.
    std::optional<basic::Variant> group;
    // FLAG of a row the record turns to the untraced class: 2 marks it deleted (its deleted row
    // then stays deleted), 1 keeps or brings it back.
    int16_t untracedFlag = 2;
    // A missing row first copies the department's template article's row, when there is one.
    bool fromTemplate = false;
};

// Applies the change: a missing row is copied from the template (fromTemplate), else made only for
// a traced article (FLAG 1); a stored row is written when its class differs, or, marked deleted,
// when the FLAG the class takes is 1.
void WriteShortCode(const ShortCodeChange& change);

// What one record gives the article's label row (ETIPLU).
struct LabelChange {
    int16_t department = 0;
    int32_t plu = 0;
    // The columns the record carries, set in this order.
    QList<ColumnValue> columns;
    // A new row is stored whenever it holds more than defaults (MANBIL); otherwise only when the
    // columns changed what the defaults and the template gave it.
    bool newAlwaysStored = false;
    // When every column the record carries is 0, they are written in place on a stored row with
    // FLAG 1, changed or not, and no row is made (VARBIZPDV).
    bool zeroesInPlace = false;
};

// Applies the change: the stored row, or a new one from the defaults (DefaultETIPLU) and the
// department's template row (IDINDEX never copied); a row left holding only defaults gets FLAG 2
// and is stored only when it existed; any other is stored, with FLAG 1, when a column changed or
// it was marked deleted (HeldRow::toSave).
void WriteLabel(const LabelChange& change);

// What one record gives the article's ingredient row (INGREDIENTI).
struct IngredientChange {
    int16_t department = 0;
    int32_t plu = 0;
    // The text from the stored one (on a new row its template's, "" without one; `bare`: a new
    // row without a template row); none leaves LISTA as it stands (a new row then is not stored).
    std::function<QString(const QString& stored, bool bare)> text;
    // A missing row copies the department's template article's row, when there is one (MANBIL).
    bool fromTemplate = false;
    // An empty text writes nothing, not even on a stored row (LISTA2); otherwise a stored row
    // takes it with FLAG 2.
    bool emptyWritesNothing = false;
};

// Applies the change: a new row is stored only with a text, FLAG 1; a stored row when its text
// changed or it was marked deleted (HeldRow::toSave), FLAG 1, or 2 for an empty text.
void WriteIngredients(const IngredientChange& change);

// True when the article's row is missing or marked deleted (MarkedDeleted).
bool ArticleMissingOrDeleted(int16_t department, int32_t plu);
// Marks the article's ingredient rows deleted (FLAG 2); no row, no effect.
void WithdrawIngredients(int16_t department, int32_t plu);
// FLAG 2 on the article's PLU, ETIPLU, SHCODE and INGREDIENTI rows (rows that are missing are not
// made).
void MarkArticleDeleted(int16_t department, int32_t plu);
// A record of the department's template article was written: the records after it read the
// template rows again (a template row found missing is remembered until then).
void ForgetTemplateRows(int16_t department);

}  // namespace talvero::importer
