#include "masters/departments/BeefLabelling.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>

namespace talvero::masters::departments {

namespace {

using basic::Variant;

QStringList columnNames(const BeefLabelTable& table)
{
    QStringList names;
    for (const BeefLabelColumn& column : table.columns)
        names << column.name;
    return names;
}

QString selectRow(const BeefLabelTable& table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE CODREP = ?").arg(table.name);
}

QString insertRow(const BeefLabelTable& table)
{
    const QStringList names = columnNames(table);
    QStringList places(names.size() + 1, QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (CODREP,%2) VALUES (%3)")
        .arg(table.name, names.join(QLatin1Char(',')), places.join(QLatin1Char(',')));
}

QString updateRow(const BeefLabelTable& table)
{
    QStringList sets;
    for (const QString& name : columnNames(table))
        sets << name + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE CODREP = ?").arg(table.name, sets.join(QStringLiteral(", ")));
}

}  // namespace

const BeefLabelTable& EtinorTable()
{
    static const BeefLabelTable table{QStringLiteral("ETINOR"),
                                      {{QStringLiteral("IDENTIF"), 20},
                                       {QStringLiteral("CODMAC"), 10},
                                       {QStringLiteral("DESMAC"), 20},
                                       {QStringLiteral("CODSEZ"), 10},
                                       {QStringLiteral("DESSEZ"), 20},
                                       {QStringLiteral("CODNAT"), 10},
                                       {QStringLiteral("RAZZA"), 50}}};
    return table;
}

const BeefLabelTable& EtimacTable()
{
    static const BeefLabelTable table{QStringLiteral("ETIMAC"),
                                      {{QStringLiteral("IDENTIF"), 20},
                                       {QStringLiteral("CODMAC"), 10},
                                       {QStringLiteral("CODPRP"), 10},
                                       {QStringLiteral("CODORG"), 10},
                                       {QStringLiteral("RAZZA"), 50}}};
    return table;
}

std::optional<int> BeefLabelDepartment(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch() || trimmed.toInt() == 0)
        return std::nullopt;
    return trimmed.toInt();
}

std::optional<QStringList> LoadBeefLabel(const BeefLabelTable& table, const QString& department)
{
    const std::optional<int> code = BeefLabelDepartment(department);
    if (!code)
        return std::nullopt;
    ui::HourglassScope busy;
    db::Recordset rs = db::Select(selectRow(table), {Variant(*code)});
    if (rs.eof())
        return std::nullopt;
    QStringList values;
    for (std::size_t i = 1; i < table.columns.size(); ++i) {
        const Variant value = rs.field(table.columns[i].name);
        values << (value.isNull() ? QString() : value.toString());
    }
    return values;
}

bool SaveBeefLabel(const BeefLabelTable& table, const QString& department, const QStringList& values)
{
    const std::optional<int> code = BeefLabelDepartment(department);
    if (!code || values.size() != qsizetype(table.columns.size()))
        return false;
    ui::HourglassScope busy;
    QList<Variant> bound;
    for (qsizetype i = 0; i < values.size(); ++i)
        bound << Variant(i == 0 ? values[i].left(table.columns[0].width) : values[i]);
    try {
        if (db::Select(selectRow(table), {Variant(*code)}).eof()) {
            bound.prepend(Variant(*code));
            db::Execute(insertRow(table), bound);
        } else {
            bound << Variant(*code);
            db::Execute(updateRow(table), bound);
        }
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace talvero::masters::departments
