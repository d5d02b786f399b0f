#include "settings/accounts/Accounts.h"

#include "state/CurrentUser.h"
#include "db/Sql.h"
#include "settings/accounts/PasswordColumn.h"
#include "settings/accounts/PasswordHash.h"
#include "platform/ui/Ui.h"

#include <exception>
#include <optional>

namespace talvero::accounts {

namespace {

const QString kUserRows = QStringLiteral("SELECT * FROM UTENTI WHERE USERID = ?");

// The stored password form of the first row of the user ID; nullopt for no row or a Null form.
std::optional<QString> storedForm(const QString& userId)
{
    db::Recordset rows = db::Select(kUserRows, {userId});
    if (rows.eof())
        return std::nullopt;
    const basic::Variant stored = rows.field(QStringLiteral("PASSWORD"));
    if (stored.isNull())
        return std::nullopt;
    return stored.toString();
}

// Writes a fresh hash form into the row whose form was just verified. Only that row changes:
// the first of the user ID, and only while it still holds the verified form.
void replaceStoredForm(const QString& userId, const QString& password, const QString& verified)
{
    WidenPasswordColumn();
    db::Recordset rows = db::Select(kUserRows, {userId}, true);
    if (rows.eof())
        return;
    const basic::Variant stored = rows.field(QStringLiteral("PASSWORD"));
    if (stored.isNull() || stored.toString() != verified)
        return;
    rows.setField(QStringLiteral("PASSWORD"), HashPassword(password));
    rows.update();
}

}  // namespace

bool EsistonoUtenti()
{
    ui::HourglassScope hourglass;
    try {
        return !db::Select(QStringLiteral("SELECT * FROM UTENTI")).eof();
    } catch (const std::exception&) {
        return true;
    }
}

bool CheckLogin(const QString& userId, const QString& password)
{
    std::optional<QString> stored;
    try {
        stored = storedForm(userId);
    } catch (const std::exception&) {
        stored.reset();
    }
    // Unknown IDs, Null and clear-text forms cost the same hash work as a hash form.
    if (!stored || IsClearTextForm(*stored))
        SpendVerifyWork(password);
    if (!stored || !VerifyPassword(password, *stored))
        return false;
    if (NeedsRehash(*stored)) {
        try {
            replaceStoredForm(userId, password, *stored);
        } catch (const std::exception&) {
            // The old form stays and is replaced at the next login or save.
        }
    }
    return true;
}

bool LoadRepartiUtente(const QString& userId)
{
    settings::RepartiUtente.clear();
    try {
        db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM UTENTI_REPARTI WHERE USERID = ?"), {userId});
        for (; !rows.eof(); rows.moveNext())
            settings::RepartiUtente.append(QString::number(rows.field(QStringLiteral("REPARTO")).toLong()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace talvero::accounts
