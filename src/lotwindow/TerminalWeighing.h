#pragma once
#include "lotwindow/WeighingAnswer.h"
#include "lotwindow/TerminalReadings.h"

#include <QString>
#include <array>
#include <functional>

namespace talvero::drivers {
class KdIo;
}

namespace talvero::lotwindow {

// The fields of the weighing window, by their number.
namespace field {
inline constexpr int Driver = 0, Version = 1, Interface = 2, Identity = 3, Status = 4, Gross = 5, Net = 6,
                     Tare = 7, Hires = 8, FirstUnit = 9, LastUnit = 12, Command = 13, Scale = 14;
inline constexpr int Count = 16;
}  // namespace field

// The commands of the weighing window's buttons, F1 to F8.
enum class WeighCommand { Zero, Tare, ClearTare, PresetTare, PieceTare, ChangeScale, Accept, Exit };

// What the weighing window does with the terminal, without the window: the fields it shows and
// the commands of its buttons. Accept and Exit give the answer the window hands back to the lot
// window.
class TerminalWeighing final {
public:
    // The text typed into an input box (prompt, title); empty when cancelled.
    using AskText = std::function<QString(const QString& prompt, const QString& title)>;

    TerminalWeighing(drivers::KdIo& kd, AskText ask);

    // Form_Load's calls. A missing driver, MEMTRACE, version or interface raises the BasicError:
    // the window does not open.
    void load();
    // One polling tick: the weight record into the fields.
    void tick();
    // Runs the command; true when the window is to close (Exit, and Accept unless the terminal's
    // net was no weight, which a box tells the operator).
    bool run(WeighCommand command);

    const QString& text(int index) const { return fields_.at(size_t(index)); }
    // The accept button follows the status.
    bool acceptEnabled() const { return reading_.acceptable(); }
    // The weight accepted last and its authentication; none before an accept and after Exit.
    const WeighingAnswer& answer() const { return answer_; }

private:
    void ScalesActive();
    void changeScale();
    bool accept();
    void tare(const QString& tareText);
    // A call that fails is passed over as an empty answer.
    QString tolerant(const std::function<QString()>& call);

    drivers::KdIo& kd_;
    AskText ask_;
    std::array<QString, field::Count> fields_;
    WeightReading reading_;
    WeighingAnswer answer_;
};

}  // namespace talvero::lotwindow
