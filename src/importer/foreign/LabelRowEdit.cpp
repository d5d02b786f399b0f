/*
 * Opens an article's ETIPLU row for editing and later stores or abandons the edit. The recordset
 * stays in the returned struct between the two calls, so the caller changes fields there and then
 * ends the edit through the save.
 */
#include "importer/foreign/LabelRowEdit.h"

#include "importer/foreign/ManBilImport.h"

namespace talvero::importer {

using basic::Variant;

LabelRowEdit OpenLabelRow(int16_t department, int32_t plu)
{
    const QString table = QStringLiteral("ETIPLU");
    const QString idIndex = QStringLiteral("IDINDEX");
    LabelRowEdit edit{.rs = ArticleRow(table, department, plu), .isNew = false, .before = {}};
    edit.isNew = edit.rs.eof();
    if (edit.isNew) {
        edit.rs.addNew();
        SetDefaultETIPLU(department, plu, edit.rs);
        if (const auto model = TemplateRow(table, department))
            CopyRow(*model, edit.rs, {QStringLiteral("CODREP"), QStringLiteral("CODPLU"), idIndex});
        // The copy leaves out both key columns, so the new row gets its own article here.
        edit.rs.setField(QStringLiteral("CODREP"), Variant(department));
        edit.rs.setField(QStringLiteral("CODPLU"), Variant(plu));
        edit.rs.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    }
    // Taken after defaults and template are in, so a later comparison shows only what the import
    // changed.
    edit.before = RecordsetDuplicate(edit.rs);
    edit.before.remove(idIndex);
    return edit;
}

void SaveLabelRow(LabelRowEdit& edit, bool changed)
{
    bool save = changed;
    if (IsDefaultETIPLU(edit.rs)) {
        edit.rs.setField(QStringLiteral("FLAG"), Variant(int16_t(2)));
        // `changed` no longer counts here.
        save = !edit.isNew;
    }
    if (save)
        edit.rs.update();
    else
        edit.rs.cancelUpdate();
}

}  // namespace talvero::importer
