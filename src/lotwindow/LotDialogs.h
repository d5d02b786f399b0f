#pragma once
#include "lotwindow/SpecialLotOperations.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::lotwindow {

// Names of the dialogs the lot commands open through the window's registry (filled by
// InstallLotWindowDialogs; a name nobody registered does nothing).
namespace sub {
inline const QString SpecialOperations = QStringLiteral("Kv40f2");  // F2: answers the operation
inline const QString Scanner = QStringLiteral("PQCScn");  // F7
inline const QString WeighingLabel = QStringLiteral("LabelPesata");  // F1: the stored weighing's label
inline const QString LotLabel = QStringLiteral("Label");  // F8
inline const QString Weighing = QStringLiteral("WHINTER");  // F9: answers the weighing
inline const QString Closures = QStringLiteral("chiusurelotto");  // F6, before the lots are sent
// Every name above.
inline QStringList Names() { return {SpecialOperations, Scanner, WeighingLabel, LotLabel, Weighing, Closures}; }
}  // namespace sub

// What the weighing window hands back: the net weight accepted in grams and the terminal's
// authentication number of it ("" when the weight was not above 0); both "" when none was
// accepted.
struct WeighingAnswer {
    QString grams;
    QString alibi;
};

// What a dialog of the lot window hands back to the command that opened it. Each dialog fills
// its own part; a dialog that answers nothing (the labels, the closures, the scanner, which
// stores through the window's command 100) leaves it as it is here.
struct DialogAnswer {
    int16_t operation = lotop::None;  // the special operation done
    WeighingAnswer weighing;
};

}  // namespace talvero::lotwindow
