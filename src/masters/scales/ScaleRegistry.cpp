/*
 * Describes the table BILANCE to the generic master window and answers the questions about a scale
 * that the table description cannot. ScalesTable supplies columns, texts and the extra delete; the
 * window calls the other functions from its hooks and lookups. For a scale type, FindBil gives the
 * picture name and ScalePicturePath turns it into a file path, so the two are called in that
 * order.
 */
#include "masters/scales/ScaleRegistry.h"

#include "common/lookups/ReferenceCheck.h"
#include "db/Sql.h"
#include "masters/frame/TableController.h"
#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"

#include <QHash>

namespace talvero::scales {

using masters::MasterTableSpec;

// Built on the first call and shared from then on; callers get a reference to the one constant
// object.
const MasterTableSpec& ScalesTable()
{
    static const MasterTableSpec spec{
        .caption = "Anagrafica bilance",
        .table = "BILANCE",
        .key = {.column = "CODBIL", .emptyLooksUp = false, .leave = masters::KeyLeave::ClearsAndLooksUp},
        .description = {.column = "DESBIL", .width = 50, .clearKeeps = true},
        .fields = {{.index = 2, .column = "CODTIP", .width = 10}},
        .list = {.order = "CODBIL",
                 .columns = {{"Codice", "CODBIL"}, {"Descrizione", "DESBIL"}, {"Tipo bilancia", "DESTIP"}}},
        .remove = masters::DeletePart{.errorsPassed = {91, 3420}},
        .print = {.title = "Lista bilance",
                  .report = "\\BILANCE.RPT",
                  .selection = masters::KeySelection("{Bilance.CODBIL} = ")},
        .messages = {.missingKey = "Digitare il codice della bilancia.",
                     .missingDescription = "Digitare la descrizione della bilancia.",
                     .deleteQuestion = "Confermare la cancellazione della bilancia ?"},
        // The scale's departments go before the scale, in one transaction with it.
        .hooks = {.alsoDeleted =
                      [](masters::TableController& c) {
                          // The key condition of the scale serves for BILREP as well because both
                          // tables name the scale code CODBIL.
                          db::Execute(QStringLiteral("DELETE FROM BILREP WHERE %1").arg(c.keyWhere()));
                      }},
    };
    return spec;
}

// Each row gives two characters with the same flags. The digits are the row's number in binary,
// lowest bit first: row 6 is 0110, so "6" and "V" give "0110", and row 1 gives "1000". "@" stands
// outside this order and is added by itself. The match is exact, so a character with a blank
// beside it gives the empty text.
QString NBMask(const QString& sctype)
{
    static const QHash<QString, QString> flags = [] {
        QHash<QString, QString> h;
        const char* rows[][3] = {{"0", "P", "0000"}, {"1", "Q", "1000"}, {"2", "R", "0100"}, {"3", "S", "1100"},
                                 {"4", "T", "0010"}, {"5", "U", "1010"}, {"6", "V", "0110"}, {"7", "W", "1110"},
                                 {"8", "X", "0001"}, {"9", "Z", "1001"}, {":", "(", "0101"}, {";", "\\", "1101"},
                                 {"<", ")", "0011"}, {"-", "^", "1011"}, {">", "_", "1111"}};
        for (const auto& row : rows) {
            h.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[2]));
            h.insert(QString::fromLatin1(row[1]), QString::fromLatin1(row[2]));
        }
        h.insert(QStringLiteral("@"), QStringLiteral("1000"));
        return h;
    }();
    return flags.value(sctype);
}

ScaleType FindBil(const QString& code, const QString& pictureBefore)
{
    ScaleType type{QStringLiteral("Codice non presente in tabella"), QString()};
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM TIPOBILANCIA WHERE CODICE = '%1'").text(code));
        if (!rs.eof()) {
            type.description = rs.field(QStringLiteral("DESCOD")).toString();
            const basic::Variant picture = rs.field(QStringLiteral("BILIMAGE"));
            // The earlier picture is kept only for a row whose BILIMAGE is Null; a code without a
            // row gives no picture at all.
            type.picture = picture.isNull() ? pictureBefore : picture.toString();
        }
    } catch (const basic::BasicError&) {  // a failing lookup gives the starting values
    }
    return type;
}

// The test for ".." looks at the whole name, so "a..bmp" is refused too. Whether the file exists
// is not checked here; the caller learns that when it loads the picture.
QString ScalePicturePath(const QString& bilimage)
{
    const QString name = bilimage.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char(':')) || name.contains(QStringLiteral("..")))
        return {};
    return files::NativePath(files::ProgramFolder() + QStringLiteral("\\IMAGE\\") + name);
}

bool ConfirmScaleDelete(const QString& scale)
{
    return lookups::ConfirmDeleteOfCode({{QStringLiteral("CODBIL")}, {scale}, 1}, QStringLiteral("Bilance"),
                                        QStringLiteral("bilancia"));
}

}  // namespace talvero::scales
