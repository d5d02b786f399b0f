#pragma once
#include "db/Connection.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvero::test {

// A fresh program folder with TALVERO.INI, odbc.ini and a new shop database made from data/base,
// with the program-wide DbConnection open on it and DbCommand bound to it. Everything is undone
// when it goes.
class ShopDatabase final {
public:
    ShopDatabase();
    ~ShopDatabase();
    ShopDatabase(const ShopDatabase&) = delete;
    ShopDatabase& operator=(const ShopDatabase&) = delete;

    db::Connection& connection();
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return folder_.file(name); }
    QString databaseFile() const { return folder_.file(QStringLiteral("talvero.db")); }

    // One value of a query (first column of the first row), for short assertions.
    basic::Variant scalar(const QString& sql);

private:
    ProgramFolder folder_;
};

// Brings the shop database to the program's schema: the first call of a test run upgrades it and
// keeps a copy, later calls put that copy in place; DbConnection is opened on it again.
void UseUpgradedSchema(ShopDatabase& shop);

// Makes the open shop database one of an earlier program: its value triggers made and no mark of
// a new shop's set-up under way, so that its upgrade takes the road of an old shop.
void MakeOldShop();

// GoogleTest base for tests that need the shop database.
class ShopDatabaseTest : public ::testing::Test {
protected:
    ShopDatabase shop;
    db::Connection& db() { return shop.connection(); }
};

}  // namespace talvero::test
