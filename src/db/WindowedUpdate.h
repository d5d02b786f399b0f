#pragma once
#include "platform/basic/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::db {

// New values for many rows of one table, written a window of rows at a time: one
// UPDATE ... FROM (VALUES ...) a window in place of one UPDATE a row. Each row is named by the
// values of the key columns (rowid for a row a walk read). As with a statement a row, the values
// given last for a key are those that stay, and the windows are written in the order given: a key
// that the table's text comparison may take for one already waiting (the same text but for the
// letter case) first writes the waiting window. The rows given before an error that ends the walk
// are still written when the object goes; flush() writes them and raises the error of the write.
class WindowedUpdate final {
public:
    WindowedUpdate(QString table, QStringList keys, QStringList columns, int window = 1000);
    ~WindowedUpdate();
    WindowedUpdate(const WindowedUpdate&) = delete;
    WindowedUpdate& operator=(const WindowedUpdate&) = delete;

    void add(const QList<basic::Variant>& keys, const QList<basic::Variant>& values);
    void flush();

private:
    QString statement(qsizetype rows) const;

    QString table_;
    QStringList keys_;
    QStringList columns_;
    qsizetype window_;
    QList<QList<basic::Variant>> rows_;  // keys, then values
    QHash<QString, qsizetype> byKey_;  // case-folded key text -> row
    QString fullStatement_;  // the UPDATE of a whole window, made once
};

}  // namespace talvero::db
