#include "importer/foreign/ArticleRowEdit.h"

#include "importer/foreign/ManBilImport.h"

namespace talvero::importer {

using basic::Variant;

ArticleRowEdit OpenArticleRow(const QString& table, int16_t department, int32_t plu, RowDefaults defaults,
                            const QStringList& notCopied)
{
    ArticleRowEdit edit{.rs = ArticleRow(table, department, plu), .isNew = false, .before = {}};
    edit.isNew = edit.rs.eof();
    if (edit.isNew) {
        edit.rs.addNew();
        defaults(department, plu, edit.rs);
        if (const auto model = TemplateRow(table, department))
            CopyRow(*model, edit.rs, notCopied);
        edit.rs.setField(QStringLiteral("CODREP"), Variant(department));
        edit.rs.setField(QStringLiteral("CODPLU"), Variant(plu));
        edit.rs.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    }
    edit.before = RecordsetDuplicate(edit.rs);
    edit.before.remove(QStringLiteral("IDINDEX"));
    return edit;
}

ArticleRowEdit OpenLabelRow(int16_t department, int32_t plu)
{
    return OpenArticleRow(QStringLiteral("ETIPLU"), department, plu, SetDefaultETIPLU,
                          {QStringLiteral("CODREP"), QStringLiteral("CODPLU"), QStringLiteral("IDINDEX")});
}

void SaveLabelRow(ArticleRowEdit& edit, bool save)
{
    if (IsDefaultETIPLU(edit.rs)) {
        edit.rs.setField(QStringLiteral("FLAG"), Variant(int16_t(2)));
        save = !edit.isNew;
    }
    if (save)
        edit.rs.update();
    else
        edit.rs.cancelUpdate();
}

}  // namespace talvero::importer
