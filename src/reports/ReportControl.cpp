/*
 * Turns a report file and the control's settings into rows of formatted text and hands them to the
 * installed output. PrintReport calls Build, which loads the definition, runs the main section and
 * then the subreports, the linked ones filtered by values collected from the main rows. Within a
 * section, Columns checks names against the database, Query numbers the selected columns and
 * SectionBuilder walks the sorted rows to write headings, details and totals. A ReportFailure ends
 * in PrintReport, which stores its number and text; settings must be in place before that call.
 */
#include "reports/ReportControl.h"

#include "state/CurrentUser.h"
#include "state/RunMode.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "reports/ReportFile.h"
#include "reports/SelectionFormula.h"

#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <set>
#include <stdexcept>

namespace talvero::reports {

namespace {

// Not owned: whoever installs an output keeps it alive until another one or nullptr is set.
ReportOutput* installedOutput = nullptr;

// The columns of each table the report names, read once per print.
class Columns {
public:
    explicit Columns(const ReportSection& s) : section_(s) {}

    // Matches without regard to case, provided the keys of the section's table map are upper case.
    // The name handed back for the SQL is one the table really has; an unknown alias or column
    // gives nullopt and the caller decides what error that is.
    std::optional<QString> resolve(const QString& alias, const QString& column)
    {
        const auto t = section_.tables.find(alias.toUpper());
        if (t == section_.tables.end())
            return std::nullopt;
        auto known = known_.find(t->second);
        if (known == known_.end()) {
            // A condition that is never true brings back the field names without reading a row.
            // The names are kept by table, so two aliases of one table share a single query.
            db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t->second));
            QSet<QString> names;
            for (const QString& n : rs.fieldNames())
                names.insert(n.toUpper());
            known = known_.emplace(t->second, names).first;
        }
        if (!known->second.contains(column.toUpper()))
            return std::nullopt;
        return alias.toUpper() + QLatin1Char('.') + column.toUpper();
    }

    // "ALIAS.COL" of the report file, checked like a formula's column.
    QString field(const QString& dotted)
    {
        // A name without a dot is treated like an unknown column. Here that is an error of the
        // report file, not of the caller's formula.
        const qsizetype dot = dotted.indexOf(u'.');
        const auto sql = dot < 0 ? std::nullopt : resolve(dotted.left(dot), dotted.mid(dot + 1));
        if (!sql)
            throw ReportFailure{ReportControl::ErrReportFile,
                                QStringLiteral("Il report nomina una colonna che non esiste: %1").arg(dotted)};
        return *sql;
    }

    ColumnResolver resolver()
    {
        // The function returned holds this object's address, so it must not be used after the
        // Columns object is gone.
        return [this](const QString& a, const QString& c) { return resolve(a, c); };
    }

private:
    const ReportSection& section_;
    std::map<QString, QSet<QString>> known_;
};

// Writes a whole number of small units with a decimal comma: -1234 with scale 1000 and 3 decimals
// is "-1,234", and 5 with scale 100 and 2 decimals is "0,05". The sign is taken off first because
// -5 / 100 is 0 and would lose the minus.
QString digitsOf(qint64 v, int scale, int decimals)
{
    const bool negative = v < 0;
    const qint64 a = negative ? -v : v;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / scale) + QLatin1Char(',')
        + QString::number(a % scale).rightJustified(decimals, QLatin1Char('0'));
}

QString formatCell(const basic::Variant& v, CellFormat f)
{
    if (v.isNull() || v.isEmpty())
        return {};
    switch (f) {
    case CellFormat::Text: return v.toString();
    case CellFormat::Integer: return QString::number(qint64(std::llround(v.toDouble())));
    // Weights and amounts come in as whole thousandths and hundredths, so they are just split at
    // the comma.
    case CellFormat::Weight: return digitsOf(std::llround(v.toDouble()), 1000, 3);
    case CellFormat::Amount: return digitsOf(std::llround(v.toDouble()), 100, 2);
    // A plain number comes in whole units and is scaled here: 12.5 becomes 1250 and prints as
    // "12,50".
    case CellFormat::Number: return digitsOf(std::llround(v.toDouble() * 100), 100, 2);
    case CellFormat::Date: {
        const QString t = v.toString();
        // An ISO date, with or without a time behind it, is turned round; one already in
        // dd/MM/yyyy loses what follows its ten characters; other text is shown as it stands.
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")).isValid() ? t.left(10) : t;
    }
    case CellFormat::Time: {
        const QString t = v.toString();
        const qsizetype blank = t.indexOf(u' ');
        // "2026-01-12 08:30:15" and "08:30:15" both give "08:30".
        return blank >= 0 ? t.mid(blank + 1, 5) : t.left(5);
    }
    case CellFormat::YesNo: return basic::Val(v) != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
    case CellFormat::Lines: {
        QString t = v.toString();
        t.replace(QChar(0xD2), u'|');
        return t.replace(u'|', u'\n');
    }
    }
    return v.toString();
}

