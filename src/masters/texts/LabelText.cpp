/*
 * Reads, writes and deletes the one label text kept in TETICHE. Loading handles its own database
 * errors, while saving and deleting hand their statements to the shared row helpers and return the
 * outcome as a bool.
 */
#include "masters/texts/LabelText.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "masters/frame/RowSave.h"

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
        // Some errors bring up no box, but the caller gets nullopt in both cases, just as for an
        // empty table.
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
        return std::nullopt;
    }
}

bool SaveLabelText(const QString& text)
{
    ui::HourglassScope hourglass;
    return masters::Written(masters::SaveRow({
        .query = [] { return QStringLiteral("SELECT * FROM TETICHE"); },
        .statement =
            [&](bool exists) {
                // The lambda holds text by reference, so it may run only while this call lasts.
                return exists ? db::Sql("UPDATE TETICHE SET TETICHET = '%1'").text(text).sql()
                              : db::Sql("INSERT INTO TETICHE (TETICHET) VALUES ('%1')").text(text).sql();
            },
    }));
}

bool DeleteLabelText()
{
    return masters::DeleteRows([] { return QStringLiteral("DELETE FROM TETICHE"); });
}

}  // namespace talvero::texts
