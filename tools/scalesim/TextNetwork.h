#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::scalesim {

struct SimConfig;
class ScaleMemory;

// The answer lines of a text network to the records of a command file: one acknowledgement per
// record sent (error digit in column 7, operation digit in column 10, the key columns from 17),
// the network state for request 5, the sales totals of the sale generator for the totals
// requests, and the rows it holds for a read-all request (operation 0007), or an error 2 line when
// it holds none. Written records are kept in the memory, deleted ones
// removed; refused ones change nothing. The memory clear (236) empties the scales' sales
// (ScaleMemory::clearSales).
QStringList AnswerTextRecords(const QStringList& records, const SimConfig& config, ScaleMemory& memory);

// The whole run of a text driver in `folder`: reads `commandFile`, waits the configured delay,
// writes `answerFile` (unless the configuration says no answer) and returns the configured code.
int16_t RunTextNetwork(const QString& folder, const QString& commandFile, const QString& answerFile);

}  // namespace talvero::scalesim
