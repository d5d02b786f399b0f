#pragma once
#include "common/forms/TypedRoad.h"
#include "platform/clock/FixedClock.h"
#include "support/ShopDatabase.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace talvero::lotwindow {
class KV40;
}

namespace talvero::test {

// The lot window on the upgraded shop: the traced departments 2 "SALUMI", 3 "CARNI" and
// 7 "POLLAME", a screen of 800 x 600, the report folder with TRCCOL.RPT, 10 March 2026; the log-off
// and restart recorded.
class KV40Test : public ShopDatabaseTest {
protected:
    KV40Test();
    ~KV40Test() override;

    void exec(const QString& sql);
    QString value(const QString& sql);  // "" for Null
    // Row 0 of the department: LOTTO (the lot key), ORIGINE and a blank third title; the sets
    // given as NORM and MACI pair texts ("AA" per column in the set).
    void columns(int department, const QString& norm = {}, const QString& maci = {});
    // A lot row with its serial, state, FLAG, description and first two texts.
    void lot(int department, int riga, int serial, int status, int flag, const QString& description,
             const QString& text1 = {}, const QString& text2 = {});
    // The lot window on `department`, driven by `act` (the window as it opens).
    void drive(const QString& department, const std::function<void(lotwindow::KV40&)>& act);

    TypedRoad road;
    int logOffs = 0;
    clock::FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};

private:
    std::function<void()> previousEnd_;
};

// The lot send of F6 set up for a test: lots per department, 99 short codes, only changed lots,
// the answer interpreter installed (removed again with the scope).
struct LotSendScope {
    LotSendScope();
    ~LotSendScope();
    LotSendScope(const LotSendScope&) = delete;
    LotSendScope& operator=(const LotSendScope&) = delete;
};

}  // namespace talvero::test
