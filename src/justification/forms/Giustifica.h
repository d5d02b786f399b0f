#pragma once
#include "justification/Justification.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace talvero::common {
class ListView;
}

namespace talvero::justification {

// "Tabella Giustificativi": the rows of the lot load and unload register that FiltroData built
// for this computer; for the row picked, the lot's trace columns, a cause and a note, stored in
// the work rows and GIUSTIFICO (F1), the reminder print (F3), a clear (F4) and the way out (F5;
// at a weighing terminal the end of work).
class Giustifica final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Giustifica)

public:
    explicit Giustifica(QWidget* owner = nullptr);

    void ClearMask();
    void ShowDataInListView();
    void SelectLotto(int32_t lot, int32_t serial, int16_t movement, const QDate& day);
    int16_t SaveData();
    void Command1_Click(int index);
    void StampaPromemoria();
    void SetForm_640x480();

    QTabWidget* SSTab1 = nullptr;
    QLabel* Label1[35] = {};
    QLineEdit* Text1[30] = {};
    QLineEdit* Msk1 = nullptr;
    QPlainTextEdit* NoteLotto = nullptr;
    QComboBox* Giustifico = nullptr;
    QLineEdit* PesoKg = nullptr;
    QLabel* TipoTraccia = nullptr;
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[5] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeControls();
    void loadSelectedRow();
    bool loadColonne();
    // False when a read failed; the database held by another station is raised.
    bool loadData(int32_t lot, int32_t serial, int16_t movement, const QDate& day);
    void clearFields();  // ClearMask without reading the titles and the list again
    void getSelGiustifico(int32_t pqcValue, int16_t movement, const QString& storedCause);
    void setTitles(const QStringList& titles);
    void placeButtons(int left);
    void reselectLoadedRow();
    bool checkKeyCode(int key, Qt::KeyboardModifiers modifiers, bool enterLoads);
    void endOfWork();
    void setUnsaved(bool on);
    bool rowLoaded() const;

    QDate dataRiga_;  // the day of the loaded row
    QString movementTag_;  // TipoTraccia's tag: "0", "1", or empty with no row loaded
    QString serialTag_;  // Msk1's tag
    JustificationRow loaded_;  // the work row loaded
    bool causeLocked_ = false;
    int marginX_ = 0, loadHeight_ = 0;
};

// Department and group "0", the filter without its date-order box, and the window modally over
// `owner` when the filter built rows. False after the filter's error or without the filter.
bool ShowGiustifica(QWidget* owner);

}  // namespace talvero::justification
