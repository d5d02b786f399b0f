#pragma once
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::test {

// A shop database, a scripted ui, a work folder "work" in the program folder (CartellaLavoro)
// and the transfer engine's program-wide state back at its start values, before and after.
class TransferTest : public ::testing::Test {
protected:
    TransferTest();
    ~TransferTest() override;
    void TearDown() override { ui.verify(); }

public:
    QString flags(const QString& table);  // "CODREP,CODPLU=FLAG;..." in key order
    // Runs a statement on a connection of its own to the shop, as another station would.
    void elsewhere(const QString& sql);

protected:
    QString workFile(const QString& name) const;
    QByteArray bytes(const QString& path) const;  // empty when missing
    void exec(const QString& sql);

    ShopDatabase shop;
    ScriptedUiScope ui;
    QString work;
};

// A stand-in for the network run: at its call it records CMD.TXT and the flags of PLU, writes
// the answer lines into the work folder's RCMD.TXT and reports each one to the retry marks as the
// answer interpreter does (slot 1 for command 207, 6 for the lot commands); its result is `ok`.
struct FakeNetwork {
    QStringList answer;
    bool ok = true;
    int calls = 0;
    QByteArray commandFile;  // CMD.TXT as the network found it
    QString flagsDuringRun;  // PLU flags after the answers were marked
    // Run once at the next call, after the builders read and before the deferred SQL: another
    // station's or an import's writes while the batch is on the scales.
    std::function<void()> duringRun;
    void install(TransferTest& test);
};

}  // namespace talvero::test
