#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::scalesim {

struct SimConfig;
class ScaleMemory;

// The answer of the touch-screen network to the lines of xmlcmd.xml: every line repeated, each
// element that carries a mode attribute closed with its error_no (0, or the configured refusal,
// with an error_info), and the network map request answered with one device_map per scale. The
// memory keeps the elements written (and forgets those deleted); a read-all element is followed
// by the elements of its name the scales hold, of its department_no (0: all); a read-all of
// taf by the generated receipts of today (XmlReceipts); a deleteall of taf is the memory clear
// (ScaleMemory::clearSales).
QStringList AnswerXmlLines(const QStringList& lines, const SimConfig& config, ScaleMemory& memory);

// The whole run of the transfer program in `folder`: reads xmlcmd.xml (UTF-16 with a byte-order
// mark), waits the configured delay and writes xmlcmd_rd.xml and xmlcmd_rd_status.xml (8-bit
// text) unless the configuration says no answer. Returns the configured code.
int16_t RunXmlNetwork(const QString& folder);

}  // namespace talvero::scalesim
