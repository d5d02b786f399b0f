#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace talvero::common {

// The controls of a window bound to values (fields of the settings record, of a row), in the
// order the window copies them back. fill() shows every value; store() copies back only the
// controls that changed since they were filled, so a value a control cannot show (an index
// outside its list, a number outside its options) is kept as it was. A change is a new shown
// value (by the user or by a rule of the window) or any click or pick of the user, even one that
// leaves the shown value where it was: picking the stand-in of a value the control cannot show
// stores the stand-in. A text that does not convert leaves its value as it was too.
class FieldBindings final {
public:
    explicit FieldBindings(QObject& owner) : owner_(owner) {}

    void text(QLineEdit& field, QString& setting);
    // Text stored through a transform (trimming, cutting).
    void text(QLineEdit& field, QString& setting, std::function<QString(const QString&)> toSetting);
    void wholeNumber(QLineEdit& field, int16_t& setting);
    void leadingNumber(QLineEdit& field, int16_t& setting);
    // A tick box: 0 not ticked, 1 ticked, 2 greyed.
    void tick(QCheckBox& box, int16_t& setting);
    void tickText(QCheckBox& box, QString& setting);  // "0" / "1"
    void tickTruth(QCheckBox& box, bool& setting);
    // Two options: 0 for the first, 1 for the second; a stored value above 0 selects the second.
    void optionPair(QRadioButton& first, QRadioButton& second, int16_t& setting);
    void optionPair(QRadioButton& first, QRadioButton& second, int32_t& setting);
    // The position of the selected item.
    void listPosition(QComboBox& list, int16_t& setting);
    // Any other control: its own fill and store, watched through the given change signals.
    void custom(std::function<void()> fill, std::function<void()> store);
    template <typename Sender, typename Signal>
    void watch(Sender& sender, Signal signal)
    {
        const std::size_t index = bindings_.size() - 1;
        QObject::connect(&sender, signal, &owner_, [this, index] { bindings_[index].changed = true; });
    }
    // A control's own change and user signals (a new value, a click, a pick, typing).
    void watch(QLineEdit& field);
    void watch(QCheckBox& box);
    void watch(QRadioButton& option);
    void watch(QComboBox& list);
    // A step of the copy that always runs in its place.
    void step(std::function<void()> store);
    // The control added last is copied back even when it did not change.
    void alwaysStore() { bindings_.back().always = true; }

    void fill();
    void store();
    // The first bound text field whose text holds a line break (it cannot be saved), or nullptr.
    QLineEdit* fieldWithLineBreak() const;

private:
    struct Binding {
        std::function<void()> fill;
        std::function<void()> store;
        bool always = false;
        bool changed = false;
        QLineEdit* textField = nullptr;
    };
    template <typename Number>
    void optionPairOf(QRadioButton& first, QRadioButton& second, Number& setting);
    void numberField(QLineEdit& field, int16_t& setting, std::optional<int16_t> (*convert)(const QString&));

    QObject& owner_;
    std::vector<Binding> bindings_;
};

// Shows a tick-box value (0, 1, 2 greyed); any other value leaves the box as it was.
void ShowTick(QCheckBox& box, int value);
int TickValue(const QCheckBox& box);
// Selects the item at the position when there is one; otherwise the list stays as it was.
void ShowListPosition(QComboBox& list, int position);

}  // namespace talvero::common
