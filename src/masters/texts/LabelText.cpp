#include "masters/texts/LabelText.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"

namespace talvero::texts {

std::optional<QString> LoadLabelText()
{
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM TETICHE"));
        if (rs.eof())
            return std::nullopt;
        return rs.field(QStringLiteral("TETICHET")).toString();
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
        return std::nullopt;
    }
}

bool SaveLabelText(const QString& text)
{
    ui::HourglassScope hourglass;
    bool exists = false;
    try {
        exists = !db::Select(QStringLiteral("SELECT * FROM TETICHE")).eof();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
        return false;
    }
    try {
        db::Execute(exists ? db::Sql("UPDATE TETICHE SET TETICHET = '%1'").text(text).sql()
                           : db::Sql("INSERT INTO TETICHE (TETICHET) VALUES ('%1')").text(text).sql());
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), exists ? QStringLiteral("ModifyData") : QStringLiteral("SaveData"), e);
        return false;
    }
}

bool DeleteLabelText()
{
    try {
        db::Execute(QStringLiteral("DELETE FROM TETICHE"));
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("DeleteData"), e);
        return false;
    }
}

}  // namespace talvero::texts
