#include "records/ArticleFields.h"
#include "commands/PictureKeys.h"
#include "db/Database.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

TouchKey touchKey(const db::Recordset& rs)
{
    const auto f = [&rs](const char* column) { return rs.field(QString::fromLatin1(column)); };
    return {f("CATEG"), f("SHELF_NO"), f("DISABLED"), f("KEYREP"), f("KEYPLU"), f("SHORTTEXT"), f("IMGNAME")};
}

int changedCategories()
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT CATEG FROM PKEY WHERE %1 > 0 AND CATEG > 0 ").arg(db::Flag()));
    int count = 0;
    for (; !rs.eof(); rs.moveNext())
        ++count;
    rs.close();
    return count;
}

QList<TouchKey> keysOf(const QString& select)
{
    db::Recordset rs = db::Select(select);
    QList<TouchKey> keys;
    for (; !rs.eof(); rs.moveNext())
        keys.append(touchKey(rs));
    rs.close();
    return keys;
}

}  // namespace

QString ScreenItem(const QString& mode, const QString& itemName, const QList<std::pair<QString, QString>>& properties)
{
    QString text = QStringLiteral("<screen_layout_assignment mode=\"") + mode + QStringLiteral("\">") + kCrLf
        + QStringLiteral("<application_type>2</application_type><layout_type>default</layout_type>") + kCrLf
        + QStringLiteral("<item_name>") + itemName + QStringLiteral("</item_name><properties>") + kCrLf;
    for (const auto& [name, value] : properties)
        text += QStringLiteral("<property><name>") + name + QStringLiteral("</name><value>") + value
            + QStringLiteral("</value></property>") + kCrLf;
    return text + QStringLiteral("</properties>") + kCrLf + QStringLiteral("</screen_layout_assignment>") + kCrLf;
}

QString KeyItem(const QString& mode, const TouchKey& key, const QString& preset)
{
    return ScreenItem(mode, QStringLiteral("Category") + records::Plain(key.categ) + QStringLiteral(".Preset") + preset,
                      {{QStringLiteral("disable"), records::Plain(key.disabled)},
                       {QStringLiteral("event"), QStringLiteral("PLU_KEY")},
                       {QStringLiteral("department"), records::Plain(key.keyrep)},
                       {QStringLiteral("plu"), records::Plain(key.keyplu)},
                       {QStringLiteral("label"), common::EncodeXmlText(key.shorttext)},
                       {QStringLiteral("shelf_id"), records::Plain(key.shelf)},
                       {QStringLiteral("image"), common::EncodeXmlText(key.imgname)}});
}

QString ScreenLayoutXml()
{
    const settings::Setup& s = settings::setup();
    QString text = QStringLiteral("<screen_layout_assignments>");
    if (changedCategories() <= 1 && s.Ottimizzazione_Preset != 0) {
        ShelfRanges ranges;
        for (int k = 0; k < 5; ++k) {
            ranges.min[k] = s.Min_Preset_Pseudo_Cat[k];
            ranges.max[k] = s.Max_Preset_Pseudo_Cat[k];
            ranges.perPage[k] = s.Preset_Per_Pagina_CAT[k];
        }
        text += PresetPageItems(
            keysOf(QStringLiteral("SELECT * FROM PKEY WHERE CATEG > 0 AND DISABLED = 0 and %1 ORDER BY SHELF_NO, CATEG")
                       .arg(db::FlagLive())),
            ranges);
    } else {
        // Changed keys first, then deleted ones, each with all its properties.
        db::Recordset rs =
            db::Select(QStringLiteral("SELECT * FROM PKEY WHERE %1 > 0 AND CATEG > 0 ORDER BY %1 ASC").arg(db::Flag()));
        for (; !rs.eof(); rs.moveNext()) {
            const QString mode =
                db::FlagValue(rs.field(QStringLiteral("FLAG"))) == 1 ? QStringLiteral("write") : QStringLiteral("delete");
            text += KeyItem(mode, touchKey(rs), records::Plain(rs.field(QStringLiteral("KEYNUM"))));
        }
        rs.close();
    }
    return text + QStringLiteral("</screen_layout_assignments>") + kCrLf;
}

}  // namespace talvero::commands
