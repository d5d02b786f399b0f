/*
 * Runs the command builders: a CommandSpec becomes records and XML elements written to the sink,
 * followed by the queued SQL. RunBuilderOutcome creates a BuilderRun, whose run goes through the
 * passes; runPass fetches the rows, runRow writes them and guarded decides what a row's error
 * does. Failures travel as exceptions up to RunBuilderOutcome: a BasicError unless guarded absorbs
 * it, and WriteStopped for a refused write. The current command, its text and BuilderFailed are
 * state shared with the transfer code.
 */
#include "commands/CommandBuilder.h"

#include "db/ChangeLog.h"
#include "db/Database.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/TransferState.h"
#include "common/TextHelpers.h"
#include "state/Setup.h"
#include "transfer/CommandSink.h"

namespace talvero::commands {

ErrorBox ProcedureBox(const QString& procedure) { return {procedure, common::ErrorBoxForm::ProcedureError()}; }

void ShowErrorBox(const ErrorBox& box, const basic::BasicError& error) { common::Show(box.form, box.procedure, error); }

bool XmlOn(bool anyNonZero)
{
    // A setting of 2 gives true for XmlOn(true) and false for XmlOn(false); 0 turns both off and 1
    // turns both on.
    const int16_t copy = settings::setup().XmlScalesOn;
    return anyNonZero ? copy != 0 : copy == 1;
}

void ExecuteNow(const QString& sql) { db::Select(sql); }

long ColumnNumber(const Row& row, const QString& column)
{
    const basic::Variant value = row(column);
    return value.isNull() ? 0 : basic::CLng(value);
}

long KeyNumber(const Row& row, const QString& column) { return basic::CLng(row(column)); }

QString SqlNumber(const basic::Variant& value) { return QString::number(basic::CLng(value)); }

// With no select the pass has one row, so the statement runs once, when the pass is reached, and
// its errors fall under the spec's rowErrors. The text is captured by value because the pass
// outlives this call.
Pass RunAtOnce(const QString& sql)
{
    return {.afterRow = [sql](const Row&) { ExecuteNow(sql); }};
}

Pass FixedRecord(const QString& record)
{
    return {.record = [record](const Row&) { return record; }};
}

// The query runs when the pass is reached, not when it is built. The layout is held by reference
// and must outlive the run. Without rows the text is empty and is still handed to the sink.
Pass AllRowsInOneWrite(const QString& select, const RecordLayout& layout)
{
    return {.record = [select, &layout](const Row&) {
        QString records;
        db::Recordset rs = db::Select(select);
        for (; !rs.eof(); rs.moveNext())
            records += layout.record([&rs](const QString& column) { return rs.field(column); });
        rs.close();
        return records;
    }};
}

// The condition is added at the very end, so a statement must bracket a top-level OR; otherwise
// the AND would bind to its last term alone.
QString AsSent(const QString& statement, const QString& table, qint64 mark)
{
    return statement + QStringLiteral(" AND ") + db::UnchangedSince(table, mark);
}

void QueueStatements(transfer::CommandSink& sink, int slot, const QStringList& statements)
{
    for (const QString& sql : statements) {
        db::SqlText() = sql;
        sink.PendingCmd_Add(slot, db::SqlText());
    }
}

namespace {

// A write the sink refused: the builder stops without a box of its own.
struct WriteStopped {};

// One object serves one run and keeps references to spec and sink, which must outlive it. The XML
// setting is read once, at construction, so a change made while paced events run cannot split a
// table between two answers.
class BuilderRun final {
public:
    BuilderRun(const CommandSpec& spec, transfer::CommandSink& sink)
        : spec_(spec), sink_(sink), group_(sink, spec.number, spec.xmlGroup),
          xml_(XmlOn(spec.xmlMode == XmlMode::WhileNotZero))
    {}

    // True when the group was opened.
    bool run()
    {
        const bool xmlOnly = spec_.xmlMode == XmlMode::Only;
        // This return comes before the mark and any query. The outcome then has mark 0 and no open
        // group, yet ran is true: having nothing to do is no failure.
        if (xmlOnly && !xml_)
            return false;
        if (!spec_.sentTable.isEmpty())
            mark_ = db::ChangeMark();
        for (const Pass& pass : spec_.passes)
            runPass(pass);
        const bool wasOpen = group_.isOpen();
        closeGroup();
        // An XmlMode::Only builder that found no rows queues nothing, while the other modes queue
        // their SQL even then.
        if (wasOpen || !xmlOnly)
            QueueStatements(sink_, spec_.slot, deferred());
        return wasOpen;
    }

