/*
 * Turns a JSON report file into a ReportDefinition. LoadReportFile takes the root object itself as
 * the main section and sends each entry of "subreports" through the same sectionOf, so main report
 * and subreports obey the same checks. Missing keys become empty strings, false or a default,
 * while a section without "from" or without columns stops the load. Failures raise
 * std::runtime_error with the path in its text, and the caller gets no half-filled definition.
 */
#include "reports/ReportFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace talvero::reports {

namespace {

// Being noreturn, it lets the checks in sectionOf and LoadReportFile stand without a return after
// them.
[[noreturn]] void bad(const QString& path, const QString& why)
{
    throw std::runtime_error(QStringLiteral("Report non valido %1: %2").arg(path, why).toStdString());
}

CellFormat formatOf(const QString& name)
{
    static const std::map<QString, CellFormat> names = {
        {QStringLiteral("text"), CellFormat::Text},     {QStringLiteral("int"), CellFormat::Integer},
        {QStringLiteral("weight"), CellFormat::Weight}, {QStringLiteral("amount"), CellFormat::Amount},
        {QStringLiteral("date"), CellFormat::Date},     {QStringLiteral("time"), CellFormat::Time},
        {QStringLiteral("number"), CellFormat::Number}, {QStringLiteral("yesno"), CellFormat::YesNo},
        {QStringLiteral("lines"), CellFormat::Lines}};
    // A missing format counts as "text". The lookup is case-sensitive, and a name outside the map
    // also gives Text, so "Date" shows as plain text and raises no error.
    const auto it = names.find(name.isEmpty() ? QStringLiteral("text") : name);
    return it == names.end() ? CellFormat::Text : it->second;
}

ReportSection sectionOf(const QJsonObject& o, const QString& path)
{
    ReportSection s;
    s.name = o.value(u"name").toString();
    s.title = o.value(u"title").toString();
    s.from = o.value(u"from").toString();
    s.emptyText = o.value(u"empty").toString();
    s.filter = o.value(u"filter").toString();
    s.userDepartments = o.value(u"userDepartments").toString();
    if (s.from.isEmpty())
        bad(path, QStringLiteral("manca \"from\""));
    const QJsonObject tables = o.value(u"tables").toObject();
    // Alias and table are both stored in upper case, so a lookup in this map must use an
    // upper-case alias.
    for (auto it = tables.begin(); it != tables.end(); ++it)
        s.tables[it.key().toUpper()] = it.value().toString().toUpper();
    for (const QJsonValue& v : o.value(u"columns").toArray()) {
        const QJsonObject c = v.toObject();
        const CellFormat format = formatOf(c.value(u"format").toString());
        // A date needs room for dd/mm/yyyy beside the narrow number columns.
        const int width = c.value(u"width").toInt(format == CellFormat::Date ? 2 : 1);
        s.columns.push_back({c.value(u"field").toString(), c.value(u"caption").toString(), format, width,
                             c.value(u"total").toBool()});
    }
    // An absent "columns" key, or one that is not an array, reads as an empty array and ends here
    // too.
    if (s.columns.empty())
        bad(path, QStringLiteral("nessuna colonna"));
    for (const QJsonValue& v : o.value(u"groups").toArray()) {
        const QJsonObject g = v.toObject();
        s.groups.push_back({g.value(u"field").toString(), g.value(u"caption").toString(),
                            g.value(u"label").toString(), formatOf(g.value(u"format").toString()),
                            g.value(u"when").toString()});
    }
    for (const QJsonValue& v : o.value(u"sort").toArray())
        s.sort << v.toString();
    // Without a "link" object both fields stay empty; no error is raised, for a subreport either.
    const QJsonObject link = o.value(u"link").toObject();
    s.linkField = link.value(u"field").toString();
    s.linkMain = link.value(u"main").toString();
    return s;
}

}  // namespace

ReportDefinition LoadReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Impossibile leggere il report %1").arg(path).toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A failed parse yields a null document, which is no object, so this one test covers broken
    // JSON as well as a root of another type.
    if (!doc.isObject())
        bad(path, error.errorString());
    const QJsonObject o = doc.object();
    ReportDefinition d;
    d.main = sectionOf(o, path);
    d.landscape = o.value(u"landscape").toBool();
    for (const QJsonValue& v : o.value(u"parameters").toArray()) {
        const QJsonObject p = v.toObject();
        d.parameters.push_back({p.value(u"name").toString(), p.value(u"caption").toString()});
    }
    for (const QJsonValue& v : o.value(u"subreports").toArray())
        d.subreports.push_back(sectionOf(v.toObject(), path));
    return d;
}

}  // namespace talvero::reports
