#pragma once
#include "masters/departments/BeefLabelling.h"

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace talvero::masters::departments {

// What a lookup button of a beef labelling window offers: a place of origin (PRVCARNI), a plant
// standing in the place shown in another label (LABCARNI), or a breed (RAZZE).
enum class BeefLookup { Place, Plant, Breed };

struct BeefLookupButton {
    BeefLookup kind;
    int placeLabel = -1;  // Plant: the Label2 that holds the place
};

// One caption with the lookup button after it (which fills Label2(button + 1)); button -1 for
// the identification text (Label2(0)) or the fattening list.
struct BeefCell {
    const char* caption;
    int button;
};

struct BeefRow {
    std::vector<BeefCell> cells;
    bool fatteningList = false;  // the cell holds List1
    const char* ruleAfter = nullptr;  // the name of a rule drawn under the row
};

// The particulars of one of the two windows.
struct BeefLabelForm {
    const char* name;
    const char* caption;
    const BeefLabelTable& table;
    std::vector<BeefLookupButton> buttons;
    std::vector<BeefRow> rows;
    bool sizable;
};

// The beef labelling window of a department (ETINOR, ETIMAC): one row of its table, every value
// picked through the lookup FFind, the department description as the identification text.
class BeefLabelWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BeefLabelWindow)
public:
    BeefLabelWindow(const BeefLabelForm& form, const QString& department, const QString& description,
                    QWidget* parent);

    std::vector<QLabel*> Label2;
    std::vector<QPushButton*> Command1;
    QPushButton* Command2[2] = {};  // "&Accetta", "&Esci"
    QListWidget* List1 = nullptr;  // places of fattening, ETINOR only

    void ClearMask();
    void ShowData();
    bool LoadData(const QString& department);
    bool SaveData(const QString& department);
    void Command1_Click(int index);
    void Command2_Click(int index);

private:
    void build();
    QString lookupSql(int index) const;
    QStringList shownValues() const;

    const BeefLabelForm& form_;
    QString department_;
};

}  // namespace talvero::masters::departments
