#pragma once
#include "db/Sql.h"
#include "records/RecordLayout.h"
#include "platform/basic/BasicError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::answers {

// The fields of one answer line, cut with the record layout of its command. Every reading checks
// the field and notes the first that fails, so a line is stored only when all of them held.
class ReceivedFields final {
public:
    ReceivedFields(const QString& line, const records::RecordLayout& layout);

    const QString& line() const { return line_; }
    // The field as it stands (empty past the end of a short line).
    QString raw(const QString& field) const { return values_.value(field); }
    // A field of digits as its number; a field that is not all digits fails the line.
    qint64 number(const QString& field);
    // The field as its text, cut from a line long enough to hold all of it.
    QString text(const QString& field);
    void fail(const QString& reason);
    bool ok() const { return failure_.isEmpty(); }
    const QString& failure() const { return failure_; }

private:
    QString line_;
    const records::RecordLayout& layout_;
    QHash<QString, QString> values_;
    QString failure_;
};

// One row a line writes: the columns and values (numbers, texts or Null), and the key columns of
// the rows it replaces (none: it is only inserted).
struct ReceivedRow {
    QString table;
    QList<std::pair<QString, basic::Variant>> values;
    QStringList deleteKey;
    bool update = false;  // an UPDATE of the non-key columns of the row found by the key
    bool deleteOnly = false;  // only the delete of the rows of the key (a tare deleted on the scales)

    ReceivedRow& set(const QString& column, const basic::Variant& value)
    {
        values.append({column, value});
        return *this;
    }
};

// Stores what a line of a read request brings. The rows are checked against the columns of
// their tables (a text longer than its column fails the line), then the deletes of the rows they
// replace and their inserts run in one transaction, after the tables the read request asked to
// refill have been emptied (EmptyForRefill: a row still to send stays, with one LOG.APP line, and
// no row of its key is stored). A line that fails a check stores nothing and leaves one "RIGA NON
// VALIDA" line in LOG.APP; a failing statement leaves the tables as they were and, with
// `reportFailure`, shows the error's number and description in a box (the read was asked for
// from a window). Returns whether the rows were stored.
bool StoreReceived(const ReceivedFields& fields, const QList<ReceivedRow>& rows, const QStringList& refilled,
                   bool reportFailure = false);

// The box of a row a read asked for from a window could not store: the error's number, a blank
// and its description (in an unattended run it goes to the log).
void ReceiveErrorBox(const basic::BasicError& error);

// The statements of the rows, in the order they run (tests).
QList<db::BoundStatement> ReceivedStatements(const QList<ReceivedRow>& rows);

// Forgets the column widths read from the database (a new file, a changed table).
void ForgetColumnWidths();

}  // namespace talvero::answers
