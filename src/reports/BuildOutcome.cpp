/*
 * Keeps the message of the latest failed report build in one process-wide text, so that a build
 * can return just false and its caller can show the reason later. A successful build does not
 * clear the text.
 */
#include "reports/BuildOutcome.h"

#include "common/ErrorBox.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"

namespace talvero::reports {

namespace {
QString& lastError()
{
    static QString text;
    return text;
}
}  // namespace

QString LastBuildError() { return lastError(); }

void NoteBuildError(const std::exception& error)
{
    const auto* basicError = dynamic_cast<const basic::BasicError*>(&error);
    // Another station holding the database is told in the same words everywhere.
    if (basicError && db::IsBusyError(*basicError))
        lastError() = db::BusyArchiveText();
    else
        lastError() = basicError ? basicError->description() : QString::fromUtf8(error.what());
}

void SayBuildFailed()
{
    common::Show(common::ErrorBoxForm::QuietError(),
                 QStringLiteral("Impossibile preparare il rapporto: ") + LastBuildError());
}

double Share(double part, double whole) { return whole == 0 ? 0.0 : part / whole * 100.0; }

int64_t NumberOfField(const QString& text, const QString& caption)
{
    // Blanks around the number are accepted; an empty field, a decimal or a number too large for
    // 64 bits raises error 13 with the caption in its text.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw basic::BasicError(13, QStringLiteral("il campo \"%1\" non contiene un numero").arg(caption));
    return n;
}

}  // namespace talvero::reports