    qint64 mark() const { return mark_; }

private:
    QStringList deferred() const
    {
        if (spec_.sentTable.isEmpty())
            return spec_.deferred;
        QStringList out;
        for (const QString& sql : spec_.deferred)
            out << AsSent(sql, spec_.sentTable, mark_);
        return out;
    }

    // Only BasicError is caught, so WriteStopped ends the builder under every RowErrors. What the
    // row had written before its error stays written.
    template <typename Step>
    void guarded(Step&& step)
    {
        try {
            step();
        } catch (const basic::BasicError& e) {
            if (spec_.rowErrors != RowErrors::EndTheBuilder && e.number() == basic::err::InvalidUseOfNull)
                return;
            if (spec_.rowErrors != RowErrors::NullPassesOverOthersTold)
                throw;
            ShowErrorBox(spec_.box, e);
        }
    }

    void runPass(const Pass& pass)
    {
        if (pass.select.isEmpty()) {
            const Row none = [](const QString&) { return basic::Variant::null(); };
            guarded([&] { runRow(pass, none); });
        } else {
            db::Recordset rs = db::Select(pass.select);
            // Reads whichever row rs stands on, so a pass's function must not keep it for later.
            const Row row = [&rs](const QString& column) { return rs.field(column); };
            ui::PacedEvents events;
            while (!rs.eof()) {
                if (spec_.rowEvents == RowEvents::Paced)
                    events();
                guarded([&] { runRow(pass, row); });
                // This stays outside guarded so that a row passed over still advances; otherwise
                // the loop would meet the same row again without end. An error raised here ends
                // the builder whatever rowErrors says.
                rs.moveNext();
            }
            rs.close();
        }
        if (pass.closeGroupAfter)
            closeGroup();
    }

    void runRow(const Pass& pass, const Row& row)
    {
        if (!pass.xmlAfterRecord)
            element(pass, row);
        if (pass.record) {
            const QString text = pass.record(row);
            // Masks 1 and 4094 share no bit and add up to 4095, so the two writes of either branch
            // reach every copy once. A pass with both set uses norvaRecord and ignores
            // translatedCopy.
            if (pass.norvaRecord) {
                write(pass.norvaRecord(row), 1);
                write(text, 4094);
            } else if (pass.translatedCopy) {
                write(text, 1);
                write(common::TranslateHighChars(text), 4094);
            } else {
                write(text, pass.mask != 0 ? pass.mask : int16_t(4095));
            }
        }
        if (pass.xmlAfterRecord)
            element(pass, row);
        // Reached only when nothing above has thrown, so it does not run for a row whose write was
        // refused.
        if (pass.afterRow)
            pass.afterRow(row);
    }

    void element(const Pass& pass, const Row& row)
    {
        if (!xml_ || !pass.element)
            return;
        XmlPiece piece;
        pass.element(row, piece);
        if (piece.isEmpty())
            return;
        const bool ok =
            spec_.xmlGroup.isEmpty() ? sink_.WriteXMLCommand(spec_.number, piece.text()) : group_.write(piece);
        if (!ok)
            throw WriteStopped{};
    }

    void write(const QString& text, int16_t mask)
    {
        if (!sink_.WriteCommand(spec_.number, text, mask))
            throw WriteStopped{};
    }

    void closeGroup()
    {
        // run calls this even when no group was opened, so close has to answer true in that case.
        if (!group_.close())
            throw WriteStopped{};
    }

    const CommandSpec& spec_;
    transfer::CommandSink& sink_;
    XmlGroup group_;
    bool xml_;
    qint64 mark_ = 0;
};

}  // namespace

bool RunBuilder(const CommandSpec& spec, transfer::CommandSink& sink) { return RunBuilderOutcome(spec, sink).ran; }

BuilderOutcome RunBuilderOutcome(const CommandSpec& spec, transfer::CommandSink& sink)
{
    transfer::CurrentCommand = spec.number;
    transfer::CurrentCommandText = QString::number(spec.number);
    if (spec.hourglass)
        ui::SetHourglass(true);
    BuilderOutcome outcome;
    try {
        BuilderRun run(spec, sink);
        outcome.groupOpened = run.run();
        outcome.mark = run.mark();
        // Set last: if run throws, the caller gets ran false, groupOpened false and mark 0.
        outcome.ran = true;
    } catch (const basic::BasicError& e) {
        ShowErrorBox(spec.box, e);
        transfer::BuilderFailed = true;  // half a table must not go out as the whole batch
    } catch (const WriteStopped&) {
        // a refused write: the sink has told it, no box
    }
    // Both catches fall through to here, so the cursor is restored after a failure too.
    ui::SetHourglass(false);
    return outcome;
}

}  // namespace talvero::commands
