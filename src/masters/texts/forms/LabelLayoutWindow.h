#pragma once
#include "masters/texts/LabelLayout.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::texts {

// The label layout window of an article ("Etichette PLU", ETIPLU) or of a department ("Etichette
// reparto", ETIREP). The opener's department and article come in as arguments; the window reads
// and writes the row of the label number in Msk1(0).
class LabelLayoutWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabelLayoutWindow)
public:
    LabelLayoutWindow(LayoutTable table, LayoutKey key, const QString& caption, QWidget* parent);

    std::map<int, common::MaskEdBox*> Msk1;
    std::map<int, QLabel*> Label2;  // the description boxes 0 to 9
    QRadioButton* Option1[4] = {};  // label kind, department layouts only
    QRadioButton* Option2[3] = {};  // alignment
    QCheckBox* Check1[3] = {};  // underlined: packing, sell-by, best-before
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[5] = {};

    void ClearMask();
    bool LoadData();
    bool SaveData(int mode);
    void Command1_Click(int index);
    void Msk1_GotFocus(int index);
    void Msk1_Change(int index);
    void ListView1_Click();

private:
    void build();
    QWidget* fieldRow(int index, int digits);
    LayoutValues shownValues() const;
    void showValues(const LayoutValues& values);
    void clearList();
    LayoutKey currentKey() const;
    bool article() const { return table_ == LayoutTable::Article; }

    LayoutTable table_;
    LayoutKey key_;
    int focused_ = 0;
};

// The article's window, with the article window's codes and descriptions; the article's
// description shows its line breaks as "|".
LabelLayoutWindow* NewETIPLU(const QString& department, const QString& article, const QString& departmentDescription,
                             const QString& description, QWidget* parent);
// The department's window; mainDescription is what the department window shows beside its code.
LabelLayoutWindow* NewETIREP(const QString& department, const QString& mainDescription, QWidget* parent);

}  // namespace talvero::masters::texts
