#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::mainwin {

// "/UPDATELOTTI": every talvero_time_server seconds takes the shared lock, brings the lots up to
// date, sends the changed ones (270) and gives the lock back; retries after
// talvero_time_server_sem seconds while another station holds the lock. Runs until a close
// request; returns the program's exit code (0 after a close, 1 after its error end).
int ServerLotti();

// The close request of the main window in server mode (cancel flag as received, reason 0 to 5).
// The close is never refused.
void ServerQueryUnload(int16_t cancel, int16_t reason);
// The unload that follows: closes the shared connection, but not while a cycle runs, whose
// deferred SQL still needs it (the server's end closes it).
void ServerUnload();

// "Server Lotti stop working " first when numfunz is 1, then the line of the close reason.
void LogChiusuraHalvo(int16_t NumLog, int16_t numfunz);

// While server_log is 2 or more: "yyyy-mm-dd hh:mm:ss " and the text appended to
// UPDATELOTTI.LOG. "INIT_FILE" is the rotation check: a log of 2 MiB or more becomes
// UPDATELOTTI.0.LOG and the new one begins with "Log file initizialized".
void WriteUpdateLottiLog(const QString& text);

// A close request from outside the event loop (SIGTERM: reason 2, SIGINT: reason 0); safe in a
// signal handler. The server takes it at its next event-loop run.
void RequestServerClose(int reason);
void InstallServerSignalHandlers();

// The notification-area icon, where the program has a tray: added with its tip, removed.
struct ServerTray {
    std::function<void(const QString& tip)> add;
    std::function<void()> remove;
};
ServerTray& serverTray();

}  // namespace talvero::mainwin
