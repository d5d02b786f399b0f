#pragma once
#include "commands/RecordNames.h"
#include "commands/XmlPiece.h"
#include "common/ErrorBox.h"
#include "common/TransferLogs.h"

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

// What a builder shows when an error ends it: its procedure's name in one of the error forms.
struct ErrorBox {
    QString procedure = {};
    common::ErrorBoxForm form = common::ErrorBoxForm::Silent();
};
// Beep and "<procedure>_Error Nr.: <n> <description>", exclamation, "Messaggio di Servizio".
ErrorBox ProcedureBox(const QString& procedure);
// Another station holding the database is told as busy, as every box tells it.
void ShowErrorBox(const ErrorBox& box, const basic::BasicError& error);

// One query of a builder and what each of its rows becomes.
struct Pass {
    QString select = {};  // empty: one row from no table
    std::function<QString(const Row&)> record = {};  // the row's record(s), each ended by "|"
    std::function<void(const Row&, XmlPiece&)> element = {};  // the row's XML element
    bool xmlAfterRecord = false;
    int16_t mask = 0;  // the records' mask; 0: every copy (4095)
    // The record goes as stored to the Norva copy (mask 1) and through TranslateHighChars to the
    // working folder's copy (mask 4094).
    bool translatedCopy = false;
    std::function<void(const Row&)> afterRow = {};  // run at once for the row
    bool closeGroupAfter = false;  // the group ends with this pass
    // The Norva copy (mask 1) receives this record and the working folder's copy (mask 4094)
    // the one of `record`.
    std::function<QString(const Row&)> norvaRecord = {};
};

// The passes of one builder only, named.
// A statement run at once (a pass of no table).
Pass RunAtOnce(const QString& sql);
// One record of no table, written as it is.
Pass FixedRecord(const QString& record);
// Every row of the query as a record of the layout, all of them in one write.
Pass AllRowsInOneWrite(const QString& select, const RecordLayout& layout);

// When the builder writes XML (after the copy of the setting RX5): while it is 1; while it is not
// 0; or only while it is 1, the builder doing nothing at all otherwise and queueing its deferred
// SQL only when its group opened.
enum class XmlMode { WhileOn, WhileNotZero, Only };

// What an error of a row (or of a statement run at once) does: it ends the builder with its box;
// a Null error (94) skips the rest of the row and any other ends the builder; or a Null error
// skips the row and any other shows the box and the next row runs.
enum class RowErrors { EndTheBuilder, NullPassesOver, NullPassesOverOthersTold };

// Whether the window's events run while a pass's rows go: not until the builder ends, or a few
// times a second (ui::PacedEvents), for the builders of many rows.
enum class RowEvents { Held, Paced };

// A builder as a table: its number, its passes, its XML group, its deferred SQL and its box.
struct CommandSpec {
    int16_t number = 0;
    QList<Pass> passes;
    QString xmlGroup;  // empty: elements are written as they are (no group)
    XmlMode xmlMode = XmlMode::WhileOn;
    int slot = 0;
    QStringList deferred;  // queued in slot after the group has closed
    // The table the passes read and the deferred statements bring in step. When set, the change
    // mark is taken before the first pass and each deferred statement (every one with its WHERE)
    // touches only the rows no one changed since: a row written after the read keeps its FLAG.
    QString sentTable;
    ErrorBox box;
    RowEvents rowEvents = RowEvents::Held;
    RowErrors rowErrors = RowErrors::EndTheBuilder;
    bool hourglass = false;
};

// Runs the builder: sets CurrentCommand, writes every pass's rows (XML element and record),
// closes the group, queues the deferred SQL. An error shows the builder's box and ends it with
// the group left open and nothing more queued; a failed write ends it without a box. True when
// it ran to the end.
bool RunBuilder(const CommandSpec& spec, transfer::CommandSink& sink);
// The same, telling also whether the XML group opened (a builder that follows up on its group).
struct BuilderOutcome {
    bool ran = false;
    bool groupOpened = false;
    qint64 mark = 0;  // the change mark taken for sentTable
};
BuilderOutcome RunBuilderOutcome(const CommandSpec& spec, transfer::CommandSink& sink);

// A deferred statement with its WHERE, narrowed to the rows of `table` unchanged since `mark`.
QString AsSent(const QString& statement, const QString& table, qint64 mark);

// Queues statements in a slot of deferred SQL, through the shared SQL text.
void QueueStatements(transfer::CommandSink& sink, int slot, const QStringList& statements);

// Whether the builders write XML now (the copy of the setting RX5).
bool XmlOn(bool anyNonZero = false);
// Runs one statement at once on the shared command, through the shared SQL text.
void ExecuteNow(const QString& sql);
// A column a builder reads as a number: a Null (a row written by another client or a repair
// script; the program writes none) is the column's default 0, so that row goes, and so do the
// rows after it. Keys and FLAG keep their own reading.
long ColumnNumber(const Row& row, const QString& column);
// A key column as a whole number; a Null raises error 94.
long KeyNumber(const Row& row, const QString& column);
// A column value as a whole number for a statement (decision: values go into SQL only as values).
QString SqlNumber(const basic::Variant& value);
// A row the builder sent in a corrected form: one transfer-log line, the work goes on.
using common::LogBadRow;

}  // namespace talvero::commands
