#pragma once
#include <QString>

namespace talvero::answers {

// Books the day's sale of an article as one unload row of MOVIMENTI (store 1, "VENDITA", "S"):
// inserted with the next RIGA when the department, article and day have no unload row yet,
// otherwise that row takes the figures. The fields are the texts cut from a totals line; a field
// that is no number books nothing. Failures are passed over.
void RecordSaleMovement(const QString& department, const QString& article, const QString& quantity,
                        const QString& amount);

}  // namespace talvero::answers