// Decides the right alignment of a column. It lists the text formats, so a new text format has to
// be added here or it counts as a number.
bool isNumeric(CellFormat f)
{
    return f != CellFormat::Text && f != CellFormat::Date && f != CellFormat::Time && f != CellFormat::YesNo
        && f != CellFormat::Lines;
}

struct Query {
    QStringList fields;  // resolved "ALIAS.COL", one per selected column c0, c1, ...
    // A column asked for twice is selected once: adding A.X, A.Y, A.X returns 0, 1, 0. The index
    // is also the position in the SELECT, so entries must not be moved or removed later.
    int add(const QString& resolved)
    {
        const qsizetype i = fields.indexOf(resolved);
        if (i >= 0)
            return int(i);
        fields << resolved;
        return int(fields.size() - 1);
    }
};

// The rows of one section, grouped and totalled.
class SectionBuilder {
public:
    // Section and groups are held by reference and must outlive the builder.
    SectionBuilder(const ReportSection& s, const std::vector<ReportGroup>& groups) : s_(s), groups_(groups) {}

    // The index vectors give the position in the recordset of each column, group key and group
    // label, a label of -1 meaning none. The rows must arrive sorted by the group keys, because a
    // group ends as soon as a key differs from the row before.
    RenderedSection build(db::Recordset& rs, const std::vector<int>& columnIndex, const std::vector<int>& groupIndex,
                          const std::vector<int>& labelIndex)
    {
        RenderedSection out;
        out.title = s_.title;
        out.emptyText = s_.emptyText.isEmpty() ? QStringLiteral("Nessun dato") : s_.emptyText;
        for (const ReportColumn& c : s_.columns) {
            out.headers << c.caption;
            out.widths.push_back(c.width);
            out.numeric.push_back(isNumeric(c.format));
        }
        const size_t levels = groups_.size();
        sums_.assign(levels + 1, std::vector<double>(s_.columns.size(), 0.0));
        QStringList current;
        current.resize(qsizetype(levels));
        bool first = true;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList keys;
            for (size_t g = 0; g < levels; ++g)
                keys << rs.field(groupIndex[g]).toString();
            // The outermost level whose key differs from the previous row; equal to levels when
            // none does. With two groups, going from (1, 5) to (1, 7) gives 1 and from (1, 7) to
            // (2, 7) gives 0, which closes and reopens the inner group too although its key is the
            // same.
            size_t changed = levels;
            for (size_t g = 0; g < levels; ++g)
                if (first || keys[int(g)] != current[int(g)]) {
                    changed = g;
                    break;
                }
            // The old groups are closed before the new headings are made, since their subtotals
            // still need the old groupText_.
            if (!first)
                closeGroups(out, changed);
            for (size_t g = changed; g < levels; ++g) {
                QString text = groups_[g].caption + QStringLiteral(": ")
                    + formatCell(rs.field(groupIndex[g]), groups_[g].format);
                if (labelIndex[g] >= 0)
                    text += QStringLiteral(" - ") + formatCell(rs.field(labelIndex[g]), CellFormat::Text);
                groupText_.resize(levels);
                groupText_[g] = text;
                out.rows.push_back({RenderedRow::Group, {text}, int(g)});
            }
            current = keys;
            first = false;
            RenderedRow row{RenderedRow::Detail, {}, int(levels)};
            for (size_t c = 0; c < s_.columns.size(); ++c) {
                const basic::Variant v = rs.field(columnIndex[c]);
                row.cells << formatCell(v, s_.columns[c].format);
                // Each value goes straight into the sums of all levels, so closing a group has
                // nothing to pass upwards. Nulls and values that are not numbers add nothing.
                if (s_.columns[c].total && v.isNumber())
                    for (auto& level : sums_)
                        level[c] += v.toDouble();
            }
            out.rows.push_back(row);
            ++count_;
        }
        // No later row closes the last groups, so they are closed here; without any row there is
        // nothing open.
        if (!first)
            closeGroups(out, 0);
        if (count_ > 0 && hasTotals())
            out.rows.push_back(totalRow(RenderedRow::Total, 0, QStringLiteral("Totale generale"), 0));
        return out;
    }

    int count() const { return count_; }

