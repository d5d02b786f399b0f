#pragma once
#include "platform/basic/Variant.h"

#include <QString>

namespace talvero::common {

// The five prices of an article. Each is stored twice in PLU: in whole lire and in euro; the
// program's currency (ModoLire) says which of the two the window shows and the scales get.
enum class ArticlePrice { First, Second, FirstDiscounted, SecondDiscounted, Cost };

struct PriceColumns {
    QString lire;  // PREVEN1 ...
    QString euro;  // PREZZO1E ...
};

const PriceColumns& ColumnsOf(ArticlePrice price);
// The column of the currency: the lire one when `lire`, else the euro one.
QString ColumnOf(ArticlePrice price, bool lire);
// The program's currency is the lire (ModoLire 1).
bool LireMode();

// Records and XML carry whole numbers: lire as they are, euro in cents.
inline constexpr int kEuroCents = 100;
inline int RecordFactor(bool lire) { return lire ? 1 : kEuroCents; }
// The stored value of a record's whole number: lire as read, euro back from cents.
basic::Variant FromRecord(qint64 number, bool lire);

}  // namespace talvero::common
