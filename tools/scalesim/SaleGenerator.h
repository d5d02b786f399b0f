#pragma once
#include <QStringList>

namespace talvero::scalesim {

class ScaleMemory;
struct RecordFields;

// The sales the simulated scales report: figures drawn from a generator seeded by the network's
// seed (scalesim.ini [Vendite] Seme=), the request and the article or code, so the same request
// gives the same answer. The articles, departments and groups are those the scales hold.
// Answers the totals requests 404, 408, 411, 502, 504 and 505 and the receipts request 512 in the
// layouts of their handlers; any other request gets no line.
QStringList SalesAnswer(const RecordFields& request, const ScaleMemory& memory, int seed);

}  // namespace talvero::scalesim
