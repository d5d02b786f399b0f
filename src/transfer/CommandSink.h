#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// What a command builder writes through: the two command files and the deferred-SQL slots of
// the batch in progress. The transfer batch writes the files; tests record the calls.
class CommandSink {
public:
    virtual ~CommandSink() = default;
    // Appends the records of `text` (split at "|", blank parts skipped) to the copies chosen by
    // `mask` (4095 both, 4094 the working folder only, 1 the Norva copy only). False when a copy
    // could not be written: the builder stops and queues nothing.
    virtual bool WriteCommand(int16_t command, const QString& text, int16_t mask) = 0;
    // Appends XML text to xmlcmd.xml and empties `xml`. False when the file could not be written.
    virtual bool WriteXMLCommand(int16_t command, QString& xml) = 0;
    // Queues one statement in slot 1..19, to run after a good transfer; other slots are ignored.
    virtual void PendingCmd_Add(int slot, const QString& sql) = 0;
};

}  // namespace talvero::transfer
