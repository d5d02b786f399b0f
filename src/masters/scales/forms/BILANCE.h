#pragma once
#include "masters/frame/forms/MasterWindow.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class ListView;
}

namespace talvero::scales {

// "Anagrafica bilance": the master window of BILANCE with what the scale window adds to it: the
// scale type with its picture, what the scales reported, the departments of the scale
// ("Reparti associati") and the two configuration windows. It lives as a child of its window.
class BILANCE final : public QObject {
    Q_DISABLE_COPY_MOVE(BILANCE)

public:
    static BILANCE* Open(QWidget* parent = nullptr);
    masters::MasterWindow* form = nullptr;

    QLabel* Label2[2] = {};  // type description, department description
    QPushButton* Command1[2] = {};  // department lookup, type lookup
    QLabel* Image1 = nullptr;
    QLabel* Label3[7] = {};
    QLabel* Label4[7] = {};
    QRadioButton* Option1[2] = {};  // the hidden label-printer option
    QGroupBox* Frame1 = nullptr;
    common::ListView* ListView2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command3[4] = {};

    void Command3_Click(int index);
    void Command1_Click(int index);
    void DepartmentLeft();  // LostFocus of Msk1(3)
    void TypeLookup(bool lostFocus = false);
    void Image1_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BILANCE(masters::MasterWindow* window);
    QString field(int index) const;
    void setField(int index, const QString& text);
    void clearing();
    void loaded(const db::Recordset& rs);
    void SearchRep(const QString& scale);
    void departmentClicked(const QString& code);
    void enableConfiguration();

    masters::TableController& controller_;
    int labelPrinter_ = 0;
    QString picture_;
};

}  // namespace talvero::scales
