#pragma once
#include "platform/ui/Ui.h"

#include <QString>

namespace talvero::basic {
class BasicError;
}

namespace talvero::db {

// How the error number is written in the box: as it is, in the old "Str" form with a leading
// blank when it is not negative (the text helpers' boxes), or not at all (the description alone).
enum class ErrorNumberForm { Plain, WithLeadingBlank, Omitted };

QString ErrorNumberText(long number, ErrorNumberForm form = ErrorNumberForm::WithLeadingBlank);

// The bytes of an error box: the text "<procedure><joint><number><separator><description>" under
// the icon and title, after a beep when the form has one. The database's own boxes use it as it
// is; the program's forms (common::ErrorBoxForm) build on it.
struct ErrorForm {
    QString joint = QStringLiteral("_Error Nr.: ");
    ErrorNumberForm number = ErrorNumberForm::Plain;
    QString separator = QStringLiteral(" ");
    int buttonsAndIcon = ui::mb::OKOnly | ui::mb::Exclamation;
    QString title = QStringLiteral("Messaggio di Servizio");
    bool beep = false;

    // "<procedure> Error: <number><CR><description>", critical, "DEBUG", no beep.
    static ErrorForm Debug();

    QString text(const QString& procedure, long number, const QString& description) const;
    // The text in the form's box, after the beep when it has one; the answer of the box.
    int show(const QString& text) const;
    int show(const QString& procedure, const basic::BasicError& error) const;
};

}  // namespace talvero::db
