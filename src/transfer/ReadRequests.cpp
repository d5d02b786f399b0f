/*
 * Builds the records that ask the scales for totals and link state, and queues them in a batch the
 * caller has opened. Each request first sets the shared current command, then composes a header, a
 * body and a closing "|", and passes the text to the sink. Most go through one wrapper that turns
 * a database or file error into a message box, so callers see no such exception. Only command 5
 * can also start the batch itself.
 */
#include "transfer/ReadRequests.h"

#include "common/ErrorBox.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileChecks.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "transfer/CommandSink.h"
#include "records/RecordFields.h"
#include "transfer/TransferBatch.h"

namespace talvero::transfer {

namespace {
constexpr int16_t kBothCopies = 4095;
const QString kCrLf = QStringLiteral("\r\n");

QString header(int16_t command, int16_t operation) { return records::CommandHeader("0", command, operation, 0, 0); }

void begin(int16_t command)
{
    // The number and its text form are set together so that they cannot disagree, and before
    // anything is written.
    CurrentCommand = command;
    CurrentCommandText = QString::number(command);
}

// One record per row of the table, the header and the code column in 2 digits.
QString perRow(int16_t command, int16_t operation, const QString& select, const QString& column)
{
    // Code 3 becomes "03|" after the header. A table without rows gives an empty text, which the
    // caller still hands to the sink.
    QString records;
    db::Recordset rs = db::DbConnection().openRecordset(select);
    for (; !rs.eof(); rs.moveNext())
        records += header(command, operation) + records::PadZero(rs[column], 2) + QLatin1Char('|');
    rs.close();
    return records;
}

// Runs a request's steps; the first error shows the request's box and ends it.
void runRequest(const QString& name, bool beep, const std::function<void()>& steps)
{
    // An error leaves the remaining steps undone, but the hourglass is taken off below in either
    // case.
    try {
        steps();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError().withBeep(beep), name, e);
    }
    ui::SetHourglass(false);
}

void fixedRecord(CommandSink& batch, int16_t command, int16_t operation, const QString& body)
{
    runRequest(QStringLiteral("Command%1").arg(command), true, [&] {
        begin(command);
        batch.WriteCommand(command, header(command, operation) + body + QLatin1Char('|'), kBothCopies);
    });
}
}  // namespace

void Command5(CommandSink& batch, const std::function<void()>& runBatch)
{
    try {
        begin(5);
        batch.WriteCommand(5, header(5, 0) + QLatin1Char('|'), kBothCopies);
        for (const char* text :
             {"<network_maps>", "<network_map mode=\"read\">", "</network_map>", "</network_maps>"}) {
            QString xml = QString::fromLatin1(text) + kCrLf;
            batch.WriteXMLCommand(5, xml);
        }
        // Run inside the try, so an error of the batch shows the same box, and an error while
        // queuing keeps the batch from starting. With an empty function the request is only
        // queued.
        if (runBatch)
            runBatch();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError().debugTitled(), QStringLiteral("Command5"), e);
    }
    ui::SetHourglass(false);
}

void Command5(TransferBatch& batch)
{
    // The batch serves as its own sink; the lambda adds the run that the sink interface is not
    // asked for.
    Command5(batch, [&] { batch.run(5); });
}

void Command404(CommandSink& batch)
{
    runRequest(QStringLiteral("Command404"), true, [&] {
        begin(404);
        // SQLCall reports a failing query; the rows of an earlier call must not stand in for it.
        CommandRecordset.close();
        SQLCall(QStringLiteral("SELECT * FROM OPER"));
        QString records;
        // After a failed query the recordset stays closed, so the loop is passed over and an empty
        // text is written.
        for (; CommandRecordset.isOpen() && !CommandRecordset.eof(); CommandRecordset.moveNext())
            records += header(404, 2) + records::PadZero(CommandRecordset[QStringLiteral("CODOPE")], 2) + QLatin1Char('|');
        CommandRecordset.close();
        batch.WriteCommand(404, records, kBothCopies);
    });
    // Covers the way out through an error, where the close inside the steps was not reached; the
    // shared recordset must not stay open for the next user.
    CommandRecordset.close();
}

void Command408(CommandSink& batch)
{
    // Its box differs from the others' and it leaves the pointer alone.
    try {
        begin(408);
        batch.WriteCommand(
            408, header(408, 7) + QString(19, QLatin1Char('0')) + QString(10, QLatin1Char(' ')) + QLatin1Char('|'),
            kBothCopies);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::SystemError(), QStringLiteral("Command408"), e);
    }
}

void Command411(CommandSink& batch)
{
    runRequest(QStringLiteral("Command411"), true, [&] {
        begin(411);
        // The records are complete before the sink is called, so a failing query writes nothing at
        // all.
        batch.WriteCommand(411, perRow(411, 3, QStringLiteral("SELECT * FROM IVA"), QStringLiteral("CODIVA")),
                           kBothCopies);
    });
}

void Command502(CommandSink& batch) { fixedRecord(batch, 502, 6, QStringLiteral("00000000")); }
void Command504(CommandSink& batch) { fixedRecord(batch, 504, 47, QStringLiteral("00000000")); }
void Command505(CommandSink& batch) { fixedRecord(batch, 505, 47, QString(40, QLatin1Char('0'))); }

void Command512(CommandSink& batch)
{
    runRequest(QStringLiteral("Command512"), false, [&] {
        begin(512);
        // The mere presence of the file decides; its content is not read. Without it the date is
        // day, month and year in two digits each, so the ninth of May starts with "0905".
        const bool allDays = files::FileExists(files::ProgramFile(QStringLiteral("VORMELTRC")));
        const QString date = allDays ? QStringLiteral("000000") : clock::Today().toString(QStringLiteral("ddMMyy"));
        // The XML request goes first, so an error in it also keeps the text record below from
        // being written.
        if (settings::setup().XmlScalesOn != 0) {
            QString xml = QStringLiteral("<tafs><taf mode=\"readall\"><sequence_no>0</sequence_no></taf></tafs>");
            batch.WriteXMLCommand(512, xml);
        }
        batch.WriteCommand(512, header(512, 7) + date + QStringLiteral("00009999") + QLatin1Char('|'), kBothCopies);
    });
}

}  // namespace talvero::transfer
