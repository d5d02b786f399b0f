/*
 * Ties controls to settings through an ordered list of bindings, which hold a store function,
 * mostly a fill function too, and a changed flag. The window adds its bindings first, calls fill()
 * to show the settings and later store() to copy them back; the signals connected by watch() raise
 * the flag in between. watch() and alwaysStore() act on the binding added last, so they must
 * directly follow the call that added theirs. The functions keep references, so controls, settings
 * and this object must stay in place while a signal or a store can still run.
 */
#include "common/forms/FieldBindings.h"

#include "platform/basic/StepRunner.h"
#include "common/DialogNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace talvero::common {

void ShowTick(QCheckBox& box, int value)
{
    switch (value) {
    case 0: box.setCheckState(Qt::Unchecked); break;
    case 1: box.setCheckState(Qt::Checked); break;
    case 2: box.setCheckState(Qt::PartiallyChecked); break;
    default: break;
    }
}

int TickValue(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void ShowListPosition(QComboBox& list, int position)
{
    if (position >= 0 && position < list.count())
        list.setCurrentIndex(position);
}

void FieldBindings::text(QLineEdit& field, QString& setting)
{
    text(field, setting, [](const QString& t) { return t; });
}

// The setting gets the transformed text, while the field goes on showing what was typed until the
// next fill().
void FieldBindings::text(QLineEdit& field, QString& setting, std::function<QString(const QString&)> toSetting)
{
    custom([&field, &setting] { field.setText(setting); },
           [&field, &setting, toSetting] { setting = toSetting(field.text()); });
    // Only bindings made here carry textField, so fieldWithLineBreak() passes over number fields
    // and custom controls.
    bindings_.back().textField = &field;
    watch(field);
}

void FieldBindings::numberField(QLineEdit& field, int16_t& setting, std::optional<int16_t> (*convert)(const QString&))
{
    custom([&field, &setting] { field.setText(QString::number(setting)); },
           [&field, &setting, convert] {
               // An empty optional means the text did not convert, and the old number stays.
               if (const std::optional<int16_t> value = convert(field.text()))
                   setting = *value;
           });
    watch(field);
}

void FieldBindings::wholeNumber(QLineEdit& field, int16_t& setting) { numberField(field, setting, WholeNumber); }
void FieldBindings::leadingNumber(QLineEdit& field, int16_t& setting) { numberField(field, setting, LeadingNumber); }

void FieldBindings::tick(QCheckBox& box, int16_t& setting)
{
    custom([&box, &setting] { ShowTick(box, setting); }, [&box, &setting] { setting = int16_t(TickValue(box)); });
    watch(box);
}

void FieldBindings::tickText(QCheckBox& box, QString& setting)
{
    custom(
        [&box, &setting] {
            // A text other than "0" or "1" becomes -1, which ShowTick ignores, so the box keeps
            // its earlier state. On the way back a greyed box counts as "0".
            ShowTick(box, setting == u"1" ? 1 : setting == u"0" ? 0 : -1);
        },
        [&box, &setting] { setting = TickValue(box) == 1 ? QStringLiteral("1") : QStringLiteral("0"); });
    watch(box);
}

void FieldBindings::tickTruth(QCheckBox& box, bool& setting)
{
    custom([&box, &setting] { ShowTick(box, setting ? 1 : 0); }, [&box, &setting] { setting = TickValue(box) == 1; });
    watch(box);
}

template <typename Number>
void FieldBindings::optionPairOf(QRadioButton& first, QRadioButton& second, Number& setting)
{
    // A setting of 5 selects the second option and is written back as 1, but only once the pair
    // counts as changed; until then the 5 survives.
    custom([&first, &second, &setting] { (setting > 0 ? second : first).setChecked(true); },
           [&first, &second, &setting] {
               // With neither option on, as after TurnOff, there is no answer to store and the
               // setting keeps its value.
               if (first.isChecked() || second.isChecked())
                   setting = second.isChecked() ? 1 : 0;
           });
    // Both watches mark the same binding, since no other was added between them.
    watch(first);
    watch(second);
}

void FieldBindings::optionPair(QRadioButton& first, QRadioButton& second, int16_t& setting)
{
    optionPairOf(first, second, setting);
}
void FieldBindings::optionPair(QRadioButton& first, QRadioButton& second, int32_t& setting)
{
    optionPairOf(first, second, setting);
}

void FieldBindings::listPosition(QComboBox& list, int16_t& setting)
{
    custom([&list, &setting] { ShowListPosition(list, setting); },
           [&list, &setting] {
               // An index of -1 means no item is selected, and the setting is then left alone.
               if (list.currentIndex() >= 0)
                   setting = int16_t(list.currentIndex());
           });
    watch(list);
}

void FieldBindings::watch(QLineEdit& field)
{
    watch(field, &QLineEdit::textChanged);
    watch(field, &QLineEdit::textEdited);
}

void FieldBindings::watch(QCheckBox& box)
{
    watch(box, &QCheckBox::stateChanged);
    watch(box, &QCheckBox::clicked);
}

// Clicking the option that is already on emits clicked but not toggled. Without the second watch,
// picking the option shown for a setting of 5 would not count as a change.
void FieldBindings::watch(QRadioButton& option)
{
    watch(option, &QRadioButton::toggled);
    watch(option, &QRadioButton::clicked);
}

// activated also comes when the user picks the item already current, where currentIndexChanged
// stays silent.
void FieldBindings::watch(QComboBox& list)
{
    watch(list, &QComboBox::currentIndexChanged);
    watch(list, &QComboBox::activated);
}

QLineEdit* FieldBindings::fieldWithLineBreak() const
{
    for (const Binding& b : bindings_)
        if (b.textField && (b.textField->text().contains(u'\r') || b.textField->text().contains(u'\n')))
            return b.textField;
    return nullptr;
}

// The new binding is neither watched nor always stored, so its store never runs unless the caller
// adds watch() or alwaysStore().
void FieldBindings::custom(std::function<void()> fill, std::function<void()> store)
{
    bindings_.push_back({std::move(fill), std::move(store), false, false, nullptr});
}

void FieldBindings::step(std::function<void()> store)
{
    bindings_.push_back({{}, std::move(store), true, false, nullptr});
}

void FieldBindings::fill()
{
    // Each control counts as unchanged right after its own fill; the dialog's rules that change
    // it later (while the others are filled) count as changes.
    basic::StepRunner steps;
    for (Binding& b : bindings_) {
        // Bindings made by step() have an empty fill, and calling an empty std::function would
        // throw.
        if (b.fill)
            steps.run(b.fill);
        b.changed = false;
    }
}

void FieldBindings::store()
{
    basic::StepRunner steps;  // a copy that fails leaves its setting as it was
    for (Binding& b : bindings_)
        if (b.always || b.changed)
            steps.run(b.store);
    // The flags drop only after the whole copy, so a change signal raised by one of the stores is
    // cleared too.
    for (Binding& b : bindings_)
        b.changed = false;
}

}  // namespace talvero::common
