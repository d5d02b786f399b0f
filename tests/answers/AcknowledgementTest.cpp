/*
 * Checks what an acknowledgement or status line leaves behind: the sentence in the log, the FLAG
 * of the article row, the deferred SQL and the list of network states. The tests hand a raw line
 * to answer() and then read the log, the database or the transfer globals. The article tests share
 * a fixture with two PLU rows; the network tests build their lines with a helper and clear the log
 * before each answer.
 */
#include "answers/AnswerFixture.h"

#include "state/NetworkState.h"
#include "state/TransferState.h"

#include <QFile>
#include <gmock/gmock.h>

namespace talvero::answers::test {
namespace {

using ::testing::ElementsAre;

class AcknowledgementTest : public AnswerTest {
protected:
    // Article 1 is there beside 123 so that a key such as "1 OR 1" would show in the flags if it
    // were taken as part of the statement.
    AcknowledgementTest()
    {
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 123, 'A', 1)"));
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 1, 'B', 1)"));
    }
    QString flags()
    {
        return rows(QStringLiteral("SELECT GROUP_CONCAT(CODPLU || '=' || FLAG) FROM PLU ORDER BY CODPLU"))
            .value(0)
            .value(0);
    }
    // The sentence of one line, sent in send mode.
    QString sentence(const QString& line)
    {
        // The sentence is expected between two other log lines; with another count the text "<n
        // lines>" makes the comparison fail and shows how many there were.
        answer({line}, 207);
        const QStringList lines = log();
        return lines.size() == 3 ? lines[1] : QStringLiteral("<%1 lines>").arg(lines.size());
    }
};

struct SentenceCase {
    const char* name;
    // In these lines six digits of code are followed by four of outcome, four of department, two
    // of scale and then the key: 000207 1000 0001 01 000123 is a refused write of article 000123
    // in department 0001.
    QString line;
    QString sentence;
};

class Sentence : public AcknowledgementTest, public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(Sentence, IsBuiltFromTheMembersRow) { EXPECT_EQ(sentence(GetParam().line), GetParam().sentence); }

// Cases that look alike differ in one rule: from the same 123400, code 302 takes 1234 as the short
// code and code 287 takes 123, and a line that ends before its key leaves two blanks after PLU.
INSTANTIATE_TEST_SUITE_P(
    , Sentence,
    ::testing::Values(
        SentenceCase{"Refused", "0002071000000101000123",
                     "ARTICOLI:REPARTO 0001 PLU 000123 INSERITO/MODIFICATO ARCHIVIO NON CREATO"},
        SentenceCase{"Written", "0002070000000101000123", "ARTICOLI:REPARTO 0001 PLU 000123 INSERITO/MODIFICATO "},
        SentenceCase{"DeleteNotFound", "0002074001000101000123",
                     "ARTICOLI:REPARTO 0001 PLU 000123 CANCELLATO NON TROVATO"},
        SentenceCase{"WholeNetwork", "00020600000000000012", "REPARTO:RETE GENERALE REPARTO 0012 INSERITO/MODIFICATO "},
        SentenceCase{"LabelWithBlankLeavesTwoBlanks", "0002140000000201AB",
                     "CODICI EAN REPARTO:REPARTO 0002  CODICE EAN AB INSERITO/MODIFICATO "},
        SentenceCase{"DepartmentAndScale", "0002010000000203",
                     "CFG. BILANCIA:REPARTO 0002 BILANCIA 03 INSERITO/MODIFICATO "},
        SentenceCase{"IngredientBlock", "00020900000001010001231",
                     "INGREDIENTI:REPARTO 0001 PLU 000123 BLOCCO 1 INSERITO/MODIFICATO "},
        SentenceCase{"ReceiptFooter", "00021100000001011",
                     "TESTI CLIENTE: REPARTO 0001  TESTO CLIENTE FINE  INSERITO/MODIFICATO "},
        SentenceCase{"ReceiptHeaderBlank", "0002110000000101 ",
                     "TESTI CLIENTE: REPARTO 0001  TESTO CLIENTE INIZIO  INSERITO/MODIFICATO "},
        SentenceCase{"TraceTextsWholeNetwork", "0002700000000000070000",
                     "TRC. TESTI: RETE GENERALE TESTO 07 INSERITO/MODIFICATO "},
        SentenceCase{"LotTextsFourDigits", "0013010000000100123400",
                     "TRC. TESTI: REPARTO 0001 TESTO 1234 INSERITO/MODIFICATO "},
        SentenceCase{"MarkupsClosing", "0002620000000000", "MARKUP/DISCOUNT:RETE GENERALE FINE TABELLA INSERITO/MODIFICATO "},
        SentenceCase{"ShortCodes302", "0003020000000100123400", "CODICI BREVI: CODICE 1234 INSERITO/MODIFICATO "},
        SentenceCase{"ShortCodes287", "0002870000000100123400", "CODICI BREVI: CODICE 123 INSERITO/MODIFICATO "},
        SentenceCase{"LabelFormat", "000230000000000007", "ETICHETTA W6: ETICHETTA 07 INSERITO/MODIFICATO "},
        SentenceCase{"DepartmentLabel", "00024300000003002",
                     "DATI ETICHETTA REPARTO:0003 ETICHETTA 2 INSERITO/MODIFICATO "},
        SentenceCase{"EuroPhase", "0002740000000002", "FASE EURO:BILANCIA 02 INSERITO/MODIFICATO "},
        SentenceCase{"UnknownDigitsKeepTheBlanks", "000238700Z000100", "DATA/ORA BILANCE:REPARTO 0001   "},
        SentenceCase{"ShortLine", "0002070000000101", "ARTICOLI:REPARTO 0001 PLU  INSERITO/MODIFICATO "}),
    talvero::test::CaseName{});

