#include "masters/texts/ReceiptTexts.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "state/CurrentUser.h"

namespace talvero::texts {

std::optional<QChar> SpecialMarker(int position)
{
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

QString AppendMarker(const QString& text, QChar marker)
{
    return text.size() < kReceiptTextWidth ? text + marker : text;
}

bool ReceiptDepartmentVisible(const QString& department) { return settings::userDepartments().allows(department); }

std::optional<ReceiptTexts> LoadReceiptTexts(const QString& department)
{
    if (basic::Val(department) <= 0 || !ReceiptDepartmentVisible(department))
        return std::nullopt;
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed()));
        if (rs.eof())
            return std::nullopt;
        return ReceiptTexts{rs.field(QStringLiteral("HEADER")).toString(), rs.field(QStringLiteral("FOOTER")).toString()};
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
        return std::nullopt;
    }
}

bool SaveReceiptTexts(const QString& department, const ReceiptTexts& texts)
{
    ui::HourglassScope hourglass;
    bool exists = false;
    try {
        exists = !db::Select(db::Sql("SELECT * FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed())).eof();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
        return false;
    }
    try {
        db::SqlRow row(QStringLiteral("TESTOSCO"));
        row.key(QStringLiteral("CODREP"), department.trimmed(), db::KeyKind::Number)
            .text(QStringLiteral("HEADER"), texts.header, kReceiptTextWidth)
            .text(QStringLiteral("FOOTER"), texts.footer, kReceiptTextWidth);
        db::Execute(exists ? row.update() : row.insert());
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), exists ? QStringLiteral("ModifyData") : QStringLiteral("SaveData"), e);
        return false;
    }
}

bool DeleteReceiptTexts(const QString& department)
{
    if (!ReceiptDepartmentVisible(department))
        return false;
    try {
        db::Execute(db::Sql("DELETE FROM TESTOSCO WHERE CODREP = %1").number(department.trimmed()));
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("DeleteData"), e);
        return false;
    }
}

}  // namespace talvero::texts
