#pragma once
#include <QString>
#include <optional>

namespace talvero::mainwin {

// The company name at the end of the main window's caption.
inline constexpr const char* kCompanyName = "Talvero Sistemi";

// "TALVERO 4.2.4 - <company>": product, version without leading zeros, company.
QString MainCaption();

// Starts opening the database the settings file names, while the program builds its window
// (db::OpenAhead); the start's own open takes it. Nothing is shown: a settings file or data source
// that cannot be read is told by the start.
void OpenDatabaseAhead();

// The start of the main program (the main window's load step), given the command line after
// the program's path. The exit code when the start ended the program (a job, a window or report
// switch, a failed login, settings or database that cannot be read); nothing when the main
// window is to be shown.
std::optional<int> RunStartUp(const QString& commandLine);

// True when the start may go on: no login for a job or when no account exists; otherwise the
// login window, then the user's departments.
bool CheckUserLoginAdvanced(bool interactive);

// The interactive start's last steps before the window shows.
void InteractiveTail();

}  // namespace talvero::mainwin
