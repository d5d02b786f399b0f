#pragma once
#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "masters/frame/MasterHooks.h"
#include "platform/basic/Variant.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace talvero::masters {

// How a field's text goes into a statement.
enum class FieldKind {
    Text,  // cut to the field's width, between apostrophes
    Number,  // read with the workstation's number rules, written with a decimal point
    // A tick box, ticked for a stored 1. A loaded value is written back as it was until the box is
    // clicked (then 1 or 0); a Null reads as 0. Its changes are no edit.
    Flag,
    // The number the text begins with, 0 when it begins with none (an empty field saves 0).
    LeadingNumber,
};

// The part of the key that is a department the user must be allowed to see (RepartiUtente).
enum class DepartmentKey {
    None,
    // The key: the list holds only the user's departments, and leaving the key field with another
    // code empties key and description, with no message.
    Key,
    // The first part of a two-part key: nothing of another department is listed, loaded, saved
    // or deleted.
    Scope,
};

// What leaving the key field does.
enum class KeyLeave {
    LooksUp,  // the row's description; an empty one for a key with no row
    LooksUpKeepingTyped,  // the row's description; a key with no row keeps what was typed
    ClearsAndLooksUp,  // the other fields are emptied first
    LooksNothingUp,  // only a list click loads a row
};

// The first part of a key of two parts: the rows of one department at a time. The department
// stands in a field, which ClearMask keeps, or is given to the controller (setScope).
struct KeyScope {
    QString column = {};  // empty: a key of one part
    int index = -1;  // the Msk1 index of its field; -1: given
    QString missingMessage = {};  // the save's first check: no department, or one not to be seen
};

// The key: its column, field and kind.
struct KeyPart {
    QString column;
    db::KeyKind kind = db::KeyKind::Number;
    int index = 0;  // the Msk1 index
    KeyScope scope = {};
    DepartmentKey departments = DepartmentKey::None;
    bool emptyLooksUp = true;  // false: DesRep with an empty key changes nothing
    KeyLeave leave = KeyLeave::LooksUp;
};

// Which statement a row of the fields is written for.
enum class RowWrite { Update, Insert };

// What the description is (a text or a number, such as a weight) and the forms it takes.
struct DescriptionForm {
    FieldKind kind = FieldKind::Text;
    // What ClearMask puts into it. A description that is never empty (a weight's "0") lets the
    // save button wait for a key as well.
    QString cleared = {};
    std::function<QString(const QString&)> stored = {};  // as it is stored; empty: as it stands
    std::function<QString(const QString&)> insertStored = {};  // an insert's own form; empty: as stored
    std::function<QString(const QString&)> shown = {};  // a stored one as the field shows it
    std::function<QString(const QString&)> left = {};  // leaving the field writes its text again so
    QString store(RowWrite write, const QString& text) const
    {
        const auto& f = write == RowWrite::Insert && insertStored ? insertStored : stored;
        return f ? f(text) : text;
    }
};

// The description of a row: a masked field, or the text box of an index above 99.
struct DescriptionPart {
    QString column;
    int index = 1;  // the Msk1 index
    int width = -1;  // given to QuoteSqlCut
    DescriptionForm form = {};
    bool clearKeeps = false;  // ClearMask leaves it; its callers empty it
};

// A masked field beyond the key and the description.
struct MasterField {
    int index = 2;  // the Msk1 index
    QString column = {};
    FieldKind kind = FieldKind::Text;
    int width = -1;  // cut for a text column
    QString requiredMessage = {};  // empty: the field may stay empty
    QString clearText = {};  // what ClearMask puts into it ("0" for a size)
};

// Which events set the changed-data flag.
enum class DataChangedRule {
    FieldChange,  // a change of any field to a non-empty text
    KeyLeave,  // leaving the key field while it is not empty
    Never,  // a table the window only shows
};

// A column of the list: the header and how a cell is written (a Null cell lists as empty).
struct ListColumn {
    QString header;
    QString column;
    std::function<QString(const basic::Variant&)> form = {};  // empty: the value as text, trimmed
    bool formsNull = false;  // the form writes a Null cell too
};

// What a click on a row of the list does.
enum class ListClick { LoadsRow, Nothing };

struct ListPart {
    QString order;  // ORDER BY column, ascending; empty: the order the database returns
    QString filter = {};  // WHERE of the list (db::FlagLive()); empty: every row
    std::vector<ListColumn> columns = {};  // empty: "Codice" (key) and "Descrizione"
    ListClick click = ListClick::LoadsRow;
};

