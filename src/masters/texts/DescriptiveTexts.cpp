#include "masters/texts/DescriptiveTexts.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/RowSave.h"
#include "state/Setup.h"
#include "state/CurrentUser.h"

namespace talvero::texts {

namespace {

const QString kService = QStringLiteral("Messaggio di Servizio");
constexpr int kTextWidth = 100;

db::Sql RowOf(const char* pattern, const QString& department, const QString& number)
{
    db::Sql sql(pattern);
    sql.number(department.trimmed()).number(number.trimmed());
    return sql;
}

}  // namespace

bool DescriptiveTexts::visible() const { return settings::userDepartments().allows(department); }

void DescriptiveTexts::load()
{
    ClearMask();
    rows.clear();
    dataChanged = false;
}

void DescriptiveTexts::ClearMask()
{
    number.clear();
    text.clear();
    saveCaption = QStringLiteral("&Inserisci");
    saveEnabled = deleteEnabled = false;
}

void DescriptiveTexts::setDepartment(const QString& code)
{
    const bool changedDepartment = code != department;
    department = code;
    if (!code.isEmpty())
        dataChanged = true;
    departmentName = lookups::GetDesRep(code, 0);
    if (changedDepartment)
        ClearMask();
    ShowData();
}

void DescriptiveTexts::ShowData()
{
    ui::HourglassScope hourglass;
    rows.clear();
    if (department.trimmed().isEmpty() || !visible())
        return;
    try {
        for (db::Recordset rs = db::Select(db::Sql(QStringLiteral("SELECT * FROM TDESC WHERE CODREP = %1 AND ")
                                                   + db::Flag() + QStringLiteral(" < 2 ORDER BY CODTES ASC"))
                                               .number(department.trimmed()));
             !rs.eof(); rs.moveNext())
            rows.push_back({rs.field(QStringLiteral("CODTES")).toString().trimmed(),
                            rs.field(QStringLiteral("DESCR1")).toString().trimmed()});
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("ShowData"), e);
    }
}

void DescriptiveTexts::DesRep()
{
    if (number.trimmed().isEmpty())
        return;
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs =
            db::Select(RowOf("SELECT * FROM TDESC WHERE CODREP = %1 AND CODTES = %2", department, number));
        if (rs.eof()) {
            saveCaption = QStringLiteral("&Inserisci");
            saveEnabled = deleteEnabled = false;
            return;
        }
        const basic::Variant stored = rs.field(QStringLiteral("DESCR1"));
        if (!stored.isNull())
            text = stored.toString();
        saveCaption = QStringLiteral("&Modifica");
        saveEnabled = deleteEnabled = true;
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
    }
}

bool DescriptiveTexts::numberFocused()
{
    if (departmentName.trimmed().isEmpty())
        return false;
    text.clear();
    DesRep();
    return true;
}

bool DescriptiveTexts::numberLeft()
{
    if (basic::Val(number) <= 50)
        return true;
    ui::MsgBox(QStringLiteral("Massimo 50 testi"), ui::mb::OKOnly | ui::mb::Critical,
               QStringLiteral("Messaggio di servizio"));
    return false;
}

void DescriptiveTexts::setNumber(const QString& code)
{
    number = code;
    if (!code.isEmpty())
        dataChanged = true;
}

void DescriptiveTexts::setText(const QString& value)
{
    text = value;
    saveEnabled = !text.trimmed().isEmpty();
}

void DescriptiveTexts::listClicked(const QString& code)
{
    setNumber(code);
    saveCaption = QStringLiteral("&Modifica");
    DesRep();
}

masters::RowSaved DescriptiveTexts::writeRow(int flag, bool inserts)
{
    return masters::SaveRow({
        .query =
            [this] { return RowOf("SELECT * FROM TDESC WHERE CODREP = %1 AND CODTES = %2", department, number).sql(); },
        .statement =
            [&](bool exists) {
                if (!exists && !inserts)
                    return QString();  // a text that is not there stays away
                db::SqlRow row(QStringLiteral("TDESC"));
                row.key(QStringLiteral("CODREP"), department.trimmed(), db::KeyKind::Number)
                    .key(QStringLiteral("CODTES"), number.trimmed(), db::KeyKind::Number)
                    .text(QStringLiteral("DESCR1"), text, kTextWidth)
                    .number(QStringLiteral("FLAG"), qint64(flag));
                return exists ? row.update() : row.insert();
            },
    });
}

bool DescriptiveTexts::save()
{
    ui::HourglassScope hourglass;
    const auto refuse = [](const char* message) {
        ui::MsgBox(QString::fromUtf8(message), ui::mb::OKOnly | ui::mb::Exclamation, kService);
        return false;
    };
    if (department.trimmed().isEmpty())
        return refuse("Digitare il codice del reparto.");
    if (number.trimmed().isEmpty())
        return refuse("Digitare il codice.");
    if (!visible())
        return refuse("Digitare il codice del reparto.");
    const masters::RowSaved saved = writeRow(1, true);
    if (saved == masters::RowSaved::NotAsked)
        return false;
    ShowData();
    ClearMask();
    dataChanged = false;
    return masters::Written(saved);
}

void DescriptiveTexts::remove()
{
    if (ui::MsgBox(QStringLiteral("Confermare la cancellazione del testo ?"), ui::mb::YesNo, kService) == ui::mb::Yes
        && visible() && !number.trimmed().isEmpty()) {
        writeRow(2, false);
        ShowData();
    }
    ClearMask();
    dataChanged = false;
}

void DescriptiveTexts::print()
{
    if (onPrint)
        onPrint(QStringLiteral("Tabella testi descrittivi per reparto"), QString(),
                settings::setup().CartellaRapporti + QStringLiteral("\\TDESC.RPT"));
}

void DescriptiveTexts::clear()
{
    department.clear();
    departmentName.clear();
    rows.clear();
    ClearMask();
}

}  // namespace talvero::texts
