#pragma once
#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::articles {

// "Gleam": the margin-colour class and thresholds of the article open in the article window,
// whose codes and descriptions come in as arguments.
class GLEAMPLU final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GLEAMPLU)
public:
    GLEAMPLU(const QString& department, const QString& article, const QString& departmentDescription,
             const QString& description, QWidget* parent = nullptr);

    QLabel* Label1[2] = {};
    common::MaskEdBox* Mask1[3] = {};
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    common::ListView* ListView1 = nullptr;
    QPushButton* Command2[4] = {};  // save, leave, delete, print

    // What "&Stampa" does with the report (the report engine of the main window).
    std::function<void(const QString& title, const QString& selection, const QString& file)> onPrint;

    bool modified() const { return modified_; }
    // A threshold field's value as typed or loaded (the field shows it formatted without focus).
    QString threshold(int index) const { return typed_[index]; }
    void Command2_Click(int index);
    void ClearMask();
    bool SaveData();
    void ListView1_Click();
    void Mask1_LostFocus(int index);

private:
    void DesRep();
    void setThreshold(int index, const QString& text);
    void showThreshold(int index);
    void Mask1_Change(int index);
    void changed(int index);
    void Mask1_GotFocus(int index);

    QString department_, article_;
    QString typed_[3];
    bool modified_ = false;
    bool filling_ = false;
    int focused_ = 0;
};

}  // namespace talvero::masters::articles
