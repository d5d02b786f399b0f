#pragma once
#include <QString>
#include <QStringList>

namespace talvero::scalesim {

struct RecordFields;
struct SimConfig;
class ScaleMemory;

// Command 289 of the lot register: a deletion (operation 0001) of a lot's short code is kept
// per scale and key and acknowledged; a request (0002) is answered with the short code's sales.
bool IsLotRequest(const RecordFields& f);
QStringList AnswerLotRequest(const QString& record, const RecordFields& f, const SimConfig& config,
                             ScaleMemory& memory);
// The sales of one short code since the seed: weight, units, first and last sale, the answer
// line of a request 289.
QString ShortCodeTotals(const QString& department, const QString& shortCode, int seed);

// The lot elements are kept by their type and lot id, the type definitions by their type.
bool IsLotElement(const QString& element);
bool IsLotKeyChild(const QString& child);

}  // namespace talvero::scalesim
