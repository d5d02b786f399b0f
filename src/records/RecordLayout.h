#pragma once
#include "platform/basic/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace talvero::records {

// Where a record takes its values: the value of a column of the current row (a recordset row, a
// test's map). Null for a column the source does not hold is the source's choice.
using FieldSource = std::function<basic::Variant(const QString& column)>;

enum class FieldKind {
    Number,  // PadZero: "0"s in front, a longer value keeps its first characters, Null gives zeros
    Text,  // PadText: blanks behind or cut; Null raises error 94 unless nullAsEmpty
    ScaleText,  // as Text, after every line break and "|" has become the character of code 210
    AsStored,  // the value's text, no fill and no cut (Null gives ""); width is nominal
    Fixed,  // a constant text
    Custom,  // the text a function makes of the row, as it is
};

struct FieldSpec {
    QString name;  // the column it comes from (or the field's name for Fixed and Custom)
    int first = 1;  // first column, from 1
    int width = 0;  // -1: the rest of the line (last field of a variable record)
    FieldKind kind = FieldKind::Number;
    QString fixed = {};  // Fixed: the text
    bool nullAsEmpty = false;
    std::function<QString(const FieldSource&)> custom = {};
};

// Field declarations, in the order of a layout table.
FieldSpec Num(int first, int width, const QString& column);
FieldSpec Txt(int first, int width, const QString& column, bool nullAsEmpty = false);
FieldSpec ScaleTxt(int first, int width, const QString& column, bool nullAsEmpty = false);
FieldSpec Stored(int first, int width, const QString& column);
FieldSpec Fixed(int first, const QString& name, const QString& text);
FieldSpec Custom(int first, int width, const QString& name, std::function<QString(const FieldSource&)> make);
// The 16-character header: "0", the command, the operation ("0000", "0001", ...), the department
// (a column, or "0000" when departmentColumn is empty) and the scale (a column, or "00").
QList<FieldSpec> Header(int command, const QString& operation, const QString& departmentColumn = {},
                        const QString& scaleColumn = {});

// A fixed-width record both ways: compose() renders one row, cut() reads a line back into the
// fields' texts. The builders, the simulated scale network and the answer handlers share them.
class RecordLayout final {
public:
    // length: the declared total; 0 for a record whose last field takes the rest of the line.
    RecordLayout(QString name, int length, QList<FieldSpec> fields);
    // A layout from 0-based offsets (the importer's tables), every field a Text.
    struct Offset {
        QString name;
        int offset;
        int width;
    };
    static RecordLayout fromOffsets(QString name, int length, const QList<Offset>& fields);

    const QString& name() const { return name_; }
    int length() const { return length_; }
    const QList<FieldSpec>& fields() const { return fields_; }
    // The field of that name; nullptr when the layout has none.
    const FieldSpec* field(const QString& name) const;

    QString compose(const FieldSource& row) const { return compose(row, false); }
    // compose() followed by the record end "|".
    QString record(const FieldSource& row) const { return compose(row, true); }
    // Each field's text by name; a field beyond the end of a short line is empty.
    QHash<QString, QString> cut(const QString& line) const;
    // The one field's text as cut() gives it (of two of a name the last); empty for a name the
    // layout lacks. For a reader that takes a few of many fields.
    QString cutField(const QString& line, const QString& name) const;
    // "" when the fields follow each other from column 1 without gap or overlap up to the
    // declared length; otherwise what is wrong.
    QString problems() const;

private:
    QString compose(const FieldSource& row, bool withEnd) const;

    QString name_;
    int length_;
    QList<FieldSpec> fields_;
    QHash<QString, qsizetype> lastByName_;  // the place of the last field of each name
};

// A text for a scale text field: CR LF, then a lone CR or LF, and "|" become the character of
// code 210 ("|" ends a record). LoneBreaks::Kept leaves a lone CR or LF as it is, for a text
// whose control characters are stripped afterwards.
enum class LoneBreaks { AsLines, Kept };
QString ScaleLines(const QString& text, LoneBreaks lone = LoneBreaks::AsLines);

// A field source over a map of column values (tests, the simulator); a missing column is Null.
FieldSource MapSource(const QHash<QString, basic::Variant>& values);

}  // namespace talvero::records
