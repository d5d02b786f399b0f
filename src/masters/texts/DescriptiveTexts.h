#pragma once
#include "masters/frame/RowSave.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvero::texts {

// The descriptive texts of a department (TDESC, sent whole as command 229) without the window:
// the window mirrors these fields and buttons and hands its events here. FLAG 1 is a text written
// here, 2 one deleted here and kept until a good send.
class DescriptiveTexts final {
public:
    QString department;  // Msk1(0)
    QString departmentName;  // Label1(1)
    QString number;  // Msk1(1)
    QString text;  // Text1(0)
    QString saveCaption = QStringLiteral("&Inserisci");
    bool saveEnabled = false;
    bool deleteEnabled = false;
    bool dataChanged = false;
    std::vector<QStringList> rows;  // "Codice", "Descrizione" of the department's live texts
    std::function<void(const QString&, const QString&, const QString&)> onPrint;

    void load();  // Form_Load
    // A change of the department: a text loaded under another department is let go, so a save
    // or a delete can only reach the department shown.
    void setDepartment(const QString& code);
    // Msk1(1) receives the focus: false when no department description shows (the focus goes
    // back to the department); otherwise the stored text of the number is loaded.
    bool numberFocused();
    // Msk1(1) loses the focus: false (after "Massimo 50 testi") for a number above 50.
    bool numberLeft();
    void setNumber(const QString& code);  // typed: no lookup
    void setText(const QString& value);
    void listClicked(const QString& code);
    bool save();  // "&Inserisci" / "&Modifica"
    void remove();  // "&Cancella"
    void print();  // "&Stampa"
    void clear();  // "A&nnulla"

    void ClearMask();
    void ShowData();
    void DesRep();

private:
    bool visible() const;
    // The text's row with its FLAG, by a query for it; inserts: false leaves a missing row away.
    masters::RowSaved writeRow(int flag, bool inserts);
};

}  // namespace talvero::texts
