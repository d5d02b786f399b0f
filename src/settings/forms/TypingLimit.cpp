#include "settings/forms/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace talvero::settings {

namespace {

// Refuses an edit that leaves the text longer than the limit and not shorter than it was, so a
// longer text put there by the program can still be shortened.
class LengthValidator final : public QValidator {
public:
    LengthValidator(QLineEdit& field, int length) : QValidator(&field), field_(field), length_(length) {}
    State validate(QString& input, int&) const override
    {
        return input.size() > length_ && input.size() >= field_.text().size() ? Invalid : Acceptable;
    }

private:
    QLineEdit& field_;
    int length_;
};

}  // namespace

void LimitTyping(QLineEdit& field, int length) { field.setValidator(new LengthValidator(field, length)); }

}  // namespace talvero::settings