private:
    bool hasTotals() const
    {
        for (const ReportColumn& c : s_.columns)
            if (c.total)
                return true;
        return false;
    }

    void closeGroups(RenderedSection& out, size_t from)
    {
        // Runs from the innermost group out to from. The test comes before the decrement takes
        // effect, so the unsigned counter ends properly when from is 0.
        for (size_t g = groups_.size(); g-- > from;) {
            if (hasTotals())
                out.rows.push_back(
                    totalRow(RenderedRow::Subtotal, g + 1, QStringLiteral("Totale ") + groupText_[g], int(g)));
            // The closed group starts again at zero; sums_[0] is left out because it runs through
            // the whole report.
            std::fill(sums_[g + 1].begin(), sums_[g + 1].end(), 0.0);
        }
    }

    // level picks the row of sums_, depth is the group level written to the output: group g is
    // closed with level g + 1 and depth g. The caption takes the first column that has no total
    // and the other such columns stay blank.
    RenderedRow totalRow(RenderedRow::Kind kind, size_t level, const QString& caption, int depth)
    {
        RenderedRow row{kind, {}, depth};
        bool captionPlaced = false;
        for (size_t c = 0; c < s_.columns.size(); ++c) {
            if (s_.columns[c].total) {
                row.cells << formatCell(basic::Variant(sums_[level][c]), s_.columns[c].format);
            } else if (!captionPlaced) {
                row.cells << caption;
                captionPlaced = true;
            } else {
                row.cells << QString();
            }
        }
        return row;
    }

    const ReportSection& s_;
    const std::vector<ReportGroup>& groups_;
    std::vector<std::vector<double>> sums_;  // [0] the whole report, [g + 1] group g
    // Heading text of the open group at each level, kept because the recordset already stands on
    // the next group's row when the subtotal is written.
    std::vector<QString> groupText_;
    int count_ = 0;
};

// A parameter that was not set reads as empty and so counts as false, which leaves out a group
// that depends on it.
bool parameterTrue(const ReportControl& c, const QString& name)
{
    return c.parameterValue(name).compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0;
}

// One more condition of the WHERE clause, with its bound values.
void addCondition(Where& where, const QString& sql, const QList<basic::Variant>& values = {})
{
    where.sql = where.sql.isEmpty() ? sql : QStringLiteral("(%1) AND (%2)").arg(where.sql, sql);
    where.values += values;
}

struct SectionRun {
    RenderedSection rendered;
    QList<basic::Variant> linkValues;  // of the main report's link column
};

