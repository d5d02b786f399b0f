#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>

namespace talvero::db {

// A row statement with the values written in its text taken out: the text with a ? where each
// such literal stood, and the values of all its ? in order (the caller's own bound values among
// them). Statements that differ only in their values share one shape, so the layer translates and
// prepares each shape once. Only literals whose place makes them plain values are taken out: the
// right side of a comparison or LIKE, an element of a VALUES or IN list; a literal in a select
// list (its text names the column), ORDER BY 2, TOP 5 and the like stay in the text.
struct StatementShape {
    QString text;
    QList<basic::Variant> values;
};

// False, with `out` untouched, when the text is no SELECT, INSERT, UPDATE or DELETE or holds no
// literal to take out. A text the scan cannot read is left to the translator, which reports it.
bool shapeOf(const QString& statement, const QList<basic::Variant>& params, StatementShape& out);

// A row statement run again and again with other values in its "?" (a look-up a line): its
// literals taken out once, so that it is not scanned at every run. with() gives the shape's text
// and its values, the caller's in their places; a text with no literal to take out, or given
// another number of values, runs as it stands.
class RepeatedStatement final {
public:
    RepeatedStatement(const QString& statement, qsizetype params);
    StatementShape with(const QList<basic::Variant>& params) const;

private:
    QString statement_;
    StatementShape shape_;
    QList<qsizetype> places_;  // of the caller's values among the shape's
};

}  // namespace talvero::db
