#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The price-only article window's storage: the two sale prices of an existing article, the
// currency of the fields given by the price mode, the other one computed.
namespace talvero::masters::articles {

// A sale price of the fields as a number: euro with the decimal comma and thousands points
// ("1.234,50"), lire as whole lire of at most 10 digits; a blank field is 0; nothing when the
// text is none of these.
std::optional<double> SalePriceNumber(const QString& text, bool lire);

enum class PriceSave {
    Saved,
    NoArticle,  // no live article of that key: nothing written, no message
    Refused,  // a price that is no number, or a department of another user: a message, nothing written
    Failed,  // a statement failed: its error box, nothing written
};

// Saves the two prices of the article (department, article) not deleted: marks its label,
// ingredient and short-code rows changed, in euro mode replaces its price-change row, and sets
// both price sets with FLAG and FLAG2 at 1, all in one transaction.
PriceSave ModifyPrices(const QString& department, const QString& article, const QString& price1,
                       const QString& price2, bool lire);

// The stored prices of the live article in the text of the fields (lire as stored, euro as
// "#,##0.00;(#,##0.00)"); nothing for an article that does not exist; an empty text for a Null price.
struct StoredPrices {
    QString price1;
    QString price2;
    bool null1 = false;
    bool null2 = false;
};
std::optional<StoredPrices> LoadPrices(const QString& department, const QString& article, bool lire);

// The department's live articles with both prices of the current mode, by code; headers
// "Codice", "Descrizione", "Prezzo 1", "Prezzo 2".
QStringList PriceListHeaders();
std::vector<QStringList> PriceListRows(const QString& department, bool lire);

}  // namespace talvero::masters::articles
