#pragma once
#include <QString>

namespace talvero::lookups {

// Loads, unloads and balance of one article in one store from MOVIMENTI, as display texts
// ("1.234,50"). Dates are the user's dd/mm/yyyy; both must be valid dates for the range (both
// ends inclusive) to apply, otherwise every date counts. On an error an error box is shown and
// the outputs keep the caller's values ("0,00").
void TotalForMovements(const QString& store, const QString& department, const QString& article, const QString& dateFrom,
                       const QString& dateTo, QString& loads, QString& unloads, QString& balance);

}  // namespace talvero::lookups
