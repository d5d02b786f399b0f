#pragma once
#include <QString>
#include <QStringList>

namespace talvero::settings {

// The logged-in user and the departments given to that user (empty means all departments).
inline QStringList RepartiUtente;
inline QString UtenteCorrente;

inline void ResetCurrentUser()
{
    RepartiUtente.clear();
    UtenteCorrente.clear();
}

}  // namespace talvero::settings
