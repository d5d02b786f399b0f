// The lot window's check before it sends the lots.
#include "platform/clock/FixedClock.h"
#include "platform/ui/Ui.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "lots/LotTables.h"
#include "lotwindow/LotSendCheck.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::lots;
using lotwindow::seTrasmissione;
using settings::setup;

namespace {

class LotSendCheck : public lots::test::LotTest {};

// A result of 1 means send, 0 means the user cancelled. The row with FLAG 1 is enough to send
// without a question; once its FLAG is 0 the box appears. Cancel leaves ChangedLotsOnly at 1,
// while OK clears it, which turns the sending into the global one.
TEST_F(LotSendCheck, TransmissionCheckAsksOnlyWhenNothingWaits)
{
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD) VALUES (1, 0, 3, 1, 0, 1, 0)");
    EXPECT_EQ(seTrasmissione(), 1);
    exec("UPDATE RTRC SET FLAG = 0");
    ChangedLotsOnly = 1;
    ui->answer(ui::mb::Cancel);
    EXPECT_EQ(seTrasmissione(), 0);
    EXPECT_EQ(ChangedLotsOnly, 1);
    ui->answer(ui::mb::OK);
    EXPECT_EQ(seTrasmissione(), 1);
    EXPECT_EQ(ChangedLotsOnly, 0);
    EXPECT_EQ(ui->boxes().back().text, "Non ci sono variazioni, Vuoi fare la trasmissione globale ? ");
    EXPECT_EQ(ui->boxes().back().title, "Messaggio di servizio");
}

// The lot starts with FLAG 0, so nothing waits until the check itself updates it: loaded on 10
// March and seen on 13 March, it reaches the threshold of 3 days and its STATUS goes from 0 to 4.
TEST_F(LotSendCheck, TransmissionCheckSendsWhatTheDateUpkeepExpired)
{
    setup().PrimaSogliaGiorni = 3;
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, DATA_CARICO) "
         "VALUES (1, 0, 3, 1, 0, 0, 0, #2026/03/10#)");
    clock::FixedClock clock{QDateTime(QDate(2026, 3, 13), QTime(10, 0))};
    EXPECT_EQ(seTrasmissione(), 1);
    EXPECT_EQ(value("SELECT STATUS FROM RTRC"), "4");
}

}  // namespace
