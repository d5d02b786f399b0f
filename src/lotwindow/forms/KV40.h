#pragma once
#include "lotwindow/LotCommands.h"
#include "lotwindow/LotWindowView.h"
#include "lots/LotEntry.h"

#include <QDialog>
#include <QHash>
#include <QRect>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::lotwindow {

class LotWindowDialogs;

// "Tabella dati tracciabilità": the lot register of the lot table's department and group, worked
// through twelve function keys. The controls show the window's entry; what the keys do is
// LotCommands. At a weighing terminal this window is the whole program.
class KV40 final : public QDialog, public LotWindowView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KV40)

public:
    explicit KV40(QWidget* owner = nullptr);
    ~KV40() override;

    void Form_Activate();
    // False when the command failed and its error was told in the window's box.
    bool Command1_Click(int index);
    void CommandKb_Click();
    void ShowDataInListView(bool selectLastSaved);
    void ClearMask(bool resetShortcode);
    void SetForm_640x480();
    int16_t GetNextRTRCShortcode() const;
    // F5 ended the program (at a weighing terminal).
    bool programEnded() const { return programEnded_; }
    // The place of a control in twips, as the window last placed it.
    QRect twipsOf(const QWidget* control) const { return twips_.value(control); }
    LotCommands& commands() { return commands_; }

    // LotWindowView
    lots::LotEntry& entry() override { return entry_; }
    void focusRow() override;
    void setRow(const QString& row) override;
    void showList() override { ShowDataInListView(true); }
    void clearEntry() override { ClearMask(false); }
    void refresh() override;
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    std::optional<int16_t> specialOperations() override;
    void scanner() override;
    void weighingLabel() override;
    void lotLabel() override;
    std::optional<WeighingAnswer> weighing() override;
    void closures() override;
    int16_t chooseDepartment(const QString& preselect) override;
    bool shiftHeld() override;
    void closeWindow(bool endProgram) override;

    QTabWidget* SSTab1 = nullptr;
    QLabel* Label1[47] = {};
    QLineEdit* Text1[30] = {};
    common::MaskEdBox* Msk3[30] = {};
    common::MaskEdBox* Msk4[30] = {};
    QCheckBox* Check1[30] = {};
    QCheckBox* Check2[30] = {};
    common::MaskEdBox* Msk1 = nullptr;
    QLineEdit* txtDescrizione = nullptr;
    QGroupBox* Frame2 = nullptr;
    common::MaskEdBox* Msk5 = nullptr;
    common::MaskEdBox* MskPesoKB = nullptr;
    QLabel* LabelPesoET = nullptr;
    QLabel* LabelPesoRL = nullptr;
    QLabel* LabelPesoCalcolato = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[12] = {};  // no element 9
    QPushButton* CommandKb = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override {}  // only F5 and Esc close the window
    void closeEvent(QCloseEvent* event) override;

private:
    void makeColumnPages();
    void makeRightBlock();
    void makeWeights();
    void makeTotals();
    void makeButtons();
    void Form_Load();
    void fitToScreen();
    void rowChanged();
    void chooseRow();  // the row field's row laid out and loaded; the database held is raised
    // The list and the first row (steps 12 and 13 of the load); false, the window on no row and F1
    // off, when another station holds the database.
    bool readRegister();
    // The register read again until it is read, or the window closed when the user gives it up.
    void offerReadAgain();
    void listClick();
    void validateRow();
    void showColumns();
    void placeLabelButton();  // F8 beside F7, or in its place while F7 is hidden
    void showHeaders();
    // The first visible column text of the page shown takes the focus, else txtDescrizione.
    void SSTab1_Click();
    bool codesShown() const;
    bool checkKeyCode(QObject* watched, const QKeyEvent& key);
    // Places a control in twips (relative to its parent) and keeps the place.
    void place(QWidget& control, const QRect& twips);
    void placeInPage(QWidget& control, const QRect& twips);
    QRect placed(const QWidget& control) const { return twips_.value(&control); }
    // The installed dialog `open` runs over the window, which shows its entry again once it
    // closed; false, nothing opened, when no dialogs are installed.
    bool openDialog(const std::function<void(LotWindowDialogs& dialogs)>& open);

    lots::LotEntry entry_;
    LotCommands commands_{*this};
    // The set headers of the column pages (Label1), one a page: the packaged column's and the
    // minced column's.
    static constexpr int kPqcHeaders[3] = {37, 38, 45};
    static constexpr int kOtherHeaders[3] = {35, 36, 46};

    QHash<const QWidget*, QRect> twips_;
    int margineLista_ = 0;  // MargineLista, twips
    int altezzaIniziale_ = 0;  // AltezzaIniziale, twips
    int labelStep_ = 0;  // twips from F7's left to F8's in the layout of the screen
    int grownBy_ = 0;  // twips the list and the buttons have been given below the design height
    bool syncing_ = false;  // the controls are being given the entry's values
    bool shiftFromKey_ = false;
    bool closing_ = false;
    bool programEnded_ = false;
    bool registerRead_ = false;  // the list and the first row were read at the opening
};

}  // namespace talvero::lotwindow
