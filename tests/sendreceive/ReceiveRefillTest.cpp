// The receive selection on the simulated scale network refills the tables its read requests empty:
// the rows in step take what the scales hold, a row still to send (changed, added, deleted here,
// refused) stays as it is with one line in LOG.APP, and the next send sends it.
#include "answers/AnswerFixture.h"

#include "ScaleMemory.h"
#include "answers/InterpretRCmd.h"
#include "sendreceive/ReceiveSelection.h"
#include "sendreceive/SendSelection.h"
#include "state/Setup.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/SelectionList.h"

#include <QDir>

namespace talvero::answers::test {
namespace {

using Rows = QList<QStringList>;

// One table: the key columns before the row's own code (all department 1), the code and the value
// column with its value on the scales and here ("%1": the code), the selection lines that send and
// read it, and the FLAG a row read back gets.
struct Table {
    const char* name;
    const char* prefix;  // "CODREP", whose value is 1; empty for a table keyed by its code
    const char* code;
    const char* value;
    const char* onScales;
    const char* here;
    bool text;
    const char* sendLine;  // nullptr: no send, the scales' rows are stored directly
    const char* receiveLine;
    const char* readFlag;
};

const Table kTables[] = {
    {"TARA", "CODREP", "CODTARA", "TARAW", "%10", "%15", false, "00215-Tare", "00215-Tare", "0"},
    {"REPARTI", "", "CODREP", "DESREP", "%1 BILANCIA", "%1 QUI", true, "00206-Reparti", "00206-Reparti", "0"},
    {"OPER", "", "CODOPE", "DESOPE", "%1 BILANCIA", "%1 QUI", true, "00204-Operatori", "00204-Operatori", "0"},
    {"GMERCE", "CODREP", "CODGM", "DESGM", "%1 BILANCIA", "%1 QUI", true, "00210-Gruppi Merceologici",
     "00210-Gruppi Merceologici", "0"},
    // The pattern fills its 13 columns: the scales answer a record without its trailing blanks.
    {"CODICIEAN", "CODREP", "CODEAN", "DESEAN", "2%1PPPPPVVVVVC", "2%1PPPPVVVVVVC", true, "00214-Codici EAN reparto",
     "00214-Codici EAN reparto", "0"},
    {"DATETXT", "", "CODDESC", "DESCRIZIONE", "%1 BILANCIA", "%1 QUI", true, "00219-Testi data", "00219-Testi data",
     "0"},
    {"TDESC", "CODREP", "CODTES", "DESCR1", "%1 BILANCIA", "%1 QUI", true, "00229-Testi descrittivi per reparto",
     "00229-Testi descrittivi per reparto", "0"},
    // The columns of the lot texts, two digits each; read back marked to send, as the Part stores them.
    {"PLUTRC", "CODREP", "CODPLU", "TRCDIR", "0%1020304050607080910", "0%1050607080910111213", true,
     "00269-Tabella assoc. testi", "00269-Tracciabilita' assoc. testi", "1"},
    {"BILANCE_TOVA2", "CODREP", "CODBIL", "REFCOL", "%10", "%15", false, nullptr,
     "00277-Configurazione bilancia - TOVA Specifico", "0"},
};

// The rows of every table: the codes the scales hold (1 to 3 and 5) and the state each is left in
// here before the read; 4 is added here and never sent.
enum Code { Changed = 1, DeletedHere = 2, InStep = 3, AddedHere = 4, Refused = 5 };

class ReceiveRefill : public SimulatedNetworkAnswerTest {
protected:
    ReceiveRefill()
    {
        exec("INSERT INTO BILANCE (CODBIL, DESBIL) VALUES (1, 'BILANCIA 01')");
        exec("INSERT INTO BILREP (CODBIL, CODREP) VALUES (1, 1)");
    }

