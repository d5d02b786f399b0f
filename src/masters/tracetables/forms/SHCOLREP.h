#pragma once
#include <QDialog>

class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::masters::tracetables {

class TraceColumnFields;

// "Codici brevi": the short codes of the department shown in the department window, with the
// direct-text row each chooses in the ten columns and their limits.
class SHCOLREP final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SHCOLREP)
public:
    SHCOLREP(const QString& department, const QString& description, QWidget* parent = nullptr);

    // Msk1(0) the code, Msk1(1) the description, Msk1(12) and Msk1(13) the limits; Msk1(2) to
    // Msk1(11) are the column fields.
    common::MaskEdBox* Msk1[14] = {};
    TraceColumnFields* columns = nullptr;
    QPushButton* Command1[6] = {};

private:
    void Command1_Click(int index);
    void ClearMask();
    bool LoadRigaZeroRep();
    void LoadData();
    bool SaveData();
    void codeChanged();
    void focused(int index);
    void limitsNotEmpty();
    void listClicked();

    QString department_;
};

}  // namespace talvero::masters::tracetables
