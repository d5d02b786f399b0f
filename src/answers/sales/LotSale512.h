#pragma once
#include "answers/sales/ReceiptRows.h"

#include <QString>

namespace talvero::answers::sales {

// A lot sale line of command 512 (types 12, 112): one SHORTCODE row with the lot's identity from
// RTRC (from 31005) or the lot texts of SHCODET (below). `row` holds the line's common values.
void LotSaleLine(const QString& line, SaleRow row, Generation generation);

// The open lot of a short code for a sale: IDKEY and SERIALNUMBER; found is false without one.
// From 40000 the lot of the department and group wins over the department's and that over the
// general one; from 31005 any open lot of the short code.
struct SaleLot {
    bool found = false;
    QString idKey;
    qint64 serialNumber = 0;
    bool serialMissing = false;
};
SaleLot FindSaleLot(qint64 shortCode, qint64 department, qint64 group, Generation generation);

// The log line of a lot whose serial number is empty: the sale is stored with 0.
void LogMissingSerial(qint64 shortCode, qint64 receipt);

}  // namespace talvero::answers::sales
