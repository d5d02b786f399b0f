/*
 * Holds the description of a fixed-column record and works it in both directions: compose asks a
 * FieldSource for each column's value and joins the field texts, while cut and cutField take a
 * line apart by position. The small factory functions build the field specs, whose kind decides in
 * appendField how a value is written. Columns count from 1. Composing goes by field order and
 * cutting by the stated columns, so the two agree only for a layout in which problems finds
 * nothing.
 */
#include "records/RecordLayout.h"

#include "platform/basic/BasicError.h"
#include "common/AnsiText.h"
#include "records/RecordFields.h"

#include <algorithm>

namespace talvero::records {

namespace {

FieldSpec spec(const QString& name, int first, int width, FieldKind kind, bool nullAsEmpty = false)
{
    FieldSpec f;
    f.name = name;
    f.first = first;
    f.width = width;
    f.kind = kind;
    f.nullAsEmpty = nullAsEmpty;
    return f;
}

}  // namespace

FieldSpec Num(int first, int width, const QString& column) { return spec(column, first, width, FieldKind::Number); }

FieldSpec Txt(int first, int width, const QString& column, bool nullAsEmpty)
{
    return spec(column, first, width, FieldKind::Text, nullAsEmpty);
}

FieldSpec ScaleTxt(int first, int width, const QString& column, bool nullAsEmpty)
{
    return spec(column, first, width, FieldKind::ScaleText, nullAsEmpty);
}

FieldSpec Stored(int first, int width, const QString& column)
{
    return spec(column, first, width, FieldKind::AsStored);
}

// The width is taken from the text, so the two cannot disagree.
FieldSpec Fixed(int first, const QString& name, const QString& text)
{
    FieldSpec f = spec(name, first, static_cast<int>(text.size()), FieldKind::Fixed);
    f.fixed = text;
    return f;
}

// The function gets the whole row and may combine several columns. Its result is appended as it
// is, so it must itself return `width` characters.
FieldSpec Custom(int first, int width, const QString& name, std::function<QString(const FieldSource&)> make)
{
    FieldSpec f = spec(name, first, width, FieldKind::Custom);
    f.custom = std::move(make);
    return f;
}

// The five fields take columns 1, 2-6, 7-10, 11-14 and 15-16, so a body starts at 17. Command 217
// is written "00217".
QList<FieldSpec> Header(int command, const QString& operation, const QString& departmentColumn,
                        const QString& scaleColumn)
{
    return {Fixed(1, QStringLiteral("prefix"), QStringLiteral("0")),
            Fixed(2, QStringLiteral("command"), PadZero(command, 5)),
            Fixed(7, QStringLiteral("operation"), PadZero(operation, 4)),
            departmentColumn.isEmpty() ? Fixed(11, QStringLiteral("department"), QStringLiteral("0000"))
                                       : Num(11, 4, departmentColumn),
            scaleColumn.isEmpty() ? Fixed(15, QStringLiteral("scale"), QStringLiteral("00")) : Num(15, 2, scaleColumn)};
}

QString ScaleLines(const QString& text, LoneBreaks lone)
{
    // A CR LF needs its CR; a lone LF counts only where lone breaks become lines.
    const auto breaking = [lone](QChar c) {
        return c == u'|' || c == u'\r' || (c == u'\n' && lone == LoneBreaks::AsLines);
    };
    if (std::none_of(text.cbegin(), text.cend(), breaking))
        return text;  // most texts: nothing to replace
    const QString sep = common::AnsiChar(210);
    QString r = text;
    // Pairs go first: replacing single CR and LF before them would turn one line break into two
    // separators.
    r.replace(QStringLiteral("\r\n"), sep);
    if (lone == LoneBreaks::AsLines) {
        r.replace(QLatin1Char('\r'), sep);
        r.replace(QLatin1Char('\n'), sep);
    }
    // compose ends a record with "|", so a bar inside the text must not remain.
    r.replace(QLatin1Char('|'), sep);
    return r;
}

// The source keeps its own copy of the map, so it may outlive the caller's. A column missing from
// the map reads as Null: zeros in a Number field, but an error in a Text field without
// nullAsEmpty.
FieldSource MapSource(const QHash<QString, basic::Variant>& values)
{
    return [values](const QString& column) { return values.value(column, basic::Variant::null()); };
}

RecordLayout::RecordLayout(QString name, int length, QList<FieldSpec> fields)
    : name_(std::move(name)), length_(length), fields_(std::move(fields))
{
    // Reads the member, as the parameter has been moved from. When a name occurs twice the later
    // index replaces the earlier one, which matches what cut returns for it.
    for (qsizetype i = 0; i < fields_.size(); ++i)
        lastByName_.insert(fields_.at(i).name, i);
}

RecordLayout RecordLayout::fromOffsets(QString name, int length, const QList<Offset>& fields)
{
    QList<FieldSpec> specs;
    // Offsets count from 0 and columns from 1: offset 16 becomes column 17.
    for (const Offset& f : fields)
        specs.append(Txt(f.offset + 1, f.width, f.name));
    return RecordLayout(std::move(name), length, std::move(specs));
}

namespace {

QString textOf(const basic::Variant& v, bool nullAsEmpty)
{
    if (v.isNull() && nullAsEmpty)
        return {};
    return v.toString();  // Null: error 94, as the old concatenation raised it
}

// The field's text appended to the record, most kinds without a string of their own.
void appendField(QString& out, const FieldSpec& f, const FieldSource& row)
{
    // Only Number, Text and ScaleText are brought to the field's width. AsStored, Fixed and Custom
    // add their text at its own length, and a Null or Empty stored value adds nothing.
    switch (f.kind) {
    case FieldKind::Number: AppendPadZero(out, row(f.name), f.width); return;
    case FieldKind::Text: AppendPadText(out, textOf(row(f.name), f.nullAsEmpty), f.width); return;
    case FieldKind::ScaleText: AppendPadText(out, ScaleLines(textOf(row(f.name), f.nullAsEmpty)), f.width); return;
    case FieldKind::AsStored: {
        const basic::Variant v = row(f.name);
        if (!v.isNull() && !v.isEmpty())
            out += v.toString();
        return;
    }
    case FieldKind::Fixed: out += f.fixed; return;
    case FieldKind::Custom: out += f.custom(row); return;
    }
}

}  // namespace

// Returns the first field of that name, whereas cut and cutField use the last. The pointer is
// valid as long as the layout is.
const FieldSpec* RecordLayout::field(const QString& name) const
{
    for (const FieldSpec& f : fields_)
        if (f.name == name)
            return &f;
    return nullptr;
}

QString RecordLayout::compose(const FieldSource& row, bool withEnd) const
{
    QString out;
    // One more character leaves room for the end mark; an open record (length 0) starts with space
    // for 64 and grows.
    out.reserve((length_ > 0 ? length_ : 64) + 1);
    for (const FieldSpec& f : fields_)
        appendField(out, f, row);
    if (withEnd)
        out += QLatin1Char('|');
    return out;
}

// A line that is too short raises no error: fields past its end come back shorter or empty.
// Padding is kept in the values, and an open field also takes in a "|" at the end of the line.
QHash<QString, QString> RecordLayout::cut(const QString& line) const
{
    QHash<QString, QString> values;
    for (const FieldSpec& f : fields_)
        values.insert(f.name, f.width < 0 ? line.mid(f.first - 1) : line.mid(f.first - 1, f.width));
    return values;
}

// Gives the same text as cut for one name without cutting the others. An unknown name gives "",
// just like a field beyond the end of the line.
QString RecordLayout::cutField(const QString& line, const QString& name) const
{
    const auto found = lastByName_.constFind(name);
    if (found == lastByName_.constEnd())
        return {};
    const FieldSpec& f = fields_.at(found.value());
    return f.width < 0 ? line.mid(f.first - 1) : line.mid(f.first - 1, f.width);
}

// Returns the first mismatch as text, or "" when there is none. `next` is the column where the
// coming field must start: after a field at 17 of width 3 it is 20.
QString RecordLayout::problems() const
{
    int next = 1;
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        const FieldSpec& f = fields_.at(i);
        if (f.first != next)
            return QStringLiteral("%1: field %2 starts at %3, expected %4").arg(name_, f.name).arg(f.first).arg(next);
        if (f.width < 0) {
            if (i != fields_.size() - 1)
                return QStringLiteral("%1: open field %2 is not the last").arg(name_, f.name);
            return length_ == 0 ? QString() : QStringLiteral("%1: open field in a fixed-length record").arg(name_);
        }
        // A stored field may have width 0, and then it takes no column in this count.
        if (f.width == 0 && f.kind != FieldKind::AsStored)
            return QStringLiteral("%1: field %2 has no width").arg(name_, f.name);
        next += f.width;
    }
    // `next` is one past the last column: a final field at 24 of width 6 leaves it at 30, for a
    // length of 29.
    if (next - 1 != length_)
        return QStringLiteral("%1: fields end at %2, declared length %3").arg(name_).arg(next - 1).arg(length_);
    return {};
}

}  // namespace talvero::records
