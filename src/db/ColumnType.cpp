#include "db/ColumnType.h"

#include <QStringList>

namespace talvero::db {

namespace {

struct TypeAlias {
    const char* word;
    const char* canonical;
};

constexpr TypeAlias kAliases[] = {
    {"LONG", "LONG"},         {"INTEGER", "INTEGER"}, {"INT", "INTEGER"},           {"SHORT", "SHORT"},
    {"SMALLINT", "SHORT"},    {"BYTE", "SHORT"},      {"SINGLE", "SINGLE"},         {"REAL", "SINGLE"},
    {"DOUBLE", "DOUBLE"},     {"FLOAT", "DOUBLE"},    {"NUMBER", "DOUBLE"},         {"NUMERIC", "DOUBLE"},
    {"CURRENCY", "DOUBLE"},   {"TEXT", "TEXT"},       {"VARCHAR", "TEXT"},          {"CHAR", "TEXT"},
    {"STRING", "STRING"},     {"MEMO", "MEMO"},       {"LONGTEXT", "MEMO"},         {"DATE", "DATE"},
    {"DATETIME", "DATETIME"}, {"TIME", "DATETIME"},   {"YESNO", "YESNO"},           {"BIT", "YESNO"},
    {"LOGICAL", "YESNO"},     {"COUNTER", "COUNTER"}, {"AUTOINCREMENT", "COUNTER"},
};

bool isTextual(const QString& type) { return type == QLatin1String("TEXT") || type == QLatin1String("STRING"); }

bool isNumeric(const QString& type)
{
    for (const char* word : {"LONG", "INTEGER", "SHORT", "SINGLE", "DOUBLE", "YESNO"})
        if (type == QLatin1String(word))
            return true;
    return false;
}

}  // namespace

QString quoteIdentifier(const QString& name)
{
    // Built in one allocation: the schema code quotes every name it writes.
    QString q;
    q.reserve(name.size() + 2);
    q += QLatin1Char('"');
    for (const QChar c : name) {
        if (c == QLatin1Char('"'))
            q += QLatin1Char('"');
        q += c;
    }
    q += QLatin1Char('"');
    return q;
}

namespace {
// The alias of a type word, its letters compared as toUpper() gives them.
const TypeAlias* findAlias(QStringView word)
{
    for (const QChar c : word)
        if (c.unicode() >= 0x80) {  // toUpper() may make ASCII of it
            const QString upper = word.toString().toUpper();
            for (const TypeAlias& a : kAliases)
                if (upper == QLatin1String(a.word))
                    return &a;
            return nullptr;
        }
    for (const TypeAlias& a : kAliases)
        if (word.compare(QLatin1String(a.word), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// The type word of a declared type: what precedes its first '(' or space.
QStringView firstWord(QStringView declared)
{
    qsizetype end = 0;
    while (end < declared.size() && declared[end] != QLatin1Char('(') && declared[end] != QLatin1Char(' '))
        ++end;
    return declared.left(end);
}

// The width a text column's declared type gives ("TEXT(20)"); 255 without one.
int declaredTextWidth(QStringView trimmed)
{
    const qsizetype open = trimmed.indexOf(QLatin1Char('('));
    int width = 0;
    if (open >= 0) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(')'), open);
        width = trimmed.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed().toInt();
    }
    return width > 0 ? width : 255;
}
}  // namespace

QString canonicalType(const QString& word)
{
    const TypeAlias* alias = findAlias(word);
    return alias ? QString::fromLatin1(alias->canonical) : QString();
}

QString columnDefinition(const ColumnSpec& column)
{
    const QString name = quoteIdentifier(column.name);
    if (column.type == QLatin1String("COUNTER"))
        return name + QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString def = name + QLatin1Char(' ');
    if (column.type == QLatin1String("TEXT"))
        def += QStringLiteral("TEXT(%1)").arg(column.width > 0 ? column.width : 255);
    else if (column.type == QLatin1String("STRING"))
        def += QStringLiteral("STRING TEXT(%1)").arg(column.width > 0 ? column.width : 255);
    else if (column.type == QLatin1String("MEMO"))
        def += QLatin1String("MEMO TEXT");
    else
        def += column.type;
    if (column.notNull)
        def += QLatin1String(" NOT NULL");
    if (!column.defaultSql.isEmpty())
        def += QLatin1String(" DEFAULT ") + column.defaultSql;
    if (isTextual(column.type) || column.type == QLatin1String("MEMO"))
        def += QLatin1String(" COLLATE NOCASE");
    // The column's numeric affinity has already made a number of any text that reads as one
    // ('12', ' 12 '); text still left is refused, as the old engine refused it.
    if (isNumeric(column.type))
        def += QStringLiteral(" CHECK(typeof(%1)<>'text')").arg(name);
    if (isTextual(column.type)) {
        const int width = column.width > 0 ? column.width : 255;
        // One call: a "%1" in the name is not a placeholder for the width.
        def += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2)<=%3)")
                   .arg(quoteIdentifier(QLatin1String("width_") + column.name), name, QString::number(width));
    }
    return def;
}

