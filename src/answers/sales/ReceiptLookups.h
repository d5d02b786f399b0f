#pragma once
#include "answers/sales/LotSale512.h"
#include "answers/sales/SalesFields.h"

#include <cstdint>

// The look-ups every receipt line repeats, kept while receipt lines follow one another in one
// answer file: a receipt line writes neither DTRC, PLU, RTRC nor IVA, any other line may, so it
// forgets them.
namespace talvero::answers::sales {

// GetLottoDTRC of the department.
int16_t DepartmentLot(int16_t department);
// ReadSaleArticle of the department's article.
SaleArticle SaleArticleOf(qint64 department, qint64 article);
// ReadLotSaleArticle of the department's article.
LotSaleArticle LotSaleArticleOf(qint64 department, qint64 article);
// FindSaleLot of the short code, department and group.
SaleLot SaleLotOf(qint64 shortCode, qint64 department, qint64 group, Generation generation);
// Whether the marker file NOINDEX stands in the program folder (a folder of that name is none).
bool NoIndexMarked();
// GetPerIva of the VAT code.
float SaleVatRate(const QString& vatCode);
// Forgets what was looked up (a new answer file, a line of another command).
void ForgetReceiptLookups();

}  // namespace talvero::answers::sales
