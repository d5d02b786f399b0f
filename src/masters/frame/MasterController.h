#pragma once
#include "masters/frame/MasterHooks.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/MasterView.h"

#include <QString>
#include <map>
#include <optional>

namespace talvero::masters {

enum class SaveOutcome { Refused, Failed, Done };

// The master window's behaviour without the window: one controller per open window, driven by
// the window's events and talking back through MasterView. The text box of a multi-line
// description is the field of the table's description index like any other.
class MasterController final {
public:
    MasterController(const MasterTableSpec& spec, MasterView& view);

    // Events of the window.
    void load();  // Form_Load
    void fieldChanged(int index);  // the change event of a field the user edited
    void keyLeft();  // LostFocus of the key field
    void descriptionLeft();  // LostFocus of the description field
    void listClicked(const QString& key);
    SaveOutcome save();  // "&Inserisci" / "&Modifica"
    void remove();  // "&Cancella"
    void print();  // "&Stampa"
    void leave();  // "&Esci"
    void clear();  // "A&nnulla"
    void transmit();  // "&Trasmetti"

    bool dataChanged() const { return dataChanged_; }
    void setDataChanged(bool changed) { dataChanged_ = changed; }
    // The table's hooks, which the window's parts may add to.
    MasterHooks hooks;
    const MasterTableSpec& spec() const { return spec_; }

    // The pattern's procedures, for the hooks.
    void ClearMask();
    void ShowData();
    QString DesRep();
    void LoadData();  // a table whose rows are replaced: the key's row into the fields
    QString field(int index) const;
    QString keyText() const;
    void setField(int index, const QString& text);  // with the change handling of the field
    void notice(const QString& text) const;
    void enableDelete(bool enabled);  // never in a table without a delete
    // The department (when the key has two parts) and the key, for a WHERE; error 13 when a
    // number key is none.
    QString keyWhere() const;

    // The first part of a two-part key (KeyPart::scope).
    QString scope() const;
    void setScope(const QString& scope) { scope_ = scope; }

private:
    // The key part.
    bool scopeUsable() const;
    bool keyAllowed() const;  // a department key outside RepartiUtente is not
    void refuseKey();  // such a key: the fields emptied, no message
    QString keyLiteral() const;  // the key for a WHERE (error 13 when a number key is none)
    QString loadStatement() const;
    void keyRow(db::SqlRow& row) const;  // the key columns of a row
    // The fields.
    void changed(int index);
    bool isFlag(int index) const;
    void enableSave(bool enabled);  // never in a table without a save
    void emptyFields();
    void fillDescription();  // the description field gets DesRep's result
    std::optional<QString> lookUp();  // DesRep; nullopt when the key names no row
    void showRow(const db::Recordset& rs);
    void addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text, int width) const;
    void addDescription(db::SqlRow& row, RowWrite write) const;
    // The list.
    QString listWhere() const;
    QString listCell(const ListColumn& column, const basic::Variant& value) const;
    // The save.
    bool checked();  // the save's checks in turn; false after the message of the first one failed
    // insert: the description as an insert stores it.
    db::SqlRow rowOfFields(std::optional<int> flag, RowWrite write) const;
    void afterSave(bool inserted);
    // The delete.
    QStringList deleteStatements() const;
    bool DeleteData();
    void emptyKeyAndDescription();
    // The table whose rows are replaced.
    void emptyOtherFields();  // all but the key and the fields kept when emptied
    SaveOutcome replaceRow();
    void removeReplaced();
    // The messages.
    void procedureError(const QString& procedure, const basic::BasicError& error) const;
    void clickError(const basic::BasicError& error) const;  // the button handler's box, no beep

    const MasterTableSpec& spec_;
    MasterView& view_;
    bool dataChanged_ = false;
    QString scope_;
    std::map<int, qint64> flagValues_;  // by field index: the value a save writes
};

// The frame's message texts.
QString LeaveQuestion();

}  // namespace talvero::masters
