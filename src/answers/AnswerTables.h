#pragma once
#include "answers/InterpretRCmd.h"

#include <QHash>

namespace talvero::answers {

// The handler tables of the dispatcher, by command number. A row with an empty handler is a
// number the table knows and passes over without a log line (200 and 239 when sending, 220 when
// receiving).
// The acknowledgements of the records the builders sent (one LOG.APP sentence each, retry marks
// for refusals), the network state (5) and the evening-close result (809).
const QHash<int, LineHandler>& AcknowledgementHandlers();
// The storage of the sales data the scales return in send mode: weighings (289), totals
// (400-505) and receipts (512).
const QHash<int, LineHandler>& SalesHandlers();
// The storage of the rows the scales return to the read requests.
const QHash<int, LineHandler>& ReceiveHandlers();

void Answer5(const QString& line);
void Answer809(const QString& line);

}  // namespace talvero::answers