// Builds one SELECT for the section and renders its rows. A null linkValues means the section is
// not linked, while an empty list means the main report had no value to link to. linkMains names
// the columns whose values are to be collected for the subreports.
SectionRun runSection(const ReportSection& s, const ReportControl& control, const QString& formula,
                      const std::map<int, QString>& sortFields, const QStringList& linkMains,
                      const QList<basic::Variant>* linkValues)
{
    Columns columns(s);
    std::vector<ReportGroup> groups;
    for (const ReportGroup& g : s.groups)
        if (g.when.isEmpty() || parameterTrue(control, g.when))
            groups.push_back(g);
    Query q;
    std::vector<int> columnIndex, groupIndex, labelIndex;
    for (const ReportColumn& c : s.columns)
        columnIndex.push_back(q.add(columns.field(c.field)));
    QStringList order;
    for (const ReportGroup& g : groups) {
        const QString f = columns.field(g.field);
        groupIndex.push_back(q.add(f));
        labelIndex.push_back(g.label.isEmpty() ? -1 : q.add(columns.field(g.label)));
        // Group fields lead the ORDER BY, ahead of the sort fields; otherwise the rows of one
        // group could lie apart and it would be printed in pieces.
        order << f;
    }
    std::vector<int> linkIndex;
    for (const QString& m : linkMains)
        linkIndex.push_back(q.add(columns.field(m)));
    Where where;
    try {
        where = ParseSelectionFormula(formula, columns.resolver());
        if (!s.filter.isEmpty()) {
            const Where own = ParseSelectionFormula(s.filter, columns.resolver());
            // Conditions and their values are both appended at the end, which keeps the bound
            // values in the order of their question marks.
            addCondition(where, own.sql, own.values);
        }
        QStringList sorts = s.sort;
        // Sort fields set on the control replace those of the file altogether. They apply in the
        // order of their index, not in the order they were set.
        if (!sortFields.empty()) {
            sorts.clear();
            for (const auto& [n, text] : sortFields)
                sorts << text;
        }
        for (const QString& text : sorts) {
            const SortField f = ParseSortField(text, columns.resolver());
            order << f.column + (f.ascending ? QString() : QStringLiteral(" DESC"));
        }
    } catch (const FormulaError& e) {
        // This covers the file's own filter and sort fields as well as the caller's formula.
        throw ReportFailure{ReportControl::ErrFormula, e.text};
    }
    // A report of a table with departments shows a user only theirs; the codes are whole numbers.
    if (!s.userDepartments.isEmpty())
        if (const QString mine = settings::userDepartments().in(columns.field(s.userDepartments)); !mine.isEmpty())
            addCondition(where, mine);
    if (linkValues) {
        SectionRun empty;
        // With no value to link to no row can match, so the query is skipped.
        if (linkValues->isEmpty())
            return empty;
        QStringList marks;
        // One mark for each value: three values give "IN (?,?,?)".
        for (int i = 0; i < linkValues->size(); ++i)
            marks << QStringLiteral("?");
        const QString link = QStringLiteral("%1 IN (%2)").arg(columns.field(s.linkField), marks.join(u','));
        addCondition(where, link, *linkValues);
    }
    QStringList selected;
    // Column i is named ci, in step with the indexes that Query handed out.
    for (int i = 0; i < q.fields.size(); ++i)
        selected << QStringLiteral("%1 AS c%2").arg(q.fields[i]).arg(i);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), s.from);
    if (!where.sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.sql;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    db::Recordset rs = db::Select(sql, where.values);
    SectionRun run;
    SectionBuilder builder(s, groups);
    if (!linkIndex.empty()) {
        // The link values are read in a first pass; the rows are then walked again.
        QSet<QString> seen;
        for (; !rs.eof(); rs.moveNext()) {
            const basic::Variant v = rs.field(linkIndex.front());
            // Nulls are left out and values are compared by their text, so each is bound once in
            // the subreport's query.
            if (!v.isNull() && !seen.contains(v.toString())) {
                seen.insert(v.toString());
                run.linkValues << v;
            }
        }
        // Without going back to the first row the builder would find the recordset at its end and
        // render nothing.
        rs.moveFirst();
    }
    run.rendered = builder.build(rs, columnIndex, groupIndex, labelIndex);
    return run;
}

}  // namespace

ReportOutput* reportOutput() { return installedOutput; }
void setReportOutput(ReportOutput* output) { installedOutput = output; }

ReportControl& SPOOL()
{
    // One object serves the whole program, so settings of one print are still there for the next
    // unless Reset is called.
    static ReportControl control;
    return control;
}

// Assigns a fresh object over this one, so a newly added member is reset too unless it is saved
// and put back here like these two.
void ReportControl::Reset()
{
    const QString keep = Connect;  // the connection stays what the database open gave
    const int printed = Printed;
    *this = ReportControl();
    Connect = keep;
    Printed = printed;
}

// Goes to the main report or to the subreport chosen last, so the choice has to be made before
// this call.
void ReportControl::setConnect(const QString& connectString)
{
    if (subreport_.isEmpty())
        Connect = connectString;
    else
        subConnects_[subreport_] = connectString;
}

