#pragma once
#include <QString>
#include <functional>

// What the key windows send: the changed picture keys (217), the whole fixed-key table (216), and
// the touch-screen images through the transfer program of the RX5 network.
namespace talvero::keys {

// Shows (true) or hides (false) the window's busy panel.
using BusyPanel = std::function<void(bool)>;

// PICKEY "&Trasmetti": with no changed key it asks "Volete inviare tutte le associazioni" (Cancel
// ends it with nothing done); OK marks the live keys of the user's departments to send. Then
// command 217 in one batch. False when nothing was sent or the batch failed.
bool SendPictureKeys(const BusyPanel& busy);
// FKEY "&Trasmetti": command 216 in one batch, no question.
bool SendFixedKeys(const BusyPanel& busy);

// sTrasmettiImages: xmlcmd.xml into RX5Percorso, then TRANSRX5.EXE there; each failure has its box.
void TrasmettiImages();

// RX5Img "&Trasmetti": the re-send question when no key waits (Cancel runs nothing), the command
// file, then the transfer program; only once the file was written and the program ran are the
// editor's deletions removed and the department's keys in step (PFLAG 0). Ends with
// "Trasmissione conclusa" unless the command file could not be written.
void TrasmettiEditor(const QString& department, const BusyPanel& busy);

// The folder of the transfer program, native, with a separator at its end.
QString TransferProgramFolder();

}  // namespace talvero::keys
