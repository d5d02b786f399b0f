#pragma once
#include "masters/frame/forms/MasterWindow.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class ListView;
}

namespace talvero::masters::departments {

// What a sub-window of the department window is given of the department shown.
struct DepartmentShown {
    QString code;  // Msk1(0)
    QString description;  // Msk1(1)
    QString mainDescription;  // Label2(0)
};

// The sub-window buttons Command3(0) to Command3(10): the window each opens (nullptr: none) and
// whether the department window clears and lists again once it is closed.
struct SubWindow {
    QDialog* (*open)(const DepartmentShown& shown, QWidget* parent);
    bool listAgain;
};
extern const SubWindow SubWindows[11];

// "Anagrafica reparti": the master window of REPARTI with what the department window adds to it:
// the main department and receipt barcode layout with their descriptions, the advertising line,
// the yes/no properties, the side list of choices, the sub-window buttons and the busy panel of
// "&Trasmetti". It lives as a child of its window.
class REPARTI final : public QObject {
    Q_DISABLE_COPY_MOVE(REPARTI)

public:
    static REPARTI* Open(QWidget* parent = nullptr);
    masters::MasterWindow* form = nullptr;

    QLabel* Label2[4] = {};  // main department, barcode layout, (none), scale type (hidden)
    QPlainTextEdit* Text1 = nullptr;  // advertising line
    QGroupBox* Frame3 = nullptr;  // "Preconfezionamento"
    QGroupBox* Frame4 = nullptr;  // "Tracciabilità"
    QRadioButton* Option1[2] = {};  // pre-packing SI / NO
    QRadioButton* Option2[2] = {};  // traceability SI / NO
    QCheckBox* Check1 = nullptr;  // "Reparto di carico"
    common::ListView* ListView2 = nullptr;  // choices for the field with the focus
    QGroupBox* Frame1 = nullptr;  // the sub-window buttons offered
    QGroupBox* Frame2 = nullptr;  // hidden
    QGroupBox* Frame5 = nullptr;  // hidden
    QPushButton* Command3[11] = {};

    void Command3_Click(int index);
    void ListView2_Click(const QString& code);  // the code of the item clicked

    int16_t PreconValue = 0;
    int16_t CaricoValue = 0;
    int FocusField = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit REPARTI(masters::MasterWindow* window);
    void buildSubWindowButtons();
    QString field(int index) const;
    void clearing();
    void changed(int index);
    void edited();  // a change outside Msk1 while a department is shown
    void loaded(const db::Recordset& rs);
    void row(db::SqlRow& row) const;
    void saved(bool inserted);
    void fieldGotFocus(int index);
    void emptySideList();
    void scaleTypeLookup();

    masters::TableController& controller_;
};

}  // namespace talvero::masters::departments
