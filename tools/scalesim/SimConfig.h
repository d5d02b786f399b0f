#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::scalesim {

// One refusal: the records of `command` whose key (department and the key columns, or the XML
// element's child value) starts with `key` ("*" every record) are answered with `error`.
struct Refusal {
    QString command;  // "207" for a text record, an element name ("article") for XML
    QString key;
    QString error;  // one digit for the text networks, a number for XML
};

// What a day of sales is drawn from: the seed, and whether the first receipt sells an article
// not from a lot twice (two equal packs, of the same weight and amount); and the scale that rings
// the receipts up, the network's first (two networks of one shop number their scales apart).
struct SalesSeed {
    int seed = 1;
    bool equalPacks = false;
    int scale = 1;
};

struct SimScale {
    int number = 0;
    bool active = true;
};

// What a simulated network is and which faults it plays, from scalesim.ini in the network folder:
//
//   [Rete]
//   Bilance=1,2,3-        scales of the network; "-" after a number: the scale does not answer
//                         (its link state is 1, and a send is answered with its lost link;
//                         on the XML network with its device map, network state 2)
//   Reparti=1,2           departments each scale serves (scale registry answer)
//   [Guasti]
//   Codice=0              the code the driver returns
//   NessunaRisposta=0     1: no answer file is written
//   ErroreCollegamento=   a scale's IP: "Bilancia IP <ip> Errore di collegamento" ends the answer
//   Ritardo=0             milliseconds before the answer is written
//   RispostaTroncata=     N: the answer file stops after its first N lines (0: an empty file)
//   Rifiuti=207 0001000123 1; 206 * 6        text records refused: command, key, error digit
//   RifiutiXml=article 123 5                 XML elements refused: element, child value, error
//   [Vendite]
//   Seme=1                the seed of the sales the scales report
//   ConfezioniUguali=0    1: the first receipt holds its first line without a lot twice
struct SimConfig {
    QList<SimScale> scales{{1, true}};
    QList<int> departments{1};
    int16_t code = 0;
    bool noAnswer = false;
    QString linkErrorIp;
    int delayMs = 0;
    int cutAfter = -1;  // lines the answer keeps; below 0 all

    // The answer as the network leaves it: cut where the fault says.
    QStringList written(const QStringList& answer) const { return cutAfter < 0 ? answer : answer.mid(0, cutAfter); }
    QList<Refusal> refusals;
    QList<Refusal> xmlRefusals;
    SalesSeed sales;

    // The error of a record or element, "" when it is accepted.
    QString refusalOf(const QList<Refusal>& list, const QString& command, const QString& key) const;
};

// The address under which a scale that does not answer is named in its lost-link line.
QString SilentScaleIp(int number);

// Reads scalesim.ini of the folder; a missing file or key keeps the defaults above.
SimConfig LoadSimConfig(const QString& folder);

}  // namespace talvero::scalesim
