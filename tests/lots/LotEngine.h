#pragma once
#include "platform/clock/FixedClock.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "lots/LotEntry.h"

#include <QStringList>
#include <initializer_list>

namespace talvero::lots::test {

// The lot window's engine on the upgraded shop database: department 1, group 0, 10 March 2026,
// a scripted ui; service mode on so row 0 can be stored.
class LotEngineTest : public talvero::test::ShopDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An empty entry of the window on the department, group 0.
    LotEntry onDepartment() const;
    // Row 0 with the given titles on columns 1.. (column 1 coded 1: the lot key), stored through
    // the save of row 0.
    void defineColumns(const QStringList& titles = {"LOTTO", "ORIGINE", "TAGLIO"});
    // The window on `row` as the row field's change handler leaves it: columns laid out, the live
    // lot loaded.
    LotEntry show(int16_t row);
    // The entry typed on the window: column texts from column 1, a typed weight in grams.
    LotEntry typed(int16_t row, const QStringList& texts, const QString& grams = QStringLiteral("1000"));
    int16_t save(LotEntry& entry, int16_t typeDel = 0);
    int16_t save(LotEntry& entry, int16_t& row, int16_t typeDel);

    QString value(const QString& sql);  // "" for Null
    QList<QStringList> rows(const QString& sql);
    void exec(const QString& sql);
    void refuse(const QString& triggerEvent);  // a trigger that refuses e.g. "INSERT ON RTRC_REG"
    QString lastBox();

    QString department = QStringLiteral("1");  // the window's (and the reports')
    talvero::test::ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
};

}  // namespace talvero::lots::test
