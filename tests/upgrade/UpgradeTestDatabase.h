#pragma once
#include "support/ProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace talvero::db::upgrade::test {

// Every row of a statement run on DbConnection's raw SQLite handle, each field as text
// ("<null>" for Null), so checks do not lean on the layer under test.
QList<QStringList> RawRows(const QString& sql);

// A fresh program folder and a database file in it that holds one base table (TABELLEDB), open
// as DbConnection for the test.
class UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a database file as DbConnection, bound to DbCommand.
    void openDatabase(const QString& file);
    void skipDiskWaits();

public:
    // Runs a statement on DbConnection; the test fails when it raises.
    void exec(const QString& sql);
    // Runs SQL on the raw SQLite handle, past the layer (for states the layer would not make).
    void rawExec(const QString& sql);
    // Every row of a SELECT, each field as text ("<null>" for Null), in the order returned.
    QList<QStringList> rows(const QString& sql);
    // The names of a table's columns in order; empty when the table is missing.
    QStringList columnNames(const QString& table);
    bool tableExists(const QString& table);
    // Whether the table has an index of that name (as the old engine names it, per table).
    bool hasIndex(const QString& table, const QString& index);
    void setStoredVersion(int version);
    // WINVERSION's rows as numbers.
    QList<int> storedVersions();
    // A marker file or folder named NOINDEX in the program folder.
    void makeNoIndexFile();
    void makeNoIndexFolder();

    talvero::test::ProgramFolder folder_;
};

}  // namespace talvero::db::upgrade::test
