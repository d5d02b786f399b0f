#include "answers/InterpretRCmd.h"

#include "answers/AnswerLine.h"
#include "answers/AnswerTables.h"
#include "answers/AnswerTransactions.h"
#include "answers/sales/ReceiptLookups.h"
#include "answers/xml/XmlAnswerReader.h"
#include "common/TransferLogs.h"
#include "db/StepBatch.h"
#include "platform/basic/Strings.h"
#include "platform/files/FileChecks.h"
#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Ui.h"
#include "state/AnswerState.h"
#include "state/TransferState.h"
#include "transfer/AnswerInterpreter.h"

#include <exception>

namespace talvero::answers {

namespace {

using common::WriteAnswerLog;

QHash<int, LineHandler>& salesHandlers()
{
    static QHash<int, LineHandler> handlers;
    return handlers;
}

// The handler of a number in the table of the current mode; nullptr when the table has no row.
// `acknowledgement`: the handler is one of a send's acknowledgements, which mark keys in memory.
const LineHandler* handlerFor(int code, bool& acknowledgement)
{
    acknowledgement = false;
    if (transfer::CurrentCommand == 0) {
        const auto& table = ReceiveHandlers();
        const auto it = table.constFind(code);
        return it == table.cend() ? nullptr : &it.value();
    }
    const auto& sales = salesHandlers();
    if (const auto it = sales.constFind(code); it != sales.cend())
        return &it.value();
    if (const auto it = SalesHandlers().constFind(code); it != SalesHandlers().cend())
        return &it.value();
    const auto& table = AcknowledgementHandlers();
    const auto it = table.constFind(code);
    acknowledgement = true;
    return it == table.cend() ? nullptr : &it.value();
}

void unknownLine(const QString& line)
{
    if (line.left(11) == QLatin1String("Bilancia IP")) {
        if (transfer::CurrentCommand != 0
            && line.contains(QStringLiteral("Errore di collegamento"), Qt::CaseInsensitive))
            transfer::LinkErrorFlag = 1;
        WriteAnswerLog(line);
        return;
    }
    WriteAnswerLog(QStringLiteral("COMANDO NON RICONOSCIUTO :") + line);
}

// One line of an answer file and the handler it goes to.
struct AnswerLine {
    const QString& text;
    qint64 number = 0;
    const LineHandler* handler = nullptr;
    bool acknowledgement = false;  // a send's answer: it stores no row of its own
};

AnswerLine classify(const QString& line)
{
    AnswerLine answer{line};
    answer.number = LeadingValue(ColsView(line, 2, 6));
    if (answer.number > 0 && answer.number < 100000)
        answer.handler = handlerFor(static_cast<int>(answer.number), answer.acknowledgement);
    else
        answer.acknowledgement = transfer::CurrentCommand != 0;
    return answer;
}

void handleLine(const AnswerLine& answer)
{
    ui::SetStatusText(3, basic::Joined({u"Elaborazione risposta bilance in corso - ", ColsView(answer.text, 2, 6), u" ",
                                        QString::number(AnswerLineCount + 1), u" - Attendere prego"}));
    ++AnswerLineCount;
    if (answer.number != 512)
        sales::ForgetReceiptLookups();
    if (!answer.handler)
        unknownLine(answer.text);
    else if (*answer.handler)
        (*answer.handler)(answer.text);
}

}  // namespace

bool InterpretRCmd(const QString& path)
{
    ui::HourglassScope hourglass;
    const QString file = files::ResolveFileNoCase(files::NativePath(path));
    WriteAnswerLog(QStringLiteral("INIZIO TRANSAZIONE"));
    ReceiptLinesSeen.clear();
    sales::ForgetReceiptLookups();
    bool ok = true;
    // Each line in its own savepoint: a line whose error escapes leaves nothing, the lines before it
    // are committed and a new read of the file brings the rest (the duplicate rule adds nothing twice).
    db::StepBatch batch(kLinesPerTransaction);
    try {
        if (!files::FileExists(file))
            throw std::runtime_error("file di risposta non trovato");
        ui::PacedEvents events;
        for (const QString& line : files::ReadLines(file)) {
            events();
            // Acknowledgements take no write transaction of their own: a send's answer is read
            // while another station may hold the database for writing.
            if (const AnswerLine answer = classify(line); answer.acknowledgement)
                handleLine(answer);
            else
                batch.step([&] { handleLine(answer); });
        }
        batch.commit();
        WriteAnswerLog(QStringLiteral("FINE TRANSAZIONE"));
    } catch (const std::exception& e) {
        try {
            batch.commit();
        } catch (const std::exception&) {  // the lines of this transaction are read again next time
        }
        // No "FINE TRANSAZIONE": the block of this answer stays open in the log, and the batch
        // that waited for it fails.
        common::WriteAnswerReadError(path, QString::fromUtf8(e.what()));
        ok = false;
    }
    ui::SetStatusText(3, QString());
    return ok;
}

void InstallAnswerInterpreter()
{
    transfer::SetAnswerInterpreter({[](const QString& path) { return InterpretRCmd(path); },
                                    [](const QString& path, int16_t& flag) { return InterpretXmlCmd(path, flag); }});
}

void SetSalesAnswerHandler(int code, LineHandler handler)
{
    if (handler)
        salesHandlers().insert(code, std::move(handler));
    else
        salesHandlers().remove(code);
}

}  // namespace talvero::answers
