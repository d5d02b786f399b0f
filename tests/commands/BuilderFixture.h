#pragma once
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "transfer/CommandSink.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace talvero::commands::test {

// Records what a builder writes: the lines of each copy of CMD.TXT, the XML text and the
// deferred statements by slot.
class RecordingSink final : public transfer::CommandSink {
public:
    bool WriteCommand(int16_t command, const QString& text, int16_t mask) override;
    bool WriteXMLCommand(int16_t command, QString& xml) override;
    void PendingCmd_Add(int slot, const QString& sql) override;

    QStringList xmlLines() const;  // the XML split at CR LF

    QStringList norva;  // mask bit 0
    QStringList work;  // the other bits
    QString xml;
    QMap<int, QStringList> deferred;
    int writeCalls = 0;
    int failWriteAt = -1;  // the WriteCommand call (from 0) that fails
};

// A shop database holding the builders' tables, a scripted ui and a recording sink; the settings
// and program-wide values the builders read are put back after each test.
class BuilderTest : public talvero::test::ShopDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql);
    // Past the layer: values the layer would refuse (over-long texts of old files).
    void rawExec(const QString& sql);
    void xmlOn() { settings::setup().XmlScalesOn = 1; }
    QList<QStringList> rows(const QString& sql);

    talvero::test::ScriptedUiScope ui;
    RecordingSink sink;

private:
    settings::Setup saved_;
};

}  // namespace talvero::commands::test
