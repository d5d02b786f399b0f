#include "db/ErrorForm.h"

#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"

namespace talvero::db {

QString ErrorNumberText(long number, ErrorNumberForm form)
{
    if (form == ErrorNumberForm::Omitted)
        return {};
    const bool blank = form == ErrorNumberForm::WithLeadingBlank && number >= 0;
    return (blank ? QStringLiteral(" ") : QString()) + QString::number(number);
}

ErrorForm ErrorForm::Debug()
{
    return {.joint = QStringLiteral(" Error: "),
            .separator = QStringLiteral("\r"),
            .buttonsAndIcon = ui::mb::OKOnly | ui::mb::Critical,
            .title = QStringLiteral("DEBUG")};
}

QString ErrorForm::text(const QString& procedure, long errorNumber, const QString& description) const
{
    return procedure + joint + ErrorNumberText(errorNumber, number) + separator + description;
}

int ErrorForm::show(const QString& boxText) const
{
    if (beep)
        ui::Beep();
    return ui::MsgBox(boxText, buttonsAndIcon, title);
}

int ErrorForm::show(const QString& procedure, const basic::BasicError& error) const
{
    return show(IsBusyError(error) ? BusyArchiveText() : text(procedure, error.number(), error.description()));
}

}  // namespace talvero::db
