#include "common/HandlerErrors.h"

#include "common/ErrorBox.h"
#include "common/TransferLogs.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"

namespace talvero::common {

QString BusyArchiveText() { return db::BusyArchiveText(); }

QString HandlerErrorText(const basic::BasicError& error)
{
    return db::IsBusyError(error) ? BusyArchiveText() : error.description();
}

void TellHandlerError(const basic::BasicError& error) { Show(ErrorBoxForm::Failure(), HandlerErrorText(error)); }

void TellEventFailure(const QString& receiver, std::exception_ptr error)
{
    QString text;
    QString logged;
    try {
        std::rethrow_exception(error);
    } catch (const basic::BasicError& e) {
        text = HandlerErrorText(e);
        logged = QStringLiteral("%1 %2").arg(e.number()).arg(e.description());
    } catch (const std::exception& e) {
        text = logged = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = logged = QStringLiteral("errore sconosciuto");
    }
    try {
        WriteLogApp(QStringLiteral("Errore non gestito in ") + receiver + QStringLiteral(": ") + logged);
    } catch (...) {  // a log that cannot be written leaves the box to tell it
    }
    Show(ErrorBoxForm::Failure(), text);
}

}  // namespace talvero::common
