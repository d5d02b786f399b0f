#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// The statements of the accounts window: accounts and their departments read, saved and
// deleted. User IDs are matched by the database's text comparison (letter case not significant).
// None shows a message; each answers how it went and the window tells the user.
namespace talvero::accounts {

// How a deletion went: a deletion that matched no row is told apart from one that did.
enum class DeleteOutcome { Failed, NothingDeleted, Deleted };

// Inserts the account (user ID, hash form of the password, right) when no row has the user ID;
// otherwise sets the right on every row of the user ID and, when the password is not empty,
// its hash form. The stored user ID keeps its letter case. False on any failure.
bool SaveUtenti(const QString& userId, const QString& password, int16_t keyboardWeightRight);
// Every UTENTI row of the user ID, then every UTENTI_REPARTI row of it.
DeleteOutcome DeleteUtenti(const QString& userId);

bool SaveRepartiUtente(const QString& userId, int32_t department);
DeleteOutcome DeleteRepartiUtente(const QString& userId, int32_t department);

// Calls add for each user ID of UTENTI, in the order the table gives them. False when the
// read failed; the user IDs given so far stay with the caller.
bool ListUtenti(const std::function<void(const QString& userId)>& add);
// Calls add for each department code of the user ID, as decimal text, in the table's order.
bool ListRepartiUtente(const QString& userId, const std::function<void(const QString& department)>& add);

}  // namespace talvero::accounts
