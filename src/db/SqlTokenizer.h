#pragma once
#include <QList>
#include <QString>

namespace talvero::db {

// One token of a statement of the old dialect. `text` is already in SQLite's form: strings in
// apostrophes, date literals as ISO text strings, [names] as "names".
struct SqlToken {
    enum class Type { Word, Name, String, Number, Param, Op, Open, Close, Comma, Semi, Dot };
    Type type;
    QString text;
    QString raw;  // the name without brackets or quotes (Word, Name), the value of a String

    bool isWord(const char* word) const;
};

using SqlTokens = QList<SqlToken>;

// Raises DbError (syntax) on an unterminated literal or a date that is not one.
SqlTokens tokenize(const QString& statement);

// Joins tokens back into SQLite text.
QString joinTokens(const SqlTokens& tokens, qsizetype begin = 0, qsizetype end = -1);

}  // namespace talvero::db
