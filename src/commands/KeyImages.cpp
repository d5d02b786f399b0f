#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/PictureKeys.h"
#include "db/Database.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "common/XmlEntities.h"
#include "transfer/FtpUpload.h"

namespace talvero::commands {

namespace {

// The sender named in every image element.
const QString kOriginator = QStringLiteral("backoffice@talvero.invalid");

KeyImageUpload& upload()
{
    static KeyImageUpload current;
    return current;
}

QString uploadImage(const QString& name) { return upload() ? upload()(name) : transfer::fTrasferimentoFTP(name); }

// A picture name that could leave the picture folder, or name a file elsewhere on the server.
bool unsafeName(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral(".."));
}

void imageElement(XmlPiece& x, bool write, const QString& server, const QString& name)
{
    const QString encoded = common::EncodeXmlText(name);
    x.start(QStringLiteral("image"), write ? QStringLiteral("write") : QStringLiteral("delete"))
        .child(QStringLiteral("originator"), kOriginator)
        .child(QStringLiteral("source"),
               write ? QStringLiteral("ftp://") + server + settings::setup().FTP_Percorso + encoded : encoded)
        .child(QStringLiteral("destination"), write ? encoded : QStringLiteral("xxx"))
        .end(QStringLiteral("image"));
}

}  // namespace

void SetKeyImageUpload(KeyImageUpload next) { upload() = std::move(next); }

QString KeyImagesXml()
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM PKEY WHERE %1 > 0 AND CATEG > 0 ORDER BY %1 ASC").arg(db::Flag()));
    if (rs.eof() || settings::setup().FTP_Server.trimmed().isEmpty())
        return {};
    ui::SetStatusText(3, QStringLiteral("Trasferimento immagini a FTP server..."));
    XmlPiece x;
    x.line(QStringLiteral("<images>"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = Plain(rs.field(QStringLiteral("IMGNAME")));
        if (name.isEmpty())
            continue;
        if (unsafeName(name)) {
            LogBadRow(217, QStringLiteral("IMMAGINE %1: NOME NON VALIDO, NON INVIATA").arg(name));
            continue;
        }
        const QString server = uploadImage(name);
        if (server == QLatin1String("-1"))
            break;
        if (!server.isEmpty())
            imageElement(x, db::FlagValue(rs.field(QStringLiteral("FLAG"))) == 1, server, name);
    }
    rs.close();
    x.line(QStringLiteral("</images>"));
    ui::SetStatusText(3, QString());
    return x.text();
}

}  // namespace talvero::commands
