#include "masters/departments/DepartmentCopy.h"

#include "db/Recordset.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"

#include <QRegularExpression>
#include <QStringList>
#include <exception>

namespace talvero::departments {

const CopiedTable CopiedTables[13] = {
    {"BILREP", "CODREP"}, {"CODICIEAN", "CODREP"}, {"TARA", "CODREP"},     {"SHCODE", "CODREP"},
    {"COLLEG", "CODREP"}, {"PLU", "CODREP"},       {"FISSI", "CODREP"},    {"FISSI1", "REPARTO"},
    {"FISSI2", "CODREPARTO"}, {"TRACC", "CODREP"}, {"GMERCE", "CODREP"},   {"INGREDIENTI", "CODREP"},
    {"ETIPLU", "CODREP"},
};

namespace {

// The columns of the new REPARTI row taken from the source row.
const char* const KeptDepartmentColumns[] = {"REPPRI", "DSRPRI",  "EANSCO", "DESEAN", "DESSCO1",
                                             "PRECON", "CODTIP", "DESTIP", "CARICO", "TRACC"};

QString Placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

void InsertDepartment(const db::Recordset& source, int16_t target, const QString& description)
{
    QStringList columns{QStringLiteral("CODREP"), QStringLiteral("DESREP")};
    QList<basic::Variant> values{basic::Variant(int32_t(target)), basic::Variant(description)};
    for (const char* column : KeptDepartmentColumns) {
        columns << QString::fromLatin1(column);
        values << source.field(QString::fromLatin1(column));
    }
    columns << QStringLiteral("FLAG");
    values << basic::Variant(int32_t(0));
    db::Execute(QStringLiteral("INSERT INTO REPARTI (%1) VALUES (%2)")
                    .arg(columns.join(QLatin1Char(',')), Placeholders(int(columns.size()))),
                values);
}

// Every source row of the table gets a twin: the department columns take the new code, DESREP the
// description, a counter a new value of its own.
void CopyRows(const CopiedTable& table, int16_t source, int16_t target, const QString& description)
{
    const QString name = QString::fromLatin1(table.table);
    std::vector<std::pair<QString, QList<basic::Variant>>> inserts;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                           .arg(name, QString::fromLatin1(table.column)),
                                       {basic::Variant(int32_t(source))});
         !rs.eof(); rs.moveNext()) {
        QStringList columns;
        QList<basic::Variant> values;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const db::FieldInfo info = rs.fieldInfo(i);
            if (info.isCounter)
                continue;
            const QString upper = info.name.toUpper();
            columns << info.name;
            if (upper == QLatin1String("CODREP") || upper == QLatin1String("CODREPARTO")
                || upper == QLatin1String("REPARTO"))
                values << basic::Variant(int32_t(target));
            else if (upper == QLatin1String("DESREP"))
                values << basic::Variant(description);
            else
                values << rs.field(i);
        }
        inserts.emplace_back(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(name, columns.join(QLatin1Char(',')), Placeholders(int(columns.size()))),
                             values);
    }
    // Written after the walk: the new rows never come back into the rows being read.
    for (const auto& [sql, values] : inserts)
        db::Execute(sql, values);
}

// A code of the copy's field: a whole number from 1 to 9999, else 0.
int16_t CodeOf(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    const QString trimmed = text.trimmed();
    return digits.match(trimmed).hasMatch() ? int16_t(trimmed.toInt()) : int16_t(0);
}

}  // namespace

bool CopiaReparti(int16_t source, int16_t target, const QString& description)
{
    if (source <= 0 || target <= 0 || source == target || !settings::userDepartments().allows(source)
        || !settings::userDepartments().allows(target))
        return false;
    ui::HourglassScope hourglass;
    try {
        db::Transaction transaction;
        db::Recordset department =
            db::Select(QStringLiteral("SELECT * FROM REPARTI WHERE CODREP = ?"), {basic::Variant(int32_t(source))});
        if (department.eof())
            return false;
        const QList<basic::Variant> targetCode{basic::Variant(int32_t(target))};
        db::Execute(QStringLiteral("DELETE FROM REPARTI WHERE CODREP = ?"), targetCode);
        for (const CopiedTable& table : CopiedTables)
            db::Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(QString::fromLatin1(table.table), QString::fromLatin1(table.column)),
                        targetCode);
        InsertDepartment(department, target, description);
        department.close();
        for (const CopiedTable& table : CopiedTables)
            CopyRows(table, source, target, description);
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        return false;  // rolled back: the new code keeps what it held
    }
}

bool CopyDepartment(const QString& sourceText, const QString& targetText, const QString& description)
{
    return CopiaReparti(CodeOf(sourceText), CodeOf(targetText), description);
}

}  // namespace talvero::departments
