#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <functional>

namespace talvero::answers {

// A statement with "?" where its values go; the values are bound, never written into the text.
struct BoundStatement {
    QString sql;
    QList<basic::Variant> values;
};

// Replaces rows: the statements (the deletes of the old rows, then the inserts of the new ones)
// run in one transaction on DbConnection, so when one fails nothing of them stays and the old
// rows are still there; the error reaches the caller. `before` runs first inside the same
// transaction (a table emptied for a receive).
void ReplaceRow(const QList<BoundStatement>& statements, const std::function<void()>& before = {});

}  // namespace talvero::answers
