#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

namespace talvero::basic {
class BasicError;
}

// The small steps the receipt, weighing and totals handlers share: numbers read from answer
// fields (checked before they reach a statement), the sign rule of the scales, the article's cost
// and VAT, the net amount and cost of a sale, and the error policy of the handlers.
namespace talvero::answers::sales {

// The number a field holds: blanks around, an optional "-" in front, digits; error 13 otherwise.
qint64 FieldNumber(QStringView field);
// As FieldNumber, nullopt in place of the error.
std::optional<qint64> FieldValue(QStringView field);
// The amount rule: the first "-" becomes "0" and the field's first character "-" (0000-001250
// reads -1250). A field without "-" stays.
QString SignedAmount(QString field);
// The weight rule: the first "-" becomes "0".
QString UnsignedWeight(QString field);
// The operator of a line: its number, 99 when the field is not a number.
qint64 OperatorValue(QStringView field);

// What a sale takes from its article row (PLU by department and article).
struct SaleArticle {
    bool found = false;
    QString cost = QStringLiteral("0");  // PREZZO5E as read (0 when Null)
    QString vatCode = QStringLiteral("0");  // CODIVA1
    qint64 group = 1;  // CODGM
};
SaleArticle ReadSaleArticle(qint64 department, qint64 article);
// What a lot sale takes from its article row, read once: the group (CODGM; 0 without a row, for
// a Null or when the read fails) and the description (DESPLU without blanks around; empty
// without a row, for a Null or when the read fails).
struct LotSaleArticle {
    int16_t group = 0;
    QString name;
};
LotSaleArticle ReadLotSaleArticle(qint64 department, qint64 article);
// Margin in cents (CalcMargine) of a sale; 0 without a cost price. Error 13 when it cannot be
// worked out.
qint64 SaleMargin(qint64 weight, qint64 amount, const QString& cost);
// The amount net of VAT: amount / (100 + rate) (or / 100 without a rate, GetPerIva of the code),
// two decimals with the half to even, times 100.
double NetAmount(qint64 amount, float vatRate);
// The cost of a sale in thousandths: cost x weight (g), or cost x pieces x 1000 on a counted line.
double SaleCost(const QString& cost, qint64 weight, qint64 pieces);

// The day number of a date (whole days since 30 December 1899).
qint64 DayNumberOf(const QDate& date);

// The database's refusal of a row a unique index already holds.
bool IsDuplicateKey(const basic::BasicError& error);
// The error box of a receipt reader ("<procedure> Error: <number>", CR, the description,
// critical, "DEBUG"); none for the refused statements (-2147217900). In unattended runs the box
// is logged instead.
void ReceiptErrorBox(const QString& procedure, const basic::BasicError& error);

// One LOG.APP line of a receipt reader.
void LogSalesLine(const QString& text);

}  // namespace talvero::answers::sales
