#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::masters::articles {

// What the article window holds of the article on display, by its controls: the texts of the
// masked fields Msk1(0) to Msk1(20), the description Text1(0) (lines separated by CR LF), the VAT
// percentages shown in Label2(6) and Label2(11), the options and the entered marks of the two
// discounted prices (a field is entered once it has had the focus since the article was loaded).
struct ArticleInput {
    std::array<QString, 21> msk;
    QString description;
    QString vat1Percent = QStringLiteral("0");
    QString vat2Percent = QStringLiteral("0");
    int16_t prezzoModificabile = 0;
    bool minced = false;
    bool entered13 = false;
    bool entered14 = false;
};

// The Msk1 indexes of the article window.
namespace field {
inline constexpr int Department = 0, Article = 1, Group = 2, San = 3, Tare = 4, Vat1 = 5, Vat2 = 6, Markup1 = 7,
                     Markup2 = 8, DiscountMarkup1 = 9, DiscountMarkup2 = 10, Price1 = 11, Price2 = 12,
                     Discount1 = 13, Discount2 = 14, Limit1 = 15, Limit2 = 16, TextType = 17, TextCode = 18,
                     PriceType = 19, Cost = 20;
}

}  // namespace talvero::masters::articles
