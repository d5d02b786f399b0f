#pragma once
#include "state/UserDepartments.h"

#include <QString>

namespace talvero::settings {

// The logged-in user and the departments given to that user (empty means all departments).
// Written by the login and "/REPARTO" only.
inline UserDepartments RepartiUtente;
inline QString UtenteCorrente;

// What every other reader asks of the user's departments.
inline const UserDepartments& userDepartments() { return RepartiUtente; }

inline void ResetCurrentUser()
{
    RepartiUtente.clear();
    UtenteCorrente.clear();
}

}  // namespace talvero::settings
