#pragma once
#include "common/forms/FieldBindings.h"
#include "settings/dialogs/SetupCheck.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace talvero::settings {

// "SETUP": the service technician's dialog over the program settings, on eleven tabs. Opens on
// the settings as TALVERO.INI holds them; "&Accetta" and "A&pplica" write the whole record back.
class SETUP_PP final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUP_PP)

public:
    explicit SETUP_PP(QWidget* parent = nullptr);

    void Command2_Click(int index);  // 0 "&Accetta", 1 "&Esci", 2 "A&pplica"
    void reject() override;  // the Esc key counts as "&Esci"
    bool CheckData();
    void Command1_Click(int index);  // the folder pickers, 1 to 13
    void Command3_Click();  // label printer settings
    void Command4_Click();  // scanner settings
    void Command5_Click();  // traceability acquisition settings
    void Command6_Click();  // W6 line 1
    void Command7_Click();  // W6 line 2
    void Check1_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);

    // The rules CheckData applies (tests put a failing one in its place).
    std::function<SetupCheckResult(const SetupCheckInput&)> checkSetupData = CheckSetupData;

    QTabWidget* sstGenerale = nullptr;
    QPushButton* Command2[3] = {};
    QLineEdit* Text1[44] = {};  // the indexes the window uses; the others stay nullptr
    QLineEdit* ggTraceScade = nullptr;
    QLineEdit* ggTraceAnalitoScade = nullptr;
    QGroupBox* ConservaDatiLotto = nullptr;
    QPushButton* Command1[14] = {};
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QCheckBox* Check1[8] = {};
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* Check11 = nullptr;
    QCheckBox* Check12 = nullptr;
    QCheckBox* Check16 = nullptr;
    QCheckBox* Check17 = nullptr;
    QCheckBox* CheckStampaChiusuraTrace = nullptr;
    QRadioButton* Option2[4] = {};
    QRadioButton* Option4[2] = {};
    QRadioButton* Option5[2] = {};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* cboTestiDiretti = nullptr;
    QComboBox* SelezTrace = nullptr;
    QComboBox* SelezLivelloTraccia = nullptr;

private:
    // Tabs, built in SETUP_PPTabs.cpp.
    QWidget* tabGenerale();
    QWidget* tabTracciabilita();
    QWidget* tabNetwork(int network);
    QWidget* tabSelfService();
    QLineEdit* textField(QWidget* parent, int index, int maxLength = 0);
    QPushButton* picker(QWidget* parent, int index);

    void bindSettings();  // SETUP_PPBindings.cpp
    void watchChanges();
    void Form_Load();
    void ClearMask();
    void CaricaCombo();
    void apply(bool close);
    void showConfiguration(QDialog& dialog);
    void enableApply();

    common::FieldBindings bindings_{*this};
};

// Installs SETUP_PP, modal over its owner, as the window "SETUP_PP" other rooms' windows open.
void InstallSettingsWindowOpener();

}  // namespace talvero::settings
