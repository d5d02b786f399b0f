#pragma once
#include "commands/RecordNames.h"
#include "commands/XmlPiece.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::commands {

using Row = FieldSource;

// What a builder shows when an error ends it: the text is prefix, the error number, separator
// and the description.
struct ErrorBox {
    QString prefix;
    QString separator = QStringLiteral(" ");
    int buttonsAndIcon = 0;
    QString title;
    bool beep = false;
    bool silent = false;
    bool logged = false;  // silent: the error still goes to the transfer log as one line
};
// Beep and "<procedure>_Error Nr.: <n> <description>", exclamation, "Messaggio di Servizio".
ErrorBox ProcedureBox(const QString& procedure);
ErrorBox SilentBox();
// No box, one transfer-log line: a builder whose stop would otherwise leave no trace.
ErrorBox SilentLoggedBox();
void ShowErrorBox(const ErrorBox& box, long number, const QString& description);

// One query of a builder and what each of its rows becomes.
struct Pass {
    QString select = {};  // empty: one row from no table
    std::function<QString(const Row&)> record = {};  // the row's record(s), each ended by "|"
    std::function<void(const Row&, XmlPiece&)> element = {};  // the row's XML element
    bool xmlAfterRecord = false;
    int16_t mask = 0;  // the records' mask; 0: the builder's
    // The record goes as stored to the Norva copy (mask 1) and through TranslateHighChars to the
    // working folder's copy (mask 4094).
    bool translatedCopy = false;
    std::function<void(const Row&)> afterRow = {};  // statements run at once for the row
    bool closeGroupAfter = false;  // the group ends with this pass
    QStringList queueAfter = {};  // deferred statements queued after it
    // The Norva copy (mask 1) receives this record and the working folder's copy (mask 4094)
    // the one of `record`.
    std::function<QString(const Row&)> norvaRecord = {};
};

// A builder as a table: its number, its passes, its XML group, its deferred SQL and its box.
struct CommandSpec {
    int16_t number = 0;
    QStringList before;  // statements run at once before the first query
    QList<Pass> passes;
    QString xmlGroup;  // empty: elements are written as they are (no group)
    bool xmlOnAnyNonZero = false;  // XML while the RX5 copy is not 0 (else: while it is 1)
    bool oneCall = false;  // every record of the builder in one WriteCommand call
    QString trailer;  // records written alone after the passes
    int slot = 0;
    QStringList deferred;  // queued in slot after the group has closed
    // Runs after the group has closed, only when it was opened.
    std::function<void(transfer::CommandSink&)> afterGroup;
    ErrorBox box;
    bool yieldPerRow = false;  // lets the event loop run once per row
    bool passOver94 = false;  // Null errors skip the rest of the row (or the statement)
    bool hourglass = false;
    int16_t mask = 4095;
    bool xmlOnly = false;  // nothing at all while XML is off; queues only when the group opened
    bool goOnAfterBox = false;  // a row's error shows the box and the next row runs
};

// Runs the builder: sets CurrentCommand, writes every pass's rows (XML element and record),
// closes the group, queues the deferred SQL. An error shows the builder's box and ends it with
// the group left open and nothing more queued; a failed write ends it without a box. True when
// it ran to the end.
bool RunBuilder(const CommandSpec& spec, transfer::CommandSink& sink);

// Whether the builders write XML now (the copy of the setting RX5).
bool XmlOn(bool anyNonZero = false);
// Runs one statement at once on the shared command, through the shared SQL text.
void ExecuteNow(const QString& sql);
// A column value as a whole number for a statement (decision: values go into SQL only as values).
QString SqlNumber(const basic::Variant& value);
// A row the builder sent in a corrected form: one transfer-log line, the work goes on.
void LogBadRow(int16_t command, const QString& what);

}  // namespace talvero::commands
