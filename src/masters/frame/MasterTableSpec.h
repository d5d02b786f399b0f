#pragma once
#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "platform/basic/Variant.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace talvero::masters {

class MasterView;

// How a field's text goes into a statement.
enum class FieldKind {
    Text,  // cut to the field's width, between apostrophes
    Number,  // read with the workstation's number rules, written with a decimal point
    // A tick box, ticked for a stored 1. A loaded value is written back as it was until the box is
    // clicked (then 1 or 0); a Null reads as 0. Its changes are no edit.
    Flag,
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

// A column of the list: the header and how a cell is written (a Null cell lists as empty).
struct ListColumn {
    QString header;
    QString column;
    std::function<QString(const basic::Variant&)> form;  // empty: the value as text, trimmed
    bool formsNull = false;  // the form writes a Null cell too
};

enum class DeleteKind { Hard, Flag2 };

// Which statement a row of the fields is written for.
enum class RowWrite { Update, Insert };

// How a text is stored: as it stands, or in `form`; an insert may have a form of its own.
struct StoredText {
    std::function<QString(const QString&)> form;  // empty: as it stands
    std::function<QString(const QString&)> insertForm;  // empty: as `form`
    QString operator()(RowWrite write, const QString& text) const
    {
        const auto& f = write == RowWrite::Insert && insertForm ? insertForm : form;
        return f ? f(text) : text;
    }
};

// Which events set the changed-data flag.
enum class DataChangedRule {
    FieldChange,  // a change of any field to a non-empty text
    KeyLeave,  // leaving the key field while it is not empty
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
    QString title = QStringLiteral("Messaggio di Servizio");
    ClickErrorBox click = ClickErrorBox::Procedure;
};

// The save button after a refused save: as it was, or disabled.
enum class RefusedSave { KeepsButton, DisablesButton };
// The save button in ClearMask: disabled, or left to the change of the description it empties.
enum class ClearedSave { Disabled, FollowsDescription };
// Leaving the key field on a key with no row: the description is emptied, or keeps what was typed.
enum class MissingRow { EmptiesDescription, KeepsDescription };

// The particulars of one master window: the frame does the rest.
struct MasterTableSpec {
    QString caption;
    QString table;
    int keyIndex = 0;  // the Msk1 index of the key
    QString keyColumn;
    db::KeyKind keyKind = db::KeyKind::Number;
    int keyLength = 4;  // digit places of the key mask
    QString descriptionColumn;
    int descriptionIndex = 1;  // the Msk1 index of the description (-1: a separate text box)
    int descriptionWidth = -1;  // given to QuoteSqlCut
    std::vector<MasterField> fields;
    QString listOrder;  // ORDER BY column, ascending
    QString listFilter;  // WHERE of the list (db::FlagLive()); empty: every row
    std::vector<ListColumn> columns;  // empty: "Codice" (key) and "Descrizione"
    // The key is a department: the list holds only RepartiUtente's, and leaving the key field with
    // another code empties key and description, with no message.
    bool userDepartmentsOnly = false;

    // An empty message: the save does not check that field.
    QString missingKeyMessage;
    QString missingDescriptionMessage;
    QString noticeTitle = QStringLiteral("Messaggio di Servizio");
    int noticeIcon = ui::mb::Exclamation;  // of the two messages above
    QString deleteQuestion;
    QString deleteTitle = QStringLiteral("Messaggio di Servizio");
    int deleteIcon = ui::mb::Question;  // of the question; 0 for none
    bool deleteOkCancel = false;  // the question's buttons: OK and Cancel, not Yes and No
    DeleteKind deleteKind = DeleteKind::Hard;
    int deletedFlag = 2;  // the FLAG a soft delete sets
    bool deleteWritesDescription = false;  // a soft delete also stores the description field
    bool deleteWritesFields = false;  // a soft delete stores every field as shown
    std::optional<int> savedFlag;  // the FLAG every save writes
    std::set<long> deleteErrorsPassed;  // DeleteData errors that pass silently
    common::ErrorNumberForm errorForm = common::ErrorNumberForm::WithLeadingBlank;
    ProcedureBoxes boxes;
    RefusedSave refusedSave = RefusedSave::KeepsButton;
    ClearedSave clearedSave = ClearedSave::Disabled;
    MissingRow keyLeaveMissing = MissingRow::EmptiesDescription;