void ReportControl::setParameterField(int index, const QString& nameValue) { params_[index] = nameValue; }
void ReportControl::setSortField(int index, const QString& field) { sort_[index] = field; }

// Entries are searched by index and the first whose name matches wins: "Dal; 01/12/2026;TRUE"
// asked for "dal" gives "01/12/2026". An entry without a semicolon is passed over; no match gives
// an empty text.
QString ReportControl::parameterValue(const QString& name) const
{
    for (const auto& [n, text] : params_) {
        const QStringList parts = text.split(u';');
        if (parts.size() >= 2 && parts[0].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return parts[1].trimmed();
    }
    return {};
}

RenderedReport ReportControl::Build() const
{
    const QString path = files::NativePath(ReportFileName);
    if (ReportFileName.isEmpty() || !QFileInfo(path).isFile())
        throw ReportFailure{ErrFileNotFound, QStringLiteral("File del report non trovato: %1").arg(ReportFileName)};
    ReportDefinition d;
    try {
        d = LoadReportFile(path);
    } catch (const std::runtime_error& e) {
        throw ReportFailure{ErrReportFile, QString::fromStdString(e.what())};
    }
    RenderedReport out;
    out.reportFile = ReportFileName;
    out.windowTitle = WindowTitle;
    out.title = d.main.title;
    // A report title that repeats the file's own heading is printed once.
    out.reportTitle = ReportTitle == d.main.title ? QString() : ReportTitle;
    out.printedAt = clock::Now();
    out.landscape = d.landscape;
    // A report switch nobody sees prints where a preview would open.
    out.destination = mainwin::BatchReport && mainwin::NoScreen && Destination == ToWindow ? ToPrinter : Destination;
    out.printFileName = PrintFileName;
    for (const ReportParameter& p : d.parameters)
        if (!p.caption.isEmpty())
            out.headerLines << p.caption + QStringLiteral(": ") + parameterValue(p.name);
    try {
        QStringList linkMains;
        for (const ReportSection& sub : d.subreports)
            if (!sub.linkMain.isEmpty())
                linkMains << sub.linkMain;
        linkMains.removeDuplicates();
        // The main section has to run first, because the link values it gathers are the filter of
        // the linked subreports.
        SectionRun main = runSection(d.main, *this, SelectionFormula, sort_, linkMains.mid(0, 1), nullptr);
        out.sections.push_back(main.rendered);
        // Subreports get neither the caller's formula nor its sort fields; an unlinked one is
        // narrowed by its own filter and the user's departments alone.
        for (const ReportSection& sub : d.subreports) {
            const bool linked = !sub.linkField.isEmpty();
            out.sections.push_back(
                runSection(sub, *this, QString(), {}, {}, linked ? &main.linkValues : nullptr).rendered);
        }
    } catch (const basic::BasicError& e) {
        // Database errors get a number of their own here, while a ReportFailure raised in a
        // section passes through with the one it has.
        throw ReportFailure{ErrData, QStringLiteral("Errore nella lettura dei dati del report: %1").arg(e.description())};
    }
    return out;
}

int ReportControl::PrintReport()
{
    LastErrorNumber = 0;
    LastErrorString.clear();
    try {
        const RenderedReport report = Build();
        // Checked after Build, so a missing file or a wrong formula is reported ahead of a missing
        // output.
        if (!installedOutput)
            throw ReportFailure{ErrOutput, QStringLiteral("Nessuna uscita di stampa disponibile senza finestre")};
        try {
            installedOutput->output(report);
            // Counted after output returns, so a print that raised an error is not included.
            ++Printed;
        } catch (const std::runtime_error& e) {
            throw ReportFailure{ErrOutput, QString::fromStdString(e.what())};
        }
    } catch (const ReportFailure& f) {
        LastErrorNumber = f.number;
        LastErrorString = f.text;
    }
    // Every caller's road tells a missing report the same way, including those that pass over
    // the control's errors (the sales reports).
    if (LastErrorNumber == ErrFileNotFound)
        ui::MsgBox(QStringLiteral("Impossibile trovare il report %1.").arg(ReportFileName), ui::mb::Exclamation,
                   QStringLiteral("Messaggio di Servizio"));
    return LastErrorNumber;
}

}  // namespace talvero::reports
