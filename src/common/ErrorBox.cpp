#include "common/ErrorBox.h"

#include "common/HandlerErrors.h"
#include "common/TransferLogs.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/BatchUi.h"
#include "state/RunMode.h"
#include "state/TransferState.h"

namespace talvero::common {

ErrorBoxForm ErrorBoxForm::ProcedureError() { return QuietError().withBeep(); }

ErrorBoxForm ErrorBoxForm::ProcedureErrorBlank() { return QuietErrorBlank().withBeep(); }

ErrorBoxForm ErrorBoxForm::QuietError() { return {}; }

ErrorBoxForm ErrorBoxForm::QuietErrorBlank() { return {{.number = ErrorNumberForm::WithLeadingBlank}}; }

ErrorBoxForm ErrorBoxForm::Debug() { return {db::ErrorForm::Debug()}; }

ErrorBoxForm ErrorBoxForm::DebugLine() { return Debug().joinedBy(QStringLiteral(" Error: "), QStringLiteral(" ")); }

ErrorBoxForm ErrorBoxForm::Plain() { return {{.joint = {}, .buttonsAndIcon = ui::mb::OKOnly, .title = {}}}; }

ErrorBoxForm ErrorBoxForm::Engine() { return Plain().throughEngine(); }

ErrorBoxForm ErrorBoxForm::Failure()
{
    return Plain().withButtons(ui::mb::OKOnly | ui::mb::Critical).titled(QStringLiteral("Errore"));
}

ErrorBoxForm ErrorBoxForm::Dashed() { return Failure().joinedBy({}, QStringLiteral(" - ")); }

ErrorBoxForm ErrorBoxForm::Description()
{
    ErrorBoxForm form = Failure().joinedBy({}, {});
    form.number = ErrorNumberForm::Omitted;
    return form;
}

ErrorBoxForm ErrorBoxForm::PlainDescription() { return Description().withButtons(ui::mb::OKOnly).titled({}); }

ErrorBoxForm ErrorBoxForm::PlainErrore() { return Plain().joinedBy(QStringLiteral(" Errore:"), QStringLiteral(" ")); }

ErrorBoxForm ErrorBoxForm::SystemError()
{
    return QuietError()
        .joinedBy(QStringLiteral("_Error nr.:"), QStringLiteral(" "))
        .withButtons(ui::mb::OKOnly | ui::mb::Critical)
        .titled(QStringLiteral("Errore di sistema"));
}

ErrorBoxForm ErrorBoxForm::Silent() { return {{}, Delivery::Silent}; }

ErrorBoxForm ErrorBoxForm::SilentLogged() { return {{}, Delivery::SilentLogged}; }

ErrorBoxForm ErrorBoxForm::titled(const QString& text) const
{
    ErrorBoxForm form = *this;
    form.title = text;
    return form;
}

ErrorBoxForm ErrorBoxForm::debugTitled() const { return titled(QStringLiteral("DEBUG")); }

ErrorBoxForm ErrorBoxForm::withBeep(bool on) const
{
    ErrorBoxForm form = *this;
    form.beep = on;
    return form;
}

ErrorBoxForm ErrorBoxForm::withButtons(int buttons) const
{
    ErrorBoxForm form = *this;
    form.buttonsAndIcon = buttons;
    return form;
}

ErrorBoxForm ErrorBoxForm::joinedBy(const QString& joint, const QString& separator) const
{
    ErrorBoxForm form = *this;
    form.joint = joint;
    form.separator = separator;
    return form;
}

ErrorBoxForm ErrorBoxForm::withBlanksAfterNr(int blanks) const
{
    ErrorBoxForm form = *this;
    form.joint = QStringLiteral("_Error Nr.:") + QString(blanks, QLatin1Char(' '));
    return form;
}

ErrorBoxForm ErrorBoxForm::throughEngine() const
{
    ErrorBoxForm form = *this;
    form.delivery = Delivery::Engine;
    return form;
}

QString ErrorText(const ErrorBoxForm& form, const QString& procedure, long number, const QString& description)
{
    return form.text(procedure, number, description);
}

int Show(const ErrorBoxForm& form, const QString& text)
{
    using Delivery = ErrorBoxForm::Delivery;
    switch (form.delivery) {
    case Delivery::Silent:
        return 0;
    case Delivery::SilentLogged:
        LogBadRow(transfer::CurrentCommand, text);
        return 0;
    case Delivery::Engine:
        // Whatever ui service is installed, an unattended run shows no box (and gives no beep).
        if (mainwin::Unattended) {
            ui::BatchUi batch;
            return batch.MsgBox(text, form.buttonsAndIcon, form.title);
        }
        break;
    case Delivery::Box:
        break;
    }
    return form.show(text);
}

int Show(const ErrorBoxForm& form, const QString& procedure, long number, const QString& description)
{
    if (form.delivery == ErrorBoxForm::Delivery::SilentLogged)
        return Show(form, QStringLiteral("ELABORAZIONE INTERROTTA, ERRORE %1 %2").arg(number).arg(description));
    return Show(form, ErrorText(form, procedure, number, description));
}

int Show(const ErrorBoxForm& form, const QString& procedure, const basic::BasicError& error)
{
    // Another station holding the database is said in the same words everywhere, whatever the
    // procedure's own form of an error.
    if (db::IsBusyError(error))
        return Show(form, BusyArchiveText());
    return Show(form, procedure, error.number(), error.description());
}

int Show(const db::ErrorForm& form, const QString& procedure, const basic::BasicError& error)
{
    return Show(ErrorBoxForm{form}, procedure, error);
}

bool ReadOrOfferAgain(const ErrorBoxForm& form, const QString& procedure, const std::function<void()>& read)
{
    const ErrorBoxForm asking = form.withButtons((form.buttonsAndIcon & ~ui::mb::ButtonsMask) | ui::mb::RetryCancel);
    for (;;) {
        try {
            read();
            return true;
        } catch (const basic::BasicError& e) {
            if (!db::IsBusyError(e)) {  // reading again would fail again: told as the form tells it
                Show(form, procedure, e);
                return false;
            }
            if (Show(asking, procedure, e) != ui::mb::Retry)
                return false;
        }
    }
}

bool PassedOverByLookup(const basic::BasicError& error) { return error.number() == db::err::ConnectionUnusable; }

}  // namespace talvero::common