    static QString value(const Table& t, int code, bool here)
    {
        const QString v = QString::fromLatin1(here ? t.here : t.onScales).replace(QStringLiteral("%1"), QString::number(code));
        return t.text ? QLatin1Char('\'') + v + QLatin1Char('\'') : v;
    }
    static QString prefixValues(const Table& t) { return *t.prefix ? QStringLiteral("1, ") : QString(); }
    static QString keyOf(const Table& t, int code)
    {
        return (*t.prefix ? QStringLiteral("1/") : QString()) + QString::number(code);
    }
    void insert(const Table& t, int code, bool here, const char* flag)
    {
        exec(QStringLiteral("INSERT INTO %1 (%2%3, %4, FLAG) VALUES (%5%6, %7, %8)")
                 .arg(QLatin1String(t.name), *t.prefix ? QLatin1String(t.prefix) + QStringLiteral(", ") : QString(),
                      QLatin1String(t.code), QLatin1String(t.value), prefixValues(t), QString::number(code),
                      value(t, code, here), QLatin1String(flag)));
    }
    void update(const Table& t, int code, const QString& set)
    {
        exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4")
                 .arg(QLatin1String(t.name), set, QLatin1String(t.code), QString::number(code)));
    }
    // The selection lines ticked and run.
    static transfer::SelectionList ticked(const QStringList& lines, const QList<const char*>& wanted)
    {
        transfer::SelectionList list(lines);
        for (const char* line : wanted) {
            const auto at = list.texts.indexOf(QString::fromLatin1(line));
            EXPECT_GE(at, 0) << line;
            list.click(static_cast<int>(at), true);
        }
        return list;
    }
    void sendAll()
    {
        QList<const char*> lines;
        for (const Table& t : kTables)
            if (t.sendLine)
                lines << t.sendLine;
        sendreceive::SendAllTrans(ticked(sendreceive::SendAllLines(), lines));
    }
    void receiveAll()
    {
        QList<const char*> lines;
        for (const Table& t : kTables)
            lines << t.receiveLine;
        sendreceive::ReceiveAllTrans(ticked(sendreceive::ReceiveAllLines(), lines), [](int) {});
    }
    Rows table(const Table& t)
    {
        // The barcode layout's code is a text: the scales' "03" is the code 3.
        return rows(QStringLiteral("SELECT CAST(%1 AS INTEGER) AS C, TRIM(%2), COALESCE(FLAG, 'Null') FROM %3 ORDER BY C")
                        .arg(QLatin1String(t.code), QLatin1String(t.value), QLatin1String(t.name)));
    }
    static QString stored(const Table& t, int code, bool here)
    {
        QString v = value(t, code, here);
        v.remove(QLatin1Char('\''));
        return v;
    }

};

TEST_F(ReceiveRefill, ARowStillToSendKeepsItsValuesAndItsMarkAndTheNextSendSendsIt)
{
    for (const Table& t : kTables)
        for (int code : {Changed, DeletedHere, InStep, Refused})
            insert(t, code, false, "1");
    sendAll();
    // The scale configuration no window sends: on the scales as a read finds it.
    scalesim::ScaleMemory memory(ethernet.path());
    for (int code : {Changed, DeletedHere, InStep, Refused})
        memory.store({277, QStringLiteral("0001"), QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')), {},
                      QStringLiteral("0000%1").arg(code * 10, 2, 10, QLatin1Char('0'))});
    for (const Table& t : kTables) {
        update(t, Changed, QStringLiteral("%1 = %2, FLAG = 1").arg(QLatin1String(t.value), value(t, Changed, true)));
        update(t, DeletedHere, QStringLiteral("FLAG = 2"));
        update(t, InStep, QStringLiteral("%1 = %2, FLAG = 0").arg(QLatin1String(t.value), value(t, InStep, true)));
        update(t, Refused, QStringLiteral("%1 = %2, FLAG = 101").arg(QLatin1String(t.value), value(t, Refused, true)));
        insert(t, AddedHere, true, "NULL");
    }
    receiveAll();

    const QStringList logged = log().filter(QStringLiteral("NON AGGIORNATA"));
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(table(t), (Rows{{"1", stored(t, Changed, true), "1"},
                                  {"2", stored(t, DeletedHere, false), "2"},
                                  {"3", stored(t, InStep, false), t.readFlag},
                                  {"4", stored(t, AddedHere, true), "Null"},
                                  {"5", stored(t, Refused, true), "101"}}));
        QStringList expected;
        for (int code : {Changed, DeletedHere, AddedHere, Refused})
            expected << QStringLiteral("RIGA %1 %2 NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE")
                            .arg(QLatin1String(t.name), keyOf(t, code));
        EXPECT_EQ(logged.filter(QStringLiteral("RIGA %1 ").arg(QLatin1String(t.name))), expected);
    }

    // The tares still to send go at the next send: the change, the deletion (weight 0), the new tare.
    sendAll();
    QStringList held;
    for (const scalesim::StoredRecord& r : memory.records(215, QStringLiteral("0001"), QStringLiteral("00")))
        if (r.key != QStringLiteral("05"))  // the refused one waits for its retry
            held << r.key + QLatin1Char(':') + r.body.mid(2, 8);
    EXPECT_EQ(held, (QStringList{"01:00000015", "02:00000000", "03:00000030", "04:00000045"}));
}

}  // namespace
}  // namespace talvero::answers::test
