/*
 * Stores the picture fields of a key in PKEY and turns the marked keys into the XML command file.
 * WriteImagesXml runs the same selection twice, once for the image transfers and once for the
 * layout assignments, and IsWrite decides for both whether a key is written or deleted. The
 * document is built in memory and reaches the disk only after both reads succeeded. The flags in
 * PKEY are left as they are.
 */
#include "masters/keys/ImageCommandFile.h"

#include "records/ArticleFields.h"
#include "commands/XmlPiece.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/files/Utf16File.h"
#include "state/Setup.h"

#include <QFile>
#include <QRegularExpression>

namespace talvero::keys {

namespace {

using records::Plain;
using commands::XmlPiece;

// Character data as XML 1.0 asks: the ampersand and the less-than sign as entities.
QString CharData(const QString& text)
{
    // The ampersand goes first: "a<b" becomes "a&lt;b", while the other order would escape the new
    // entity again and give "a&amp;lt;b".
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return out;
}

// For column values placed in element text; they come back already escaped and must not pass
// through CharData again.
QString Field(const db::Recordset& rs, const char* column) { return CharData(Plain(rs.field(QLatin1String(column)))); }

// Write a key the editor marked to send; remove one marked deleted here or in the editor.
bool IsWrite(const db::Recordset& rs)
{
    // FLAG 2 wins over the editor's mark: PFLAG 1 with FLAG 1 is a write, PFLAG 1 with FLAG 2 a
    // delete, and PFLAG 2 is a delete whatever FLAG says.
    const QString pflag = Plain(rs.field(QStringLiteral("PFLAG")));
    const QString flag = Plain(rs.field(QStringLiteral("FLAG")));
    return pflag == QLatin1String("1") && flag != QLatin1String("2");
}

QString Mode(bool write) { return write ? QStringLiteral("write") : QStringLiteral("delete"); }

// Each row selected here must be either a write or a delete for IsWrite, since there is no third
// mode. A key whose CATEG is null fails the comparison and is left out.
const QString kKeysToSend =
    QStringLiteral("SELECT * FROM PKEY WHERE CATEG > 0 AND (PFLAG = 1 OR PFLAG = 2 OR FLAG = 2) ORDER BY PFLAG ASC");

void ImageElement(XmlPiece& x, const db::Recordset& rs, const QString& server)
{
    const QString name = Plain(rs.field(QStringLiteral("IMGNAME")));
    const bool write = IsWrite(rs);
    // A name that could reach outside the picture folder is never a source or a destination.
    if (!IsBareImageName(name))
        return;
    const settings::Setup& s = settings::setup();
    x.line(QStringLiteral("<image mode=\"%1\">").arg(Mode(write)));
    x.line(QStringLiteral("<originator>%1</originator>").arg(CharData(s.FTP_Mittente)));
    if (write) {
        x.line(QStringLiteral("<source>ftp://%1%2%3</source>")
                   .arg(CharData(server), CharData(s.FTP_Percorso), CharData(name)));
        x.line(QStringLiteral("<destination>%1</destination>").arg(CharData(name)));
    } else {
        x.line(QStringLiteral("<source>%1</source>").arg(CharData(name)));
        x.line(QStringLiteral("<destination>xxx</destination>"));
    }
    x.line(QStringLiteral("</image>"));
}

// Both texts are inserted as they are, so the value must already be escaped. Passing them in one
// arg call keeps a "%1" inside a label from being taken for a placeholder.
QString Property(const QString& name, const QString& value)
{
    return QStringLiteral("<property><name>%1</name><value>%2</value></property>").arg(name, value);
}

void LayoutElement(XmlPiece& x, const db::Recordset& rs)
{
    x.line(QStringLiteral("<screen_layout_assignment mode=\"%1\">").arg(Mode(IsWrite(rs))));
    x.line(QStringLiteral("<application_type>2</application_type><layout_type>default</layout_type>"));
    // Category and key number together name the item: CATEG 2 with KEYNUM 5 gives
    // Category2.Preset5.
    x.line(QStringLiteral("<item_name>Category%1.Preset%2</item_name><properties>")
               .arg(Field(rs, "CATEG"), Field(rs, "KEYNUM")));
    x.line(Property(QStringLiteral("disable"), Field(rs, "DISABLED")));
    x.line(Property(QStringLiteral("event"), QStringLiteral("PLU_KEY")));
    x.line(Property(QStringLiteral("department"), Field(rs, "KEYREP")));
    x.line(Property(QStringLiteral("plu"), Field(rs, "KEYPLU")));
    x.line(Property(QStringLiteral("label"), Field(rs, "SHORTTEXT")));
    x.line(Property(QStringLiteral("shelf_id"), Field(rs, "SHELF_NO")));
    x.line(Property(QStringLiteral("image"), Field(rs, "IMGNAME")));
    x.line(QStringLiteral("</properties>"));
    x.line(QStringLiteral("</screen_layout_assignment>"));
}

}  // namespace

// Two dots are refused anywhere, so "a..b.bmp" fails as well as "..\a.bmp". The drive test is
// needed for names such as "C:a.bmp", which contain no separator. An empty name passes.
bool IsBareImageName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral(".."))
        && !drive.match(name).hasMatch();
}

