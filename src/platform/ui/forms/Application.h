#pragma once
#include <QCoreApplication>
#include <memory>

class QApplication;

namespace talvero::ui {

// The Qt application of a program. An interactive run gets a QApplication with Qt's own texts in
// Italian ("Sì", "No", "Annulla"), the Italian locale, the Qt dialog service and the guard of its
// event dispatch (GuardedApplication.h); a batch run gets a QCoreApplication (no display needed)
// and the batch service. The program's name is the title of every box that has none of its own.
std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv, bool interactive,
                                                    const QString& programName);
// The interactive part of it on an application already made: translation, dialog service and the
// program's name as the title of untitled boxes. Window titles stay as each window sets them.
void ConfigureInteractive(QApplication& app, const QString& programName);

// The arguments after the program's path joined by blanks: the command line the switch tests read.
QString CommandLineText(int argc, char** argv);
// Before the application is made: a job needs no display and runs on the offscreen platform; a
// run with windows where none can be shown says so on standard error and gets false, unless it
// may go on unseen (`unseenAllowed`: a report switch, which then prints), when it too takes the
// offscreen platform. The process's time zone is pinned (clock::PinSystemTimeZone).
bool PreparePlatform(bool interactive, const char* noDisplayMessage, bool unseenAllowed = false);

// False where windows cannot be shown (a Linux machine with no display and no Qt platform set),
// so a program can say so instead of failing inside Qt.
bool DisplayAvailable();
// True when the application runs on a platform nobody sees (offscreen, minimal).
bool ScreenlessPlatform();

// Loads Qt's Italian translation into the application; false when it is not installed.
bool LoadItalianTranslation(QCoreApplication& app);

}  // namespace talvero::ui
