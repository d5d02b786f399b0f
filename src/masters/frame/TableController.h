#pragma once
#include "masters/frame/MasterHooks.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/MasterView.h"

#include <QString>
#include <map>

namespace talvero::masters {

enum class SaveOutcome { Refused, Failed, Done };

// What both controllers of a master window share: the key and its WHERE, the fields and their
// change handling, the row of the fields, the list, the delete's statements, print, leave and
// send. MasterController saves by the key's row found or not; ReplacingController replaces the
// row. One controller per open window, driven by the window's events and talking back through
// MasterView. The text box of a multi-line description is the field of the table's description
// index like any other.
class TableController {
public:
    TableController(const MasterTableSpec& spec, MasterView& view);
    virtual ~TableController() = default;
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // Events of the window.
    virtual void load();  // Form_Load
    void fieldChanged(int index);  // the change event of a field the user edited
    virtual void keyLeft() = 0;  // LostFocus of the key field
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
    QString field(int index) const;
    QString keyText() const;
    void setField(int index, const QString& text);  // with the change handling of the field
    void notice(const QString& text) const;
    void enableDelete(bool enabled);  // never in a table without a delete
    // The save and delete buttons as a lookup of the key leaves them: a row found, "&Modifica" with
    // both enabled; none, "&Inserisci" with both disabled.
    void showLookedUp(bool found);
    // The department (when the key has two parts) and the key, for a WHERE; error 13 when a
    // number key is none.
    QString keyWhere() const;

    // The first part of a two-part key (KeyPart::scope).
    QString scope() const;
    void setScope(const QString& scope) { scope_ = scope; }

protected:
    // What each controller does of the events the frame has checked for: a list that loads on
    // a click, a table that saves, deletes, has something to cancel.
    virtual void rowClicked(const QString& key) = 0;
    virtual SaveOutcome saveRow() = 0;
    virtual void removeRow() = 0;
    virtual void clearFields() = 0;
    virtual void emptyMask() = 0;  // ClearMask after its hook
    virtual void edited(int index) = 0;  // a field's change, before the frame's own handling

    // The key part.
    bool scopeUsable() const;
    QString loadStatement() const;
    void keyRow(db::SqlRow& row) const;  // the key columns of a row
    // The fields.
    void enableSave(bool enabled);  // never in a table without a save
    void showRow(const db::Recordset& rs);
    void addDescription(db::SqlRow& row, RowWrite write) const;
    db::SqlRow rowOfFields(std::optional<int> flag, RowWrite write) const;
    // The delete.
    QStringList deleteStatements() const;
    // The messages.
    common::ErrorBoxForm procedureForm() const;  // the box of a procedure's error
    void procedureError(const QString& procedure, const basic::BasicError& error) const;

    const MasterTableSpec& spec_;
    MasterView& view_;

private:
    QString keyLiteral() const;  // the key for a WHERE (error 13 when a number key is none)
    void changed(int index);
    bool isFlag(int index) const;
    void addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text, int width) const;
    QString listWhere() const;
    QString listCell(const ListColumn& column, const basic::Variant& value) const;

    bool dataChanged_ = false;
    QString scope_;
    std::map<int, qint64> flagValues_;  // by field index: the value a save writes
};

// The frame's message texts.
QString LeaveQuestion();
QString InsertCaption();  // "&Inserisci"
QString ModifyCaption();  // "&Modifica"

}  // namespace talvero::masters
