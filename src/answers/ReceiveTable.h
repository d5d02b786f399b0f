#pragma once
#include "answers/ReceiveFrame.h"

#include <functional>

namespace talvero::answers {

// How a column of a row takes its value from the fields of a line.
enum class Take {
    Number,  // the number of a field of digits
    Text,  // the field's text as it stands, trailing blanks kept
    Trimmed,  // the text without blanks at either end
    Fixed,  // a constant
};

struct ColumnMap {
    QString column;
    QString field;  // the layout's field (Fixed: unused)
    Take take = Take::Number;
    basic::Variant fixed = {};
};

// A member of the receive table that one row per line describes completely.
struct ReceiveSpec {
    int code;
    std::function<const records::RecordLayout&()> layout;
    QString table;
    QList<ColumnMap> columns;
    QStringList deleteKey;  // the columns of the row it replaces; none: insert only
    QStringList refilled;  // the tables its read request asked to refill
    bool reportFailure = false;  // a failed insert shows its error in a box
    bool keepsUnsent = false;  // a row of the key still to send is kept (ReadBackByKey)
};

// The row of a spec from the line's fields.
ReceivedRow RowOf(const ReceiveSpec& spec, ReceivedFields& fields);
// Cuts, checks and stores the line by its spec.
void ReceiveBySpec(const ReceiveSpec& spec, const QString& line);
// True for a line that carries a row: its error digit (column 7) is "0". A line that reports an
// error ("NESSUN RECORD DISPONIBILE" and the like) is not a row and stores nothing.
bool CarriesRow(const QString& line);

// The irregular members, each in the file of its tables.
void Receive200(const QString& line);
void Receive207(const QString& line);
void Receive209(const QString& line);
void Receive211(const QString& line);
void Receive213(const QString& line);
void Receive214(const QString& line);
void Receive215(const QString& line);
void Receive218(const QString& line);
void Receive230(const QString& line);
void Receive242(const QString& line);
void Receive260(const QString& line);
void Receive233(const QString& line);
void Receive269(const QString& line);
void Receive270(const QString& line);
void Receive274(const QString& line);

// The members that are one spec each.
const QList<ReceiveSpec>& ReceiveSpecs();

}  // namespace talvero::answers
