/*
 * Passes log lines on to the transfer log and, when the setup asks for it, keeps a copy of a file.
 */
#include "answers/TransferLogs.h"

#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"
#include "platform/files/TransferLog.h"
#include "state/Setup.h"

#include <QFile>

namespace talvero::answers {

void WriteLogApp(const QString& text) { files::AppendTransferLog(text); }

void CopyForUpdateLotti(const QString& path)
{
    if (settings::setup().server_log < 2)
        return;
    const QString source = files::NativePath(path);
    if (!QFile::exists(source))
        throw basic::BasicError(files::err::FileNotFound, basic::errorDescription(files::err::FileNotFound));
    const QString copy = source + QStringLiteral(".UPDATELOTTI");
    // QFile::copy does not overwrite, so the earlier copy has to go first; if it cannot be
    // removed, the copy below fails and raises the error.
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        throw basic::BasicError(files::err::PathFileAccess,
                                basic::errorDescription(files::err::PathFileAccess));
}

}  // namespace talvero::answers
