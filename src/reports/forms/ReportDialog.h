#pragma once
#include <QDialog>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::reports {

// The frame of the report parameter windows: centred, no close box, rows of a caption, an
// optional picture button and a masked field (dates open the calendar), and the buttons
// "&Conferma" (Command2(0)) and "&Esci" (Command2(1)).
class ReportDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportDialog)

public:
    static constexpr int MaxFields = 10;
    common::MaskEdBox* Msk1[MaxFields] = {};
    QLabel* Label1[MaxFields] = {};
    QPushButton* Command1[MaxFields] = {};
    QPushButton* Command2[2] = {};
    QLabel* Label2[MaxFields] = {};  // the description beside a code field


    virtual void Conferma() = 0;
    virtual void Esci() = 0;

protected:
    ReportDialog(const QString& name, const QString& caption, QWidget* owner);
    // A date field "##/##/####" holding today, with its calendar button.
    void addDate(int index, const QString& caption);
    // A masked field with its starting text.
    void addField(int index, const QString& caption, const QString& mask, const QString& text);
    // A code field with its lookup button and description label: a change of its text calls
    // Describe(index), the button Lookup(index).
    void addCode(int index, const QString& caption, const QString& mask);
    virtual QString Describe(int /*index*/) { return {}; }
    virtual void Lookup(int /*index*/) {}
    // Shows FFind over `sql` and writes a chosen code into the field.
    void findInto(int index, const QString& sql, const QString& table);
    // The lookups of the user's departments and of the articles of the department in field
    // `departmentField`, each written into field `index`.
    void findDepartment(int index);
    void findArticle(int index, int departmentField, bool orderByCode);
    // The number formed by the leading digits of field `index`, 0 when it has none.
    int32_t numberIn(int index) const;
    // The range field `index` as the report takes it (RangeFieldValue): a number typed short is
    // that number.
    QString rangeIn(int index) const;
    // The hidden traceability department list "cboRepTracciabilita" with its caption Label1(index).
    QComboBox* addTraceCombo(int labelIndex);
    // A caption and any control on the next row.
    void addRow(QLabel* caption, QWidget* control);
    // The button row, then the size fixed and the window centred.
    void finish();
    // After a build that failed: its error told and DataInizio emptied, so the menu prints nothing.
    void buildFailed();
    void Command1_Click(int index);

    QGridLayout* grid_ = nullptr;
    int row_ = 0;
};

}  // namespace talvero::reports
