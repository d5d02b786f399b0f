#pragma once
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/MasterView.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace talvero::masters {

enum class SaveOutcome { Refused, Failed, Done };

// What one window adds to the frame's steps; each may stay empty.
struct MasterHooks {
    std::function<void()> clearing;  // at the start of ClearMask
    std::function<void(int index)> changed;  // after the frame's handling of a field's change
    std::function<void(const db::Recordset& row)> loaded;  // DesRep found the row and filled the fields
    std::function<void(db::SqlRow& row)> row;  // the further columns a save writes
    std::function<bool()> deleting;  // after a Yes to the delete question; false deletes nothing
    std::function<void()> leaving;  // the leave question answered Yes, before the save
    std::function<bool()> mayDelete;  // before the delete question; false: nothing happens
    std::function<bool()> saving;  // after the required fields; false refuses the save (it says why)
    // Further writes of a save (told whether the row exists) and of a delete: run before the
    // row's own statement, in one transaction with it.
    std::function<void(bool exists)> alsoSaved;
    std::function<void()> alsoDeleted;
    std::function<void(bool inserted)> saved;  // after a save, the window cleared and listed again
};

// The master window's behaviour without the window: one controller per open window, driven by
// the window's events and talking back through MasterView. The text box of a multi-line
// description is the field of the table's descriptionIndex like any other.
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
    MasterHooks hooks;
    const MasterTableSpec& spec() const { return spec_; }

    // The pattern's procedures, for the window's hooks.
    void ClearMask();
    void ShowData();
    QString DesRep();
    QString field(int index) const;
    void setField(int index, const QString& text);  // with the change handling of the field
    void notice(const QString& text) const;

    // The first part of a two-part key (MasterTableSpec::scopeColumn).
    QString scope() const;
    void setScope(const QString& scope) { scope_ = scope; }

private:
    bool scopeUsable() const;
    void addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text, int width) const;
    void changed(int index);
    void fillDescription();
    bool isFlag(int index) const;
    void enableSave(bool enabled);  // never in a table the window only shows
    void enableDelete(bool enabled);  // the description field gets DesRep's result
    QString keyText() const;
    bool keyAllowed() const;  // a department key outside RepartiUtente is not
    void refuseKey();  // such a key: the fields emptied, no message
    QString keyLiteral() const;  // the key for a WHERE (error 13 when a number key is none)
    QString keyWhere() const;  // the department (when the key has two parts) and the key
    QString loadStatement() const;
    // insert: the description as an insert stores it.
    db::SqlRow rowOfFields(std::optional<int> flag = std::nullopt, RowWrite write = RowWrite::Update) const;
    std::optional<QString> lookUp();  // DesRep; nullopt when the key names no row
    void procedureError(const QString& procedure, const basic::BasicError& error) const;
    bool runWrite(const QString& procedure, const QString& statement);
    bool DeleteData();
    QString listCell(const ListColumn& column, const basic::Variant& value) const;

    const MasterTableSpec& spec_;
    MasterView& view_;
    bool dataChanged_ = false;
    QString scope_;
    std::map<int, qint64> flagValues_;  // by field index: the value a save writes
};

// The frame's message texts.
QString LeaveQuestion();

}  // namespace talvero::masters
