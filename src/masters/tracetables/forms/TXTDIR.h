#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::tracetables {

// "Testi diretti": the direct texts of the department shown in the department window, one row of
// ten cells at a time.
class TXTDIR final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TXTDIR)
public:
    TXTDIR(const QString& department, const QString& description, QWidget* parent = nullptr);

    common::MaskEdBox* Msk1[1] = {};  // the row number
    common::MaskEdBox* Text1[10] = {};  // the cells
    QLabel* Label1[12] = {};  // [2..11] the column titles
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[6] = {};
    int remembered = 0;  // 0 the row box, n + 1 the cell box n

private:
    void Command1_Click(int index);
    void ClearMask();
    bool LoadRigaZero();
    bool LoadData();
    void rowChanged();
    void focused(int box);
    void listClicked();
    void emptyList();

    QString department_;
};

}  // namespace talvero::masters::tracetables
