#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

namespace talvero::db {
class Recordset;
}

// The defaults of a new row the importer's writers fill before they set the record's fields.
namespace talvero::importer {

using ColumnValue = std::pair<QString, basic::Variant>;

// The columns of a new label row (ETIPLU) and their defaults, in the order they are written:
// the department and article, every number 0, LFLAG and DFLAGS "0000", DSFLAG "0", FLAG 1.
QList<ColumnValue> DefaultETIPLU(int16_t nReparto, int32_t nPlu);
// Writes those defaults into the current (new) row of a recordset of ETIPLU; saves nothing.
void SetDefaultETIPLU(int16_t nReparto, int32_t nPlu, db::Recordset& rs_Appoggio);

}  // namespace talvero::importer
