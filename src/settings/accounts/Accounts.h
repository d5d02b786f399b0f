#pragma once
#include <QString>

// The login's procedures, used by the start-up and the login dialog. The current user and the
// departments allowed to that user are the program-wide values of settings/CurrentUser.h.
namespace talvero::accounts {

// True when UTENTI holds at least one row, and also when the table cannot be read (the login is
// then asked for rather than skipped); false only when the read finds no row.
bool EsistonoUtenti();

// True when an account with this user ID (letter case not significant) exists and the password
// matches its stored form. After a match, a clear-text or outdated form is replaced by a fresh
// hash form; a failure of that replacement does not fail the login. False on a mismatch, a
// missing account or any database failure.
bool CheckLogin(const QString& userId, const QString& password);

// Empties RepartiUtente, then appends the decimal code of each UTENTI_REPARTI row of the user.
// True also when there is no row; false on a database failure, the codes read so far kept.
bool LoadRepartiUtente(const QString& userId);

}  // namespace talvero::accounts
