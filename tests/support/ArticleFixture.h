#pragma once
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QList>
#include <QStringList>

namespace talvero::masters::articles::test {

// A shop database at the program's schema (upgraded once per test run, copied for each test),
// a scripted ui and the article master's program-wide values at their start.
class ArticleTest : public ::testing::Test {
protected:
    ArticleTest();
    ~ArticleTest() override;
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql);
    QList<QStringList> rows(const QString& sql);

    talvero::test::ShopDatabase shop;
    talvero::test::ScriptedUiScope ui;
};

}  // namespace talvero::masters::articles::test
