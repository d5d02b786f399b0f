#pragma once
#include "db/Recordset.h"
#include "db/Sql.h"

#include <QString>

namespace talvero::db::upgrade {

class UpgradeRun;

// The weighing register RTRC_REG and its two total views, made anew (register rows of an older
// database go with the drop).
void CreateWeighingRegister(UpgradeRun& run);

// The register row of one batch row of the old layout: its weights, the weight taken by
// SorgentePeso, the kind of entry and the net weight after waste, dated by its load date.
SqlRow RegisterRow(const Recordset& batch);

// One register row per batch row (RIGA > 0), in serial-number order; a row whose insert fails
// is left out and the copy goes on.
void CopyBatchWeights(UpgradeRun& run);

}  // namespace talvero::db::upgrade
