#include "settings/accounts/AccountStore.h"

#include "db/Sql.h"
#include "settings/accounts/PasswordColumn.h"
#include "settings/accounts/PasswordHash.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace talvero::accounts {

namespace {

using basic::Variant;

template <class Body>
bool succeeds(Body body)
{
    try {
        body();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

DeleteOutcome outcome(long rows) { return rows > 0 ? DeleteOutcome::Deleted : DeleteOutcome::NothingDeleted; }

// Calls add with the named field of every row, as text.
bool eachField(const QString& statement, const QList<Variant>& values, const QString& field,
               const std::function<void(const QString&)>& add)
{
    return succeeds([&] {
        for (db::Recordset rows = db::Select(statement, values); !rows.eof(); rows.moveNext())
            add(rows.field(field).toString());
    });
}

}  // namespace

bool SaveUtenti(const QString& userId, const QString& password, int16_t keyboardWeightRight)
{
    ui::HourglassScope hourglass;
    return succeeds([&] {
        WidenPasswordColumn();  // the hash form needs the wider column
        const bool exists = !db::Select(QStringLiteral("SELECT * FROM UTENTI WHERE USERID = ?"), {userId}).eof();
        const Variant right(keyboardWeightRight);
        if (!exists)
            db::Execute(QStringLiteral("INSERT INTO UTENTI (USERID,PASSWORD,PQCPESO) VALUES (?,?,?)"),
                        {userId, HashPassword(password), right});
        else if (password.isEmpty())
            db::Execute(QStringLiteral("UPDATE UTENTI SET PQCPESO = ? WHERE USERID = ?"), {right, userId});
        else
            db::Execute(QStringLiteral("UPDATE UTENTI SET PQCPESO = ?, PASSWORD = ? WHERE USERID = ?"),
                        {right, HashPassword(password), userId});
    });
}

DeleteOutcome DeleteUtenti(const QString& userId)
{
    ui::HourglassScope hourglass;
    long rows = 0;
    const bool ok = succeeds([&] {
        rows += db::Execute(QStringLiteral("DELETE FROM UTENTI WHERE USERID = ?"), {userId});
        rows += db::Execute(QStringLiteral("DELETE FROM UTENTI_REPARTI WHERE USERID = ?"), {userId});
    });
    return ok ? outcome(rows) : DeleteOutcome::Failed;
}

bool SaveRepartiUtente(const QString& userId, int32_t department)
{
    return succeeds([&] {
        db::Execute(QStringLiteral("INSERT INTO UTENTI_REPARTI (USERID,REPARTO) VALUES (?,?)"),
                    {userId, Variant(department)});
    });
}

DeleteOutcome DeleteRepartiUtente(const QString& userId, int32_t department)
{
    long rows = 0;
    const bool ok = succeeds([&] {
        rows = db::Execute(QStringLiteral("DELETE FROM UTENTI_REPARTI WHERE USERID = ? AND REPARTO = ?"),
                           {userId, Variant(department)});
    });
    return ok ? outcome(rows) : DeleteOutcome::Failed;
}

bool ListUtenti(const std::function<void(const QString&)>& add)
{
    ui::HourglassScope hourglass;
    return eachField(QStringLiteral("SELECT * FROM UTENTI"), {}, QStringLiteral("USERID"), add);
}

bool ListRepartiUtente(const QString& userId, const std::function<void(const QString&)>& add)
{
    ui::HourglassScope hourglass;
    return eachField(QStringLiteral("SELECT * FROM UTENTI_REPARTI WHERE USERID = ?"), {userId},
                     QStringLiteral("REPARTO"), add);
}

}  // namespace talvero::accounts