ColumnSpec specFromDeclared(const QString& name, const QString& declaredType, bool notNull, const QString& defaultSql,
                            bool counter)
{
    ColumnSpec spec;
    spec.name = name;
    spec.notNull = notNull;
    spec.defaultSql = defaultSql;
    if (counter) {
        spec.type = QStringLiteral("COUNTER");
        spec.notNull = false;
        return spec;
    }
    // As fieldInfoFromDeclared reads it, without building its FieldInfo: the type word, and for
    // text the width.
    const QStringView first = firstWord(declaredType);
    const TypeAlias* alias = findAlias(first);
    spec.type = alias ? QString::fromLatin1(alias->canonical) : first.toString().toUpper();
    const QStringView trimmed = QStringView(declaredType).trimmed();
    const TypeAlias* word = trimmed.size() == declaredType.size() ? alias : findAlias(firstWord(trimmed));
    if (word && (qstrcmp(word->canonical, "TEXT") == 0 || qstrcmp(word->canonical, "STRING") == 0))
        spec.width = declaredTextWidth(trimmed);
    return spec;
}

FieldInfo fieldInfoFromDeclared(const QString& name, const QString& declaredType, bool counter)
{
    FieldInfo info;
    info.name = name;
    if (counter) {
        info.type = FieldType::Counter;
        info.isCounter = true;
        return info;
    }
    const QString decl = declaredType.trimmed().toUpper();
    const QString word = canonicalType(decl.section(QLatin1Char('('), 0, 0).section(QLatin1Char(' '), 0, 0));
    if (word == QLatin1String("LONG"))
        info.type = FieldType::Long;
    else if (word == QLatin1String("INTEGER") || word == QLatin1String("SHORT"))
        info.type = FieldType::Integer;
    else if (word == QLatin1String("SINGLE"))
        info.type = FieldType::Single;
    else if (word == QLatin1String("DOUBLE"))
        info.type = FieldType::Double;
    else if (word == QLatin1String("TEXT") || word == QLatin1String("STRING")) {
        info.type = FieldType::Text;
        info.definedSize = declaredTextWidth(decl);
    } else if (word == QLatin1String("MEMO"))
        info.type = FieldType::Memo;
    else if (word == QLatin1String("DATE") || word == QLatin1String("DATETIME"))
        info.type = FieldType::Date;
    else if (word == QLatin1String("YESNO"))
        info.type = FieldType::YesNo;
    else if (word == QLatin1String("COUNTER")) {
        info.type = FieldType::Counter;
        info.isCounter = true;
    }
    return info;
}

int FieldInfo::adoType() const
{
    switch (type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Counter: return 3;
    case FieldType::Single: return 4;
    case FieldType::Double: return 5;
    case FieldType::Date: return 7;
    case FieldType::YesNo: return 11;
    case FieldType::Text: return 202;
    case FieldType::Memo: return 203;
    case FieldType::Unknown: break;
    }
    return 12;
}

}  // namespace talvero::db
