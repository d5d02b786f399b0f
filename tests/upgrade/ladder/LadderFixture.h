#pragma once
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::db::upgrade::test {

using Rows = QList<QStringList>;

// NORM/MACI of a batch whose first column counts and whose other 29 do not.
inline const QString kFlags = QStringLiteral("AA") + QString(58, QLatin1Char('0'));

// A shop database made from the base database and taken, by the initial block and the ladder
// steps up to that value, to the schema of an older program version.
class LadderTest : public talvero::test::ShopDatabaseTest {
protected:
    void climbTo(int32_t version);
    // The same without the copy of an earlier climb.
    void climbFromBase(int32_t version);
    // UpgradeDatabase, as the program runs it at start.
    void upgrade();

    // A statement in the old dialect; the test fails when it raises.
    void exec(const QString& sql);
    // Rows of a query run on the raw handle: every field as stored, "<null>" for Null.
    QList<QStringList> rows(const QString& sql);
    QString value(const QString& sql);
    QStringList columnNames(const QString& table);
    bool hasTable(const QString& name);
    // Every table and view of the database with its columns and sorted rows, to compare states.
    QString dump();
    int32_t storedVersion();
    void setStored(int32_t version);

    // A box the upgrade shows without the test expecting it fails the test.
    talvero::test::ScriptedUiScope ui;
};

}  // namespace talvero::db::upgrade::test
