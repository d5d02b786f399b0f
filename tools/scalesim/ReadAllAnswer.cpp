/*
 * Answers a read-all request from the records in ScaleMemory, rebuilding each line from header and
 * body, or gives one error line when none fits.
 */
#include "ReadAllAnswer.h"

#include "ScaleMemory.h"
#include "ScaleRecordFields.h"

namespace talvero::scalesim {

namespace {

QString header(int command, const QString& operation, const QString& department, const QString& scale)
{
    return QLatin1Char('0') + QString::number(command).rightJustified(5, QLatin1Char('0')) + operation + department
        + scale;
}

bool readByKind(int command) { return command == 211 || command == 239; }

}  // namespace

QStringList StoredRowsAnswer(const RecordFields& request, const ScaleMemory& memory)
{
    const bool pictureKeys = request.command == 216 && request.body.startsWith(QStringLiteral("144"));
    // Picture keys are looked up under 217, but the error line below still names the command that
    // was asked, 216.
    const int command = pictureKeys ? 217 : request.command;
    const bool oneScale = request.scale != QStringLiteral("00");
    QStringList lines;
    // Asks for all scales, because a single scale also needs the records stored under 00; the loop
    // drops the other scales' records.
    for (const StoredRecord& r : memory.records(command, request.department, QStringLiteral("00"))) {
        if (oneScale && r.scale != request.scale && r.scale != QStringLiteral("00"))
            continue;
        if (readByKind(command) && !r.key.startsWith(request.body.left(1)))
            continue;
        lines << header(r.command, QStringLiteral("0007"), r.department, r.scale) + r.body;
    }
    if (lines.isEmpty())
        lines << header(request.command, QStringLiteral("2007"), request.department, request.scale);
    return lines;
}

}  // namespace talvero::scalesim