    // A table the window only shows and prints: save, delete and clear stay disabled, changes are
    // not kept track of, ClearMask empties the key too and DesRep reports no failure.
    bool readOnly = false;
    bool clearOnKeyLeave = false;  // leaving the key field empties the other fields first
    bool emptyKeyLooksUp = true;  // false: DesRep with an empty key changes nothing
    bool deleteAfterListClick = true;  // false: a list click leaves "&Cancella" disabled
    bool clearKeepsDescription = false;  // ClearMask leaves the description; its callers empty it
    // Tables whose rows of the key are deleted before the table's own row (a hard delete); the
    // errors of deleteErrorsPassed skip one statement and the next runs.
    QStringList deleteAlso;
    DataChangedRule dataChanged = DataChangedRule::FieldChange;
    // The window's own check on leaving the key field; false gives the focus back to it.
    std::function<bool(const QString& key)> keyLeaveCheck;
    bool keyLeaveLooksUp = true;  // false: leaving the key field looks nothing up
    // Typing in the key field puts this lookup's text into the description field.
    std::function<std::optional<QString>(const QString& key)> keyTypedLookup;
    // The window's own check before the save; false refuses it (the check shows its message).
    std::function<bool(const QString& key)> saveCheck;
    // "&Trasmetti": the window's send; empty for a window without one.
    std::function<void()> transmit;
    std::function<void(const QString& key)> transmitKey;  // a send told the key shown
    bool hasTransmit() const { return transmit || transmitKey; }

    // A key of two parts: the rows of one department (the scope) at a time. The scope stands in
    // the field scopeIndex, which ClearMask keeps, or is given to the controller (setScope).
    QString scopeColumn;  // empty: a key of one part
    int scopeIndex = -1;
    QString missingScopeMessage;  // the save's first check
    // False for a scope the user may not see: nothing of it is listed, loaded, saved or deleted.
    std::function<bool(const QString& scope)> scopeAllowed;
    FieldKind descriptionKind = FieldKind::Text;  // Number: a weight stands in its place
    QString descriptionClearText;  // what ClearMask puts into the description
    bool saveNeedsKey = false;  // the save button also waits for a key
    // The description as it is stored and as the field shows a stored one.
    StoredText descriptionStored;
    std::function<QString(const QString&)> descriptionShown;
    // Leaving the description field writes its text again in this form.
    std::function<QString(const QString&)> descriptionLeaveForm;
    // The print's selection formula; empty: selectionPrefix, the key and selectionSuffix.
    std::function<QString(const QString& scope, const QString& key)> selection;

    QString printTitle;
    QString reportFile;  // "\IVA.RPT", after the report folder
    QString selectionPrefix;  // "{Iva.CODIVA} = "
    QString selectionSuffix;  // "'" where the prefix opens an apostrophe
};

// The text particulars of an instance as one row; the rest of the MasterTableSpec keeps its defaults.
struct MasterInstance {
    const char* caption;
    const char* table;
    const char* key;
    db::KeyKind keyKind;
    int keyLength;
    const char* description;
    int descriptionIndex;
    int width;  // of the description, for QuoteSqlCut
    const char* order;
    const char* missingKey;
    const char* missingDescription;
    const char* deleteQuestion;
    const char* printTitle;
    const char* reportFile;
    const char* selectionPrefix;  // "" for none
    const char* selectionSuffix;
};
MasterTableSpec MakeMasterSpec(const MasterInstance& row);

}  // namespace talvero::masters
