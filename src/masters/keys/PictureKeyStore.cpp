/*
 * Turns the window's texts into SQL on PKEY and puts chosen picture files into the configured
 * folder. Loading, saving, flagging and the picture columns share one four-part key condition, so
 * the same fields lead them to the same row. SavePict only updates, so a new key needs
 * SavePictureKey first. The save and delete functions turn a std::exception into false, while the
 * loads and MarkEditorDeletions let it through to the caller.
 */
#include "masters/keys/PictureKeyStore.h"

#include "records/ArticleFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "masters/keys/ImageCommandFile.h"
#include "platform/files/FileChecks.h"
#include "platform/files/NativePath.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvero::keys {

namespace {

// An empty description refuses the department, so a save or delete ends before any SQL is built.
bool Allowed(const PictureKeyFields& f) { return !lookups::GetDesRep(f.department, 0).isEmpty(); }

// A blank scale addresses scale 0. Department 5, blank scale and key 12 with RX5Image off give
// CODREP = 5 AND BILANCIA = 0 AND CATEG = 0 AND KEYNUM = 12.
db::Sql KeyWhere(const PictureKeyFields& f)
{
    return db::Sql("CODREP = %1 AND BILANCIA = %2 AND CATEG = %3 AND KEYNUM = %4")
        .number(f.department)
        .number(f.scale.trimmed().isEmpty() ? QStringLiteral("0") : f.scale)
        .number(AddressedCategory(f.category))
        .number(f.key);
}

int16_t Small(const basic::Variant& v) { return v.isNull() ? 0 : basic::CInt(v); }

}  // namespace

qint64 AddressedCategory(const QString& categoryField)
{
    if (settings::setup().RX5Image != 1)
        return 0;
    return static_cast<qint64>(basic::Val(categoryField));
}

std::optional<db::Recordset> LoadPictureKey(const PictureKeyFields& fields)
{
    ui::HourglassScope hourglass;
    db::Recordset rs = db::Select(db::Sql("SELECT * FROM PKEY WHERE %1").part(KeyWhere(fields)));
    if (rs.eof())
        return std::nullopt;
    return rs;
}

bool SavePictureKey(const PictureKeyFields& fields)
{
    if (!Allowed(fields) || fields.key.trimmed().isEmpty() || fields.plu.trimmed().isEmpty())
        return false;
    ui::HourglassScope hourglass;
    try {
        const QString remove = db::Sql("DELETE FROM PKEY WHERE %1").part(KeyWhere(fields));
        // %1 stands twice, so the department fills both CODREP and KEYREP. The picture columns are
        // not in the list; SavePict has to fill them afterwards.
        const QString insert = db::Sql("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG) "
                                       "VALUES (%1, %2, %3, %1, %4, 1, %5)")
                                   .number(fields.department)
                                   .number(fields.scale.trimmed().isEmpty() ? QStringLiteral("0") : fields.scale)
                                   .number(fields.key)
                                   .number(fields.plu)
                                   .number(AddressedCategory(fields.category));
        // Both statements are complete before either runs, so a text refused while building them
        // leaves the stored row alone.
        db::ReplaceRow(remove, insert);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SavePict(const PictureKeyFields& fields, const KeyPicture& p)
{
    try {
        // KEYPLU is part of the condition, so a row that holds another article is not touched.
        // True tells that the statement ran, not that a row matched.
        db::Execute(db::Sql("UPDATE PKEY SET IMGNAME = '%1', DISABLED = %2, PLUTEXT = %3, SHORTTEXT = '%4', "
                            "SHELF_NO = %5, PFLAG = 1 WHERE KEYPLU = %6 AND %7")
                        .text(p.imageName)
                        .number(p.disabled)
                        .number(p.pluText)
                        .text(p.text, 30)
                        .number(p.shelf)
                        .number(fields.plu)
                        .part(KeyWhere(fields)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DeletePictureKey(const PictureKeyFields& fields)
{
    if (!Allowed(fields))
        return false;
    ui::HourglassScope hourglass;
    try {
        // The row stays in the table with FLAG 2, and LoadPictureKey still finds it. The count of
        // changed rows tells a missing key from a flagged one.
        return db::Execute(db::Sql("UPDATE PKEY SET FLAG = 2 WHERE %1").part(KeyWhere(fields))) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void MarkEditorDeletions() { db::Execute(QStringLiteral("UPDATE PKEY SET FLAG = 2 WHERE PFLAG = 2")); }

std::optional<KeyPicture> LoadKeyPicture(const QString& department, const QString& scale, const QString& plu,
                                         const QString& key)
{
    db::Recordset rs =
        db::Select(db::Sql("SELECT * FROM PKEY WHERE CODREP = %1 AND BILANCIA = %2 AND KEYPLU = %3 AND KEYNUM = %4")
                       .number(department)
                       .number(scale)
                       .number(plu)
                       .number(key));
    if (rs.eof())
        return std::nullopt;
    KeyPicture p;
    p.imageName = records::Plain(rs.field(QStringLiteral("IMGNAME")));
    p.disabled = Small(rs.field(QStringLiteral("DISABLED")));
    p.pluText = Small(rs.field(QStringLiteral("PLUTEXT")));
    p.text = records::Plain(rs.field(QStringLiteral("SHORTTEXT")));
    p.shelf = Small(rs.field(QStringLiteral("SHELF_NO")));
    return p;
}

QString ExtFileName(const QString& path)
{
    // A separator that does not occur gives -1, so the later one wins. "C:\pics\apple.bmp" cuts at
    // 7 and gives "apple.bmp"; with no separator the cut is -1 and mid(0) keeps the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString KeyPicturePath(const QString& name)
{
    return QDir(files::NativePath(settings::setup().Immagini_Destinazione)).filePath(name);
}

QString CopyKeyPicture(const QString& chosenPath, bool& copied)
{
    const QString name = ExtFileName(chosenPath);
    copied = true;
    if (name.isEmpty())
        return name;
    const QString target = KeyPicturePath(name);
    // QFile::copy does not overwrite, hence the remove before it. The path comparison keeps a
    // picture chosen from the picture folder itself from being removed as its own target.
    if (IsBareImageName(name) && QFileInfo(chosenPath).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        QFile::remove(target);
        QFile::copy(chosenPath, target);
    }
    // The file's presence decides, not the result of the copy, so a picture that was already in
    // the folder counts as copied.
    copied = IsBareImageName(name) && files::FileExists(target);
    return name;
}

}  // namespace talvero::keys
