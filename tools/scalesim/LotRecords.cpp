/*
 * Recognises lot requests and lot elements, and answers command 289 with sales totals for
 * operation 0002 or an acknowledgement for anything else, storing deletions first.
 */
#include "LotRecords.h"

#include "SaleGenerator.h"
#include "ScaleMemory.h"
#include "ScaleRecordFields.h"
#include "SimConfig.h"

namespace talvero::scalesim {

bool IsLotRequest(const RecordFields& f) { return f.command == 289; }

QStringList AnswerLotRequest(const QString& record, const RecordFields& f, const SimConfig& config,
                             ScaleMemory& memory)
{
    if (f.operation == QStringLiteral("0002"))
        return {ShortCodeTotals(f.department, f.key, memory, config.sales)};
    if (f.isDelete())
        memory.store({f.command, f.department, f.scale, f.key, f.body});
    // Repeats the 16-character head with its seventh character, the error digit, set to 0, and
    // then adds the key.
    return {record.left(6) + QLatin1Char('0') + record.mid(7, 9) + f.key};
}

bool IsLotElement(const QString& element)
{
    return element == QStringLiteral("proof_of_origin_lot") || element == QStringLiteral("proof_of_origin_type_definition");
}

bool IsLotKeyChild(const QString& child)
{
    return child == QStringLiteral("proof_of_origin_type") || child == QStringLiteral("lot_id");
}

}  // namespace talvero::scalesim
