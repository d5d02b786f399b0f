#include "sendreceive/SendSelection.h"

#include "commands/Commands.h"
#include "commands/LotCommands.h"
#include "commands/TraceCommands.h"
#include "common/FlagFilter.h"
#include "state/FlagFilterState.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/StepRunner.h"
#include "lots/LotUpkeep.h"
#include "transfer/SendPluWindow.h"
#include "transfer/TransferBatch.h"

#include <map>

namespace talvero::sendreceive {

namespace {

using transfer::CommandSink;
using Action = std::function<void(CommandSink&)>;

constexpr int kArticles = 207;  // the line of the article send window

Action builder(bool (*command)(CommandSink&))
{
    return [command](CommandSink& batch) { command(batch); };
}

// A whole table sent: every row not deleted marked as changed first.
Action markedThen(const char* table, bool (*command)(CommandSink&))
{
    return [table, command](CommandSink& batch) {
        db::Execute(db::MarkLiveRowsToSend(QLatin1String(table)));
        command(batch);
    };
}

// Every row of the table, not only the changed ones.
Action unfiltered(bool (*command)(CommandSink&))
{
    return [command](CommandSink& batch) {
        common::SetFlagFilter(0);
        command(batch);
    };
}

// The article send window's answer, asked before the batch takes the work folder (no other send
// waits while it is open): its choice and the filter it left, which its line puts back.
struct ArticleChoice {
    bool send = false;
    QString filter;
};

ArticleChoice askArticles()
{
    ArticleChoice choice;
    choice.send = transfer::ShowSendPlu(nullptr) == 1;  // unset: the articles are not sent
    choice.filter = common::FlagFilter;
    common::SetFlagFilter(1);  // the lines before the articles read the changed rows
    return choice;
}

void sendArticles(CommandSink& batch, const ArticleChoice& choice)
{
    common::FlagFilter = choice.filter;
    if (!choice.send)
        return;
    commands::Command207(batch);
    commands::Command208(batch);
    commands::Command209(batch);
    commands::Command288(batch);
}

// Every live lot of the user's departments goes again (the lot builders keep to the same ones).
void sendLots(CommandSink& batch)
{
    db::Execute(db::MarkLiveRowsToSend(QStringLiteral("RTRC")) + QStringLiteral(" AND STATUS < ")
                + QString::number(10) + lots::UserLotsAnd());
    commands::UpdateLotti(2, batch);
}

struct SendLine {
    const char* text;
    Action action;  // empty: a header, or a line bound to nothing
};

const std::vector<SendLine>& sendLines()
{
    using namespace commands;
    static const std::vector<SendLine> lines = {
        {"---<BILANCE>---", {}},
        {"00201-Configurazione bilancia", builder(Command201)},
        {"00202-Configurazione utente", builder(Command202)},
        {"00204-Operatori", builder(Command204)},
        {"00205-Gruppi a seguire il cliente", builder(Command205)},
        {"00210-Gruppi Merceologici", builder(Command210)},
        {"00211-Testi scontrini", builder(Command211)},
        {"00212-Testi cliente etichetta", builder(Command212)},
        {"00216-Tasti Fissi", builder(Command216)},
        {"00217-Tasti pittogrammi", markedThen("PKEY", Command217)},
        {"00218-Tabella codici IVA", builder(Command218)},
        {"00219-Testi data", builder(Command219)},
        {"00220-Testi pubblicitari per etichette", builder(Command220)},
        {"00221-Tabella Maggiorazioni e sconti", builder(Command221)},
        {"00233-Configurazione tastiera operatore", builder(Command233)},
        {"00261-Configurazione tastiera operatore (APP.05)", builder(Command261)},
        // No command 277 is built: the line is offered and sends nothing.
        {"00277-Configurazione bilancia (TOVA Specifico)", {}},
        {"00279-Configurazione bilancia (TOVA Specifico)", builder(Command279)},
        {"---<REPARTI>---", {}},
        {"00206-Reparti", builder(Command206)},
        {"00213-Riga pubblicitaria", builder(Command213)},
        {"00214-Codici EAN reparto", builder(Command214)},
        {"00215-Tare", builder(Command215)},
        {"00229-Testi descrittivi per reparto", builder(Command229)},
        {"00243-Dati etichetta reparto", builder(Command243)},
        {"---<ARTICOLI>---", {}},
        // Bound to the answer of the article send window when the batch begins (SendAllTrans).
        {"00207-PLU (e tabelle accessorie)", {}},
        {"00208-Dati Etichetta PLU", unfiltered(Command208)},
        {"00209-Ingredienti PLU", unfiltered(Command209)},
        {"---<TESTI DIRETTI E CODICI BREVI>---", {}},
        {"00269-Tabella assoc. testi", markedThen("PLUTRC", Command269)},
        {"00270-Tabella tracciabilita'", sendLots},
        {"00288-Tabella assoc. codici brevi a PLU", unfiltered(Command288)},
        {"---<ETICHETTE>---", {}},
        {"00230-Etichette W6", builder(Command230)},
        {"00242-Impostazione etichette W6", builder(Command242)},
        {"00260-Etichette TOVA", builder(Command260)},
        {"---<FINE>---", {}},
    };
    return lines;
}

}  // namespace

QStringList SendAllLines()
{
    QStringList texts;
    for (const auto& line : sendLines())
        texts << QString::fromUtf8(line.text);
    return texts;
}

bool IsArticlesHeader(const QString& text) { return text == QLatin1String("---<ARTICOLI>---"); }

void SendAllTrans(const transfer::SelectionList& list, const std::function<void(int)>& current)
{
    std::map<int, const Action*> byCommand;
    for (const auto& line : sendLines())
        if (line.action)
            byCommand[transfer::LineCommand(QString::fromUtf8(line.text))] = &line.action;
    basic::StepRunner steps;
    transfer::TransferBatch batch(transfer::WorkFolder::Later);
    bool articlesTicked = false;
    transfer::WalkTickedCommands(list, {}, [&](int command) { articlesTicked = articlesTicked || command == kArticles; });
    const ArticleChoice articles = articlesTicked ? askArticles() : ArticleChoice{};
    const Action articleLine = [&articles](CommandSink& sink) { sendArticles(sink, articles); };
    byCommand[kArticles] = &articleLine;
    batch.takeWorkFolder();
    transfer::WalkTickedCommands(list, current, [&](int command) {
        if (const auto it = byCommand.find(command); it != byCommand.end())
            steps.run([&] { (*it->second)(batch); });
    });
    batch.run(0);
}

}  // namespace talvero::sendreceive
