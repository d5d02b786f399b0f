#include "common/lookups/ReferenceCheck.h"

#include "db/SqlQuote.h"
#include "common/lookups/LookupQuery.h"
#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/StepRunner.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace talvero::lookups {

using basic::Variant;

namespace {

constexpr int kSlots = 4;

[[noreturn]] void notANumber() { basic::raiseError(basic::err::TypeMismatch); }

// A value written as a number: a code typed in a field, decimal point, no grouping.
QString numberLiteral(const QString& value)
{
    double number = 0;
    try {
        number = Variant(value).toDouble();
    } catch (const basic::BasicError&) {
        notANumber();
    }
    if (!std::isfinite(number))
        notANumber();
    if (number == std::trunc(number) && std::fabs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15);
}

QString literalFor(db::FieldType type, const QString& value)
{
    const QString text = db::QuotedText(value);
    switch (type) {
    case db::FieldType::Date: return QStringLiteral("DateValue(") + text + QLatin1Char(')');
    case db::FieldType::Text: return text;
    default: return numberLiteral(value);
    }
}

bool matches(const QString& column, const QString& fieldName)
{
    const qsizetype n = fieldName.trimmed().size();
    return n > 0 && column.left(n).compare(fieldName.left(n), Qt::CaseInsensitive) == 0;
}

// Table names come from data: only a table of the database itself goes into a statement, and
// as one name ("REPARTI R" is no table REPARTI read as R).
QString tableIdentifier(const QString& name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char(']')) || !db::SharedConnection().tableExists(name))
        throw db::makeError(db::DbFault::TableMissing, name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

db::Recordset run(const QString& sql) { return db::Select(sql); }

QList<db::FieldInfo> columnsOf(const db::Recordset& rows)
{
    QList<db::FieldInfo> columns;
    for (int i = 0; i < rows.fieldCount(); ++i)
        columns << rows.fieldInfo(i);
    return columns;
}

QString nullAsEmpty(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace

QString ReferenceCondition(const QList<db::FieldInfo>& columns, const ReferenceFields& fields)
{
    int collected = 0;
    bool orNext = false;
    QString condition;
    QString accepted;
    std::array<bool, kSlots> matched{};
    for (const db::FieldInfo& column : columns) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!matches(column.name, fields.names[slot]))
                continue;
            ++collected;
            matched[slot] = true;
            const QString literal = literalFor(column.type, fields.values[slot]);
            QString join = QStringLiteral(" AND ");
            if (condition.trimmed().isEmpty()) {
                join = QStringLiteral(" WHERE ");
            } else if (orNext) {
                join = QStringLiteral(" OR ");
                orNext = false;
            }
            condition += join + column.name + QStringLiteral(" = ") + literal;
            if (collected != fields.groupSize)
                continue;
            // A group needs every one of its slots; there are no slots beyond the fourth.
            bool complete = fields.groupSize <= kSlots;
            for (int s = 0; s < std::min(fields.groupSize, kSlots); ++s) {
                complete = complete && matched[s];
                matched[s] = false;
            }
            if (complete) {
                accepted = condition;
                orNext = true;
                collected = 0;
            }
        }
    }
    return accepted;
}

bool FindField(const std::array<QString, 12>& arguments)
{
    PointerScope pointer(Pointer::Busy);
    bool found = false;
    try {
        ReferenceFields fields;
        for (int i = 0; i < kSlots; ++i) {
            fields.names[i] = arguments[i];
            fields.values[i] = arguments[i + 4];
        }
        const QString ownTable = arguments[8];
        const QString groupSize = arguments[10];
        fields.groupSize = groupSize.trimmed().isEmpty() ? 0 : Variant(groupSize).toInt();

        db::Recordset tables = run(QStringLiteral("SELECT * FROM TABELLEDB WHERE NOMETABELLA <> '")
                                   + db::QuoteSql(ownTable) + QStringLiteral("' ORDER BY NOMETABELLA ASC"));
        // An object that is not there or no longer valid skips its table; any other error fails the check.
        basic::StepRunner steps({db::err::ObjectNotSet, db::err::ObjectInvalid});
        for (; !tables.eof(); tables.moveNext()) {
            steps.run([&] {
                const QString name = nullAsEmpty(tables.field(QStringLiteral("NOMETABELLA")));
                const QString table = tableIdentifier(name);
                const db::Recordset whole = run(QStringLiteral("SELECT * FROM ") + table);
                if (whole.eof())
                    return;
                const QString condition = ReferenceCondition(columnsOf(whole), fields);
                if (condition.isEmpty() || run(QStringLiteral("SELECT * FROM ") + table + condition).eof())
                    return;
                ElencoTabelle +=
                    QLatin1Char(' ') + nullAsEmpty(tables.field(QStringLiteral("DESTABELLA"))) + QLatin1Char('\r');
                found = true;
            });
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("FindField"), e);
        found = true;
    } catch (const std::exception& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("FindField"), 0, QString::fromLocal8Bit(e.what()));
        found = true;
    }
    return found;
}

bool ConfirmDeleteOfCode(const ReferenceFields& fields, const QString& ownTable, const QString& what)
{
    ElencoTabelle.clear();
    std::array<QString, 12> arguments;
    for (int i = 0; i < kSlots; ++i) {
        arguments[i] = fields.names[i];
        arguments[i + 4] = fields.values[i];
    }
    arguments[8] = ownTable;
    arguments[10] = QString::number(fields.groupSize);
    if (!FindField(arguments))
        return true;
    const QString question = ElencoTabelle + QStringLiteral(" Elenco tabelle contenenti il codice ") + what
        + QStringLiteral(".\r Si desidera cancellarlo ugualmente ?");
    return ui::MsgBox(question, ui::mb::YesNo, QStringLiteral("Messaggio di Servizio")) == ui::mb::Yes;
}

}  // namespace talvero::lookups
