#pragma once
#include <functional>

class QPushButton;
class QWidget;

namespace talvero::masters::tracetables {

// The button row Command1 of the traceability windows, left to right "&Inserisci", "&Cancella",
// "&Stampa" (hidden: it prints nothing), "A&nnulla", "&Esci" and, with a send, "&Trasmetti";
// `focused` runs when any of them takes the focus.
void MakeTraceButtons(QWidget* window, QPushButton** Command1, bool transmit, int top,
                      const std::function<void(int)>& onClick, const std::function<void()>& focused = {});

}  // namespace talvero::masters::tracetables
