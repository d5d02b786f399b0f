#pragma once
#include "db/Recordset.h"
#include "importer/foreign/DefaultRows.h"

#include <cstdint>

namespace talvero::importer {

// An article's label row (ETIPLU) being edited by an import of the other firm's files: the stored
// row, or a new one from the defaults and the department's template label row; the snapshot to
// compare it with (IDINDEX left out).
struct LabelRowEdit {
    db::Recordset rs;
    bool isNew = false;
    RowSnapshot before;
};
LabelRowEdit OpenLabelRow(int16_t department, int32_t plu);

// Saves the edited row: one holding only defaults gets FLAG 2 and is stored only when it existed
// (a new row of defaults is not kept); any other is stored when `changed`.
void SaveLabelRow(LabelRowEdit& edit, bool changed);

}  // namespace talvero::importer
