#pragma once
#include <cstdint>
#include <functional>

class QWidget;

namespace talvero::transfer {

// The article send window SENDPLU: shown modally over its owner inside a batch the caller has
// begun, it leaves FlagFilter narrowed to the chosen departments and gives its answer (1 send,
// 2 leave). The window installs itself here at program start.
using SendPluWindow = std::function<int16_t(QWidget* owner)>;
void InstallSendPluWindow(SendPluWindow window);
// Shows the installed window and gives its answer; with no window installed nothing can be
// chosen and the answer is 2 (leave).
int16_t ShowSendPlu(QWidget* owner);

}  // namespace talvero::transfer
