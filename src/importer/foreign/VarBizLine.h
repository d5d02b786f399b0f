#pragma once
#include <QString>
#include <QStringList>

namespace talvero::importer {

// A line of VARBIZPDV or VARBIZTPDV: the line as read with one "|" appended, split at every "|".
// Fields count from 0 and keep their blanks; the last piece is the empty one after the appended
// "|".
class VarBizLine final {
public:
    explicit VarBizLine(const QString& line);
    // The "|" of the line as read.
    int separators() const { return int(pieces_.size()) - 2; }
    // Field i; "" beyond the last one.
    QString field(int i) const { return pieces_.value(i); }
    const QStringList& pieces() const { return pieces_; }

private:
    QStringList pieces_;
};

}  // namespace talvero::importer
