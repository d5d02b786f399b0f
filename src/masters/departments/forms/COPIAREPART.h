#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::departments {

// "Copia reparti": copies a department with the rows hanging on it to another code. Opens with
// the department window's code as the source.
class COPIAREPART final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(COPIAREPART)
public:
    COPIAREPART(const QString& department, QWidget* parent = nullptr);

    common::MaskEdBox* Msk1[3] = {};  // source, new code, new description
    QLabel* Label2 = nullptr;  // the source's description
    common::ListView* ListView1 = nullptr;  // departments, while the source field has the focus
    QPushButton* Command2[2] = {};  // "&Copia", "&Esci"

    void Command2_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sourceChanged();
    void emptyList();
};

QDialog* NewCOPIAREPART(const QString& department, QWidget* parent);

}  // namespace talvero::masters::departments