struct MarkCase {
    const char* name;
    QString line;
    QString flags;
};

class Mark : public AcknowledgementTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Mark, OnlyARefusedWriteOfADigitKeyMarksItsRow)
{
    // The call is made for its effect on PLU. RefusedWrite raises article 123 from 1 to 101, while
    // outcomes 0000, F000 and 4001, and a key or department that is not all digits, leave both
    // rows at 1.
    sentence(GetParam().line);
    EXPECT_EQ(flags(), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(, Mark,
                         ::testing::Values(MarkCase{"RefusedWrite", "0002071000000101000123", "1=1,123=101"},
                                           MarkCase{"NoError", "0002070000000101000123", "1=1,123=1"},
                                           MarkCase{"NotFeasible", "000207F000000101000123", "1=1,123=1"},
                                           MarkCase{"RefusedDelete", "0002074001000101000123", "1=1,123=1"},
                                           MarkCase{"KeyWithSql", "00020710000001011 OR 1", "1=1,123=1"},
                                           MarkCase{"DepartmentWithSql", "0002071000001 OR000123", "1=1,123=1"}),
                         talvero::test::CaseName{});

TEST_F(AcknowledgementTest, KeyWithSqlStillWritesItsSentence)
{
    // The key is shown as received, though the same line marks no row in the KeyWithSql case.
    EXPECT_EQ(sentence(QStringLiteral("00020710000001011 OR 1")),
              QStringLiteral("ARTICOLI:REPARTO 0001 PLU 1 OR 1 INSERITO/MODIFICATO ARCHIVIO NON CREATO"));
}

TEST_F(AcknowledgementTest, RefusalOfATableWithoutMarksDropsItsDeferredSql)
{
    // Two entries are filled to tell dropping one from emptying the list: the refused 000206 line
    // clears entry 5 and leaves entry 9.
    transfer::PendingSql[5] = QStringLiteral("UPDATE REPARTI SET FLAG = 0");
    transfer::PendingSql[9] = QStringLiteral("UPDATE TARA SET FLAG = 0");
    sentence(QStringLiteral("00020610000000010001"));
    EXPECT_EQ(transfer::PendingSql[5], QString());
    EXPECT_EQ(transfer::PendingSql[9], QStringLiteral("UPDATE TARA SET FLAG = 0"));
}

TEST_F(AcknowledgementTest, AlwaysResetFlagMarksNothing)
{
    // The same line sets FLAG to 101 in the RefusedWrite case; with PendingMode 1 it stays 1.
    transfer::PendingMode = 1;
    sentence(QStringLiteral("0002071000000101000123"));
    EXPECT_EQ(flags(), QStringLiteral("1=1,123=1"));
}

class NetworkState : public AnswerTest {
protected:
    NetworkState() { transfer::CurrentNetworkCode = QStringLiteral("104"); }
    static QStringList statusRows()
    {
        QStringList out;
        for (const auto& r : transfer::NetworkStatusList)
            out << r.RETE + QLatin1Char('|') + r.DESCRIZIONE + QLatin1Char('|') + r.ATTIVA;
        return out;
    }
    QStringList logged(const QString& line)
    {
        // A test may call this several times; without the removal a later call could also return
        // earlier lines.
        QFile::remove(shop.file(QStringLiteral("LOG.APP")));
        answer({line}, 5);
        const QStringList lines = log();
        // The first and last log lines frame the answer and are cut off, so an answer that logs
        // nothing between them gives an empty list.
        return lines.mid(1, lines.size() - 2);
    }
    static QString stateLine(const QString& outcome, const QString& count, const QString& entries)
    {
        // Each entry is two digits of scale and one of state: 0 active, 1 not active, 2 disabled.
        // "010021" is scale 01 active and 02 not active; zeros fill up to 66 characters, or 22
        // entries.
        return QStringLiteral("000005") + outcome + QStringLiteral("000000") + count
            + entries.leftJustified(66, QLatin1Char('0'));
    }
};

TEST_F(NetworkState, ListsEachScaleWithItsDescriptionOfThisNetwork)
{
    exec(QStringLiteral("INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP) VALUES (1, 'BANCO', '104')"));
    // Scale 2 has its row under network 101, so under 104 it is listed without a description.
    exec(QStringLiteral("INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP) VALUES (2, 'ALTRA RETE', '101')"));
    EXPECT_THAT(logged(stateLine("0000", "02", "010021")),
                ElementsAre("RICHIESTA STATO: BILANCIA 01 - BANCO ATTIVA", "RICHIESTA STATO: BILANCIA 02 NON ATTIVA"));
    EXPECT_THAT(statusRows(), ElementsAre("104|BILANCIA 01 - BANCO|S", "104|BILANCIA 02|N"));
}

TEST_F(NetworkState, ScalesWithGapsAreAllListedAndDisabledOnesAreNotActive)
{
    EXPECT_THAT(logged(stateLine("0000", "03", "030072122")),
                ElementsAre("RICHIESTA STATO: BILANCIA 03 ATTIVA", "RICHIESTA STATO: BILANCIA 07 DISABILITATA",
                            "RICHIESTA STATO: BILANCIA 12 DISABILITATA"));
    // The list holds just S or N here, so a disabled scale gets the same N as an inactive one; the
    // log tells them apart.
    EXPECT_THAT(statusRows(), ElementsAre("104|BILANCIA 03|S", "104|BILANCIA 07|N", "104|BILANCIA 12|N"));
}

// The entry 000 between the two is a gap; stopping after two entries would lose scale 02.
TEST_F(NetworkState, ScaleAfterAnEmptyEntryIsStillListed)
{
    // The last scale is 02 but sits in the third entry.
    EXPECT_THAT(logged(stateLine("0000", "02", "010000020")),
                ElementsAre("RICHIESTA STATO: BILANCIA 01 ATTIVA", "RICHIESTA STATO: BILANCIA 02 ATTIVA"));
}

TEST_F(NetworkState, OutcomesAndEmptyCounts)
{
    EXPECT_THAT(logged(stateLine("0001", "00", "")), ElementsAre("RICHIESTA STATO: RETE NON ATTIVA"));
    EXPECT_THAT(logged(stateLine("0006", "00", "")), ElementsAre());
    // With count 00 the entry for scale 01 is passed over.
    EXPECT_THAT(logged(stateLine("0000", "00", "010")), ElementsAre());
    EXPECT_TRUE(transfer::NetworkStatusList.isEmpty());
}

}  // namespace
}  // namespace talvero::answers::test
