#pragma once
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace talvero::lotwindow {

// "Selezione Tracciabilità": the choice of a traced department, its answer (-1 after "&Esci").
// The caller fills cboRepRTRC with the user's traced departments.
class AskRep final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AskRep)

public:
    explicit AskRep(QWidget* owner = nullptr);
    // Preselects the entry of `department` ("1" when empty), else the first.
    void Form_Activate(const QString& department);
    void Command2_Click(int index);
    // Esc, as "&Esci": no department.
    void reject() override;
    // The department chosen: the one preselected until the choice, 0 for a department outside
    // the user's, -1 after "&Esci".
    int16_t chosen() const { return chosen_; }

    QLabel* Label1 = nullptr;
    QComboBox* cboRepRTRC = nullptr;
    QPushButton* Command2[2] = {};

private:
    int16_t chosen_ = -1;
};

// The department choice of the changed-lots report over the user's traced departments: none
// listed gives -1 without a window, one is taken without a window, more show AskRep.
int16_t ChooseTracedDepartment(QWidget* owner, const QString& preselect);

}  // namespace talvero::lotwindow