// The save button after a refused save: as it was, or disabled.
enum class RefusedSave { KeepsButton, DisablesButton };
// The save button in ClearMask: disabled, or left to the change of the description it empties.
enum class ClearedSave { Disabled, FollowsDescription };

struct SavePart {
    std::optional<int> flag = {};  // the FLAG every save writes
    RefusedSave refused = RefusedSave::KeepsButton;
    ClearedSave cleared = ClearedSave::Disabled;
};

// What a soft delete writes with its FLAG beside the key.
enum class SoftWrites { FlagOnly, Description, Fields };
struct SoftDelete {
    int flag;
    SoftWrites writes = SoftWrites::FlagOnly;
};

struct DeletePart {
    std::optional<SoftDelete> soft = {};  // none: the row is deleted
    // Errors that pass silently: the statement is skipped and the next one runs.
    std::set<long> errorsPassed = {};
};

struct PrintPart {
    QString title = {};
    QString report = {};  // "\IVA.RPT", after the report folder; empty: nothing is printed
    // The selection formula of the shown department and key; empty: none.
    std::function<QString(const QString& scope, const QString& key)> selection = {};
};
// The selection of the key shown: prefix, key, suffix ("'" where the prefix opens an
// apostrophe); none while the key is empty.
std::function<QString(const QString&, const QString&)> KeySelection(const QString& prefix, const QString& suffix = {});

// The boxes of the save's messages and of the delete question: their title, icon and buttons.
struct NoticeBox {
    QString title = QStringLiteral("Messaggio di Servizio");
    int icon = ui::mb::Exclamation;
};
struct QuestionBox {
    QString title = QStringLiteral("Messaggio di Servizio");
    int icon = ui::mb::Question;  // 0 for none
    int buttons = ui::mb::YesNo;  // or OKCancel, answered with OK
};

// The error boxes of a window's procedures: their names and title ("<name>_Error Nr.: ...", a beep
// first), and the form of the button handler's box: the procedure box without a beep, or the
// "DEBUG" box ("Command2_Click Error: ", the number, a blank, the description; critical, no beep).
enum class ClickErrorBox { Procedure, Debug };
struct ProcedureBoxes {
    QString showData = QStringLiteral("ShowData");
    QString saveData = QStringLiteral("SaveData");
    QString modifyData = QStringLiteral("ModifyData");
    QString deleteData = QStringLiteral("DeleteData");
    QString desRep = QStringLiteral("DesRep");  // empty: a failing lookup shows nothing
    QString title = QStringLiteral("Messaggio di Servizio");
    ClickErrorBox click = ClickErrorBox::Procedure;
};

struct MessagesPart {
    // The save's checks after the department's; an empty message: that field is not checked.
    QString missingKey = {};
    QString missingDescription = {};
    QString deleteQuestion = {};
    NoticeBox notice = {};
    QuestionBox question = {};
    common::ErrorNumberForm errorForm = common::ErrorNumberForm::WithLeadingBlank;
    ProcedureBoxes boxes = {};
};

// A table window whose rows are replaced, driven by a ReplacingController: the texts and boxes of
// its save, its read and its delete, which the traceability windows of their own share.
struct ReplacePart {
    QString saveFailed = QStringLiteral("E' accaduto un'errore durante il salvataggio delle informazioni");
    QString saved = QStringLiteral("Informazioni inserite");
    QString readFailed = QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni");
    QString deleteFailed = QStringLiteral("E' accaduto un'errore durante la cancellazione delle informazioni");
    QString title = QStringLiteral("Messaggio di servizio");  // of the notice and the question
    QString errorTitle = QStringLiteral("Errore");

    // A success in the part's box, with the information icon under its title.
    void tellDone(const QString& text) const;
    // A failure, with the error icon under its error title.
    void tellFailed(const QString& text) const;
    // The part's OK/Cancel question; true for OK.
    bool ask(const QString& question) const;
};

// One master window as the parts it holds: the frame does the rest. A table without a save part
// or a delete part is only shown and printed; what one window adds goes into its hooks.
struct MasterTableSpec {
    QString caption;
    QString table;
    KeyPart key;
    DescriptionPart description;
    std::vector<MasterField> fields = {};
    DataChangedRule changes = DataChangedRule::FieldChange;
    ListPart list = {};
    std::optional<SavePart> save = SavePart{};
    std::optional<DeletePart> remove = DeletePart{};
    PrintPart print = {};
    std::function<void(const QString& key)> send = {};  // "&Trasmetti", told the key shown
    MessagesPart messages = {};
    std::optional<ReplacePart> replaces = {};
    MasterHooks hooks = {};
};

// A send that needs no key.
std::function<void(const QString&)> SendsAll(void (*send)());

}  // namespace talvero::masters
