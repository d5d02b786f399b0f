#pragma once
#include "db/ErrorForm.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <functional>

namespace talvero::basic {
class BasicError;
}

namespace talvero::common {

using db::ErrorNumberForm;
using db::ErrorNumberText;

// How a procedure tells an error: the bytes of its box (db::ErrorForm: the text
// "<procedure><joint><number><separator><description>", icon, title, beep) and where the box goes.
// The forms the system uses are the named values below; a procedure with its own title, joint or
// buttons changes a copy.
struct ErrorBoxForm : db::ErrorForm {
    enum class Delivery {
        Box,  // a message box
        Engine,  // the transfer engine's box: in unattended runs logged, without the beep
        Silent,  // nothing
        SilentLogged,  // one transfer-log line of the current command, no box
    };
    Delivery delivery = Delivery::Box;

    // "<procedure>_Error Nr.: <number> <description>", exclamation, "Messaggio di Servizio"; the
    // usual box of a procedure beeps first, the box of a handler or a lookup does not; the text
    // helpers' boxes write the number with its leading blank.
    static ErrorBoxForm ProcedureError();
    static ErrorBoxForm ProcedureErrorBlank();
    static ErrorBoxForm QuietError();
    static ErrorBoxForm QuietErrorBlank();
    // "<procedure> Error: <number><CR><description>", critical, "DEBUG", no beep; the line form
    // joins number and description with a blank.
    static ErrorBoxForm Debug();
    static ErrorBoxForm DebugLine();
    // "<number> <description>", OK only, no icon, no title; the engine form is the transfer
    // engine's box of it.
    static ErrorBoxForm Plain();
    static ErrorBoxForm Engine();
    // The plain text under the critical icon and the title "Errore"; the dashed form writes
    // "<number> - <description>"; the description form the description alone after the
    // procedure's text (no number, nothing between).
    static ErrorBoxForm Failure();
    static ErrorBoxForm Dashed();
    static ErrorBoxForm Description();
    // The description form with no icon and no title.
    static ErrorBoxForm PlainDescription();
    // "<procedure> Errore:<number> <description>", OK only, no icon, no title.
    static ErrorBoxForm PlainErrore();
    // "<procedure>_Error nr.:<number> <description>", critical, "Errore di sistema".
    static ErrorBoxForm SystemError();
    // A builder that stops without a word, or with one transfer-log line.
    static ErrorBoxForm Silent();
    static ErrorBoxForm SilentLogged();

    ErrorBoxForm titled(const QString& text) const;
    ErrorBoxForm debugTitled() const;  // under the title "DEBUG"
    ErrorBoxForm withBeep(bool on = true) const;
    ErrorBoxForm withButtons(int buttonsAndIcon) const;
    ErrorBoxForm joinedBy(const QString& joint, const QString& separator) const;
    // "_Error Nr.:" with this many blanks after the colon (the usual form has one).
    ErrorBoxForm withBlanksAfterNr(int blanks) const;
    ErrorBoxForm throughEngine() const;
};

QString ErrorText(const ErrorBoxForm& form, const QString& procedure, long number, const QString& description);
// Tells the error in the form; the answer of the box (0 when none was shown).
int Show(const ErrorBoxForm& form, const QString& procedure, const basic::BasicError& error);
// The bytes alone (a braced list of them): shown as a box.
int Show(const db::ErrorForm& form, const QString& procedure, const basic::BasicError& error);
int Show(const ErrorBoxForm& form, const QString& procedure, long number, const QString& description);
// A text of its own in the form's box (icon, title, beep and delivery).
int Show(const ErrorBoxForm& form, const QString& text);

// A window's read of its list: a read that another station's hold made fail is told in the form's
// box with Retry and Cancel, Retry reading again; Cancel, or any other error told in the form's
// box, gives false, so that the window does not go on as if the list were empty.
bool ReadOrOfferAgain(const ErrorBoxForm& form, const QString& procedure, const std::function<void()>& read);

// The errors a lookup passes over without a box: the connection is gone (the window is closing
// or the database was never opened), so there is nothing to tell the user about the row.
bool PassedOverByLookup(const basic::BasicError& error);

}  // namespace talvero::common
