/*
 * Turns the ticked entries of the receive list into requests and runs them as one batch. A single
 * table supplies both the texts of the window and the request behind each text, so the two cannot
 * drift apart. A ticked line is matched to its request by the command number taken from its text.
 */
#include "sendreceive/ReceiveSelection.h"

#include "platform/basic/StepRunner.h"
#include "state/RunMode.h"
#include "transfer/ReceiveRequests.h"
#include "transfer/TransferBatch.h"

#include <map>

namespace talvero::sendreceive {

namespace {

using transfer::CommandSink;
using Request = void (*)(CommandSink&);

// Wraps the article request so that it has the signature of the table and raises the flag first.
// The flag is thus set only when the articles are ticked, and before the batch runs.
void requestArticles(CommandSink& batch)
{
    mainwin::ReceivingArticles = true;
    transfer::Request207(batch, QString());
}

struct ReceiveLine {
    const char* text;
    Request request;  // nullptr: a header, or a table no request reads
};

// The order of the rows is the order in the window. A new row needs its command number at the
// start of the text, as in "00210-Gruppi Merceologici", and a request, or nullptr if nothing is to
// be read.
const std::vector<ReceiveLine>& receiveLines()
{
    using namespace transfer;
    static const std::vector<ReceiveLine> lines = {
        {"---<BILANCE>---", nullptr},
        {"00200-Network Map", Request200},
        {"00201-Configurazione bilance", Request201},
        {"00202-Configurazione utente", Request202},
        {"00204-Operatori", Request204},
        {"00205-Gruppi a seguire il cliente", nullptr},
        {"00210-Gruppi Merceologici", Request210},
        {"00211-Testi scontrini", Request211},
        {"00212-Testi cliente etichetta", Request212},
        {"00216-Tasti Fissi", Request216},
        {"00217-Tasti pittogrammi", Request217},
        {"00218-Tabella codici IVA", Request218},
        {"00219-Testi data", Request219},
        {"00233-Configurazione tastiera operatore", Request233},
        {"00239-Configurazione COM1 e COM2 bilance", Request239},
        {"00261-Configurazione tastiera operatore (APP.05)", Request261},
        {"00277-Configurazione bilancia - TOVA Specifico", Request277},
        {"00279-Configurazione bilancia - TOVA specifico", Request279},
        {"---<REPARTI>---", nullptr},
        {"00206-Reparti", Request206},
        {"00213-Riga pubblicitaria", Request213},
        {"00214-Codici EAN reparto", Request214},
        {"00215-Tare", Request215},
        {"00229-Testi descrittivi per reparto", Request229},
        {"00243-Dati etichetta reparto", Request243},
        {"00269-Tracciabilita' assoc. testi", Request269},
        {"---<ARTICOLI>---", nullptr},
        {"00207-PLU", requestArticles},
        {"00208-Dati Etichetta PLU", Request208},
        {"00209-Ingredienti PLU", Request209},
        {"---<ETICHETTE>---", nullptr},
        {"00230-Etichette W6", Request230},
        {"00242-Impostazione etichette W6", Request242},
        {"00260-Etichette TOVA", Request260},
        {"---<FINE>---", nullptr},
    };
    return lines;
}

}  // namespace

QStringList ReceiveAllLines()
{
    QStringList texts;
    for (const auto& line : receiveLines())
        texts << QString::fromUtf8(line.text);
    return texts;
}

void ReceiveAllTrans(const transfer::SelectionList& list, const std::function<void(int)>& current)
{
    std::map<int, Request> byCommand;
    // Rows without a request are left out, so a ticked header or "00205" finds no entry below and
    // adds nothing to the batch.
    for (const auto& line : receiveLines())
        if (line.request)
            byCommand[transfer::LineCommand(QString::fromUtf8(line.text))] = line.request;
    basic::StepRunner steps;
    {
        transfer::TransferBatch batch;
        transfer::WalkTickedCommands(list, current, [&](int command) {
            // Each request is its own step: one that fails while being added does not keep the
            // following ones out of the batch.
            if (const auto it = byCommand.find(command); it != byCommand.end())
                steps.run([&] { it->second(batch); });
        });
        // The walk above only fills the batch; the transfer starts here, after all ticked entries
        // have been handled.
        batch.run(0);
    }
    // The flag is lowered after the inner block has ended, when the batch has run and been
    // destroyed. Lowering it earlier would take it away while articles are still being read.
    mainwin::ReceivingArticles = false;
}

}  // namespace talvero::sendreceive
