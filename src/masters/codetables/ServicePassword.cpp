/*
 * Checks entries against the stored hash of the service password, counts the tries and makes the
 * hash for a new one.
 */
#include "masters/codetables/ServicePassword.h"

#include "settings/accounts/PasswordHash.h"
#include "state/Setup.h"

namespace talvero::service {

bool ServicePasswordMatches(const QString& entry)
{
    const QString& stored = settings::setup().PasswordServizio;
    if (stored.isEmpty() || accounts::IsClearTextForm(stored)) {
        accounts::SpendVerifyWork(entry);  // a refusal takes as long as a check
        return false;
    }
    // Trimmed just as ServicePasswordSetting does before hashing; the two must stay alike or a
    // correct entry would fail.
    return accounts::VerifyPassword(entry.trimmed(), stored);
}

ServicePasswordTries::Outcome ServicePasswordTries::confirm(const QString& entry)
{
    // Counted before the check, so the third wrong entry already gives WrongLast.
    ++tries_;
    if (ServicePasswordMatches(entry))
        return Outcome::Right;
    return tries_ >= 3 ? Outcome::WrongLast : Outcome::Wrong;
}

QString ServicePasswordSetting(const QString& password) { return accounts::HashPassword(password.trimmed()); }

}  // namespace talvero::service
