/*
 * Keeps the header and footer texts printed for each department and supplies the marker characters
 * that can be put into them. Loading and deleting first check that the current user may see the
 * department, then work on its TESTOSCO row by number. SpecialCharacters and SpecialMarker belong
 * together: an entry's place in the list is the position that selects its marker.
 */
#include "masters/texts/ReceiptTexts.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/RowSave.h"
#include "state/CurrentUser.h"

namespace talvero::texts {

std::optional<QChar> SpecialMarker(int position)
{
    // Position -1 gives 210, the line break, 0 gives 211 and 44 gives 255, the last one allowed;
    // 45 has no marker.
    const int code = kLineBreakMarker + 1 + position;
    if (code > 255)
        return std::nullopt;
    return QChar(char16_t(code));  // the code page's upper half is Latin-1 here
}

QStringList SpecialCharacters()
{
    QStringList out;
    try {
        for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM CARAT")); !rs.eof(); rs.moveNext())
            out << rs.field(QStringLiteral("DESCAR")).toString();
    } catch (const basic::BasicError&) {  // the list as far as it got
    }
    return out;
}

// A text of 139 characters still takes the marker and reaches 140; one of 140 comes back
// unchanged.
QString AppendMarker(const QString& text, QChar marker)
{
    return text.size() < kReceiptTextWidth ? text + marker : text;
}

bool ReceiptDepartmentVisible(const QString& department) { return settings::userDepartments().allows(department); }

std::optional<ReceiptTexts> LoadReceiptTexts(const QString& department)
{
    // A hidden department looks to the caller like one without a row, and no query is run for it.
    if (basic::Val(department) <= 0 || !ReceiptDepartmentVisible(department))
        return std::nullopt;
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed()));
        if (rs.eof())
            return std::nullopt;
        return ReceiptTexts{rs.field(QStringLiteral("HEADER")).toString(),
                            rs.field(QStringLiteral("FOOTER")).toString()};
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
        return std::nullopt;
    }
}

bool SaveReceiptTexts(const QString& department, const ReceiptTexts& texts)
{
    ui::HourglassScope hourglass;
    return masters::Written(masters::SaveRow({
        .query = [&] { return db::Sql("SELECT * FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed()).sql(); },
        .statement =
            [&](bool exists) {
                db::SqlRow row(QStringLiteral("TESTOSCO"));
                // Both texts are passed with the same 140 limit that AppendMarker keeps to. The
                // row serves as update or insert, depending on what the query found.
                row.key(QStringLiteral("CODREP"), department.trimmed(), db::KeyKind::Number)
                    .text(QStringLiteral("HEADER"), texts.header, kReceiptTextWidth)
                    .text(QStringLiteral("FOOTER"), texts.footer, kReceiptTextWidth);
                return exists ? row.update() : row.insert();
            },
    }));
}

bool DeleteReceiptTexts(const QString& department)
{
    // For a hidden department false comes back before any statement is built.
    if (!ReceiptDepartmentVisible(department))
        return false;
    return masters::DeleteRows(
        [&] { return db::Sql("DELETE FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed()).sql(); });
}

}  // namespace talvero::texts