bool SaveKeyPict(const QString& department, const QString& scale, const QString& plu, const QString& key,
                 const QString& imageName, int16_t disabled, int16_t pluText, const QString& text, int16_t shelf,
                 int16_t pflag)
{
    try {
        // Values are bound in the order of the placeholders, %1 to %10. The PLU is part of the
        // condition, so a key that meanwhile holds another PLU is not changed.
        db::Execute(db::Sql("UPDATE PKEY SET IMGNAME = '%1', DISABLED = %2, PLUTEXT = %3, SHORTTEXT = '%4', "
                            "SHELF_NO = %5, PFLAG = %6 WHERE CODREP = %7 AND BILANCIA = %8 AND KEYNUM = %9 AND "
                            "KEYPLU = %10")
                        .text(imageName)
                        .number(disabled)
                        .number(pluText)
                        .text(text)
                        .number(shelf)
                        .number(pflag)
                        .number(department)
                        .number(scale)
                        .number(key)
                        .number(plu));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteImagesXml(const QString& folder, const QString& ftpServer, bool* written)
{
    // Reset before anything can fail, so every early return and a raised write error leave it
    // false.
    if (written)
        *written = false;
    XmlPiece x;
    x.text() = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" ?><scaledata>");
    int elements = 0;
    try {
        // Without a server there is no source for pictures; the images section is dropped and the
        // layout is still sent.
        if (!ftpServer.trimmed().isEmpty()) {
            x.text() += QStringLiteral("<images>");
            for (db::Recordset rs = db::Select(kKeysToSend); !rs.eof(); rs.moveNext()) {
                ImageElement(x, rs, ftpServer);
                ++elements;
            }
            x.line(QStringLiteral("</images>"));
        }
        x.text() += QStringLiteral("<screen_layout_assignments>");
        for (db::Recordset rs = db::Select(kKeysToSend); !rs.eof(); rs.moveNext()) {
            LayoutElement(x, rs);
            ++elements;
        }
    } catch (const std::exception&) {
        return false;
    }
    x.line(QStringLiteral("</screen_layout_assignments>"));
    x.line(QStringLiteral("</scaledata>"));
    // Only zero matters, as a key can be counted in both passes.
    if (elements == 0)
        return true;
    // Both old files go before the new one is written, so a write error after this point leaves
    // neither of them.
    QFile::remove(folder + QStringLiteral("xmlcmd.xml"));
    QFile::remove(folder + QStringLiteral("xmlcmd_rd.xml"));
    // The encoding written here has to match the UTF-16 named in the XML declaration above.
    files::WriteUtf16File(folder + QStringLiteral("xmlcmd.xml"), x.text());
    if (written)
        *written = true;
    return true;
}

}  // namespace talvero::keys
