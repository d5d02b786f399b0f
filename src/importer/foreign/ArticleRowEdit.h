#pragma once
#include "db/Recordset.h"
#include "importer/foreign/DefaultRows.h"

#include <QStringList>
#include <cstdint>

namespace talvero::importer {

// An article's row (PLU, ETIPLU) being edited by an import of the other firm's files: the stored
// row, or a new one from the defaults and the department's template row; the snapshot to compare
// it with (IDINDEX left out).
struct ArticleRowEdit {
    db::Recordset rs;
    bool isNew = false;
    RowSnapshot before;
};

// The defaults of a new row of an article's table.
using RowDefaults = void (*)(int16_t department, int32_t plu, db::Recordset& rs);

// Opens the article's row of `table`; a new one takes `defaults`, then the template row but for
// `notCopied`, and FLAG 1.
ArticleRowEdit OpenArticleRow(const QString& table, int16_t department, int32_t plu, RowDefaults defaults,
                            const QStringList& notCopied);
// The label row (ETIPLU), its IDINDEX never copied from the template.
ArticleRowEdit OpenLabelRow(int16_t department, int32_t plu);

// Saves the edited row: one holding only defaults gets FLAG 2 and is stored only when it existed
// (a new row of defaults is not kept); any other is stored when `save` (RowToSave).
void SaveLabelRow(ArticleRowEdit& edit, bool save);

}  // namespace talvero::importer
