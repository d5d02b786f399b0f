#pragma once
#include "masters/frame/TableController.h"
#include "masters/frame/MasterView.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters {

// Where a window puts its controls, in twips.
struct MasterLayout {
    struct Rect {
        int left, top, width, height;
    };
    struct Caption {
        int index;
        const char* text;
        int left, top;
    };
    struct Field {
        int index;  // the Msk1 index (the table's description index above 99: the text box Text1)
        Rect at;
        const char* mask = "";  // "##"; "" for none; "&" repeated for text
        int maxLength = 0;  // of a field without mask (0: no limit)
        const char* format = "";  // the number format shown while the field is not focused
    };
    struct Tick {
        int index;  // the table's Flag field
        const char* caption;
        Rect at;
    };
    int width, height;
    std::vector<Caption> captions;
    std::vector<Field> fields;
    Rect list;
    int buttonsTop;
    std::vector<Tick> ticks = {};  // tick boxes, Check1
    // A modeless document window: placed by CenterForm, behind the other windows, its name in
    // FormStack from opening to "&Esci", which destroys it.
    bool child = false;
    bool transmitLast = false;  // "&Trasmetti" after "&Esci" at the right end
};

// The thin window of a master table: the controls under their own names, every event handed to
// the controller.
class MasterWindow final : public QDialog, public MasterView {
public:
    // name: the window's name ("IVA"), its objectName; scope: the department of a table whose key
    // has two parts, given by the window that opens this one.
    MasterWindow(const char* name, const MasterTableSpec& spec, const MasterLayout& layout, QWidget* parent = nullptr,
                 const QString& scope = QString());
    // The fields' handlers go first: the base class hides the window once this part is gone, and
    // the focus leaving the key field would look the key up on it.
    ~MasterWindow() override;

    std::map<int, QLabel*> Label1;
    std::map<int, common::MaskEdBox*> Msk1;
    QPlainTextEdit* Text1 = nullptr;
    std::map<int, QCheckBox*> Check1;  // by the index of their field
    common::ListView* ListView1 = nullptr;
    QPushButton* Command2[6] = {};  // [5] "&Trasmetti", in a window that sends

    // A MasterController, or a ReplacingController for a table whose rows are replaced.
    TableController& controller() { return *controller_; }
    // What "&Stampa" does with the report (the report engine of the main window).
    std::function<void(const QString& title, const QString& selection, const QString& file)> onPrint;

    QString fieldText(int index) const override;
    void setFieldText(int index, const QString& text) override;
    bool hasField(int index) const override;
    void setList(const QStringList& headers, const std::vector<QStringList>& rows) override;
    void setSaveCaption(const QString& caption) override;
    void setSaveEnabled(bool enabled) override;
    void setDeleteEnabled(bool enabled) override;
    void focusKey() override;
    void closeWindow() override;
    void printReport(const QString& title, const QString& selection, const QString& file) override;

private:
    void Command2_Click(int index);
    void showFormatted(int index);
    std::unique_ptr<TableController> controller_;
    bool filling_ = false;
    bool child_ = false;
    bool stacked_ = false;  // holds a FormStack slot
    std::map<int, QString> formats_;  // by Msk1 index
    std::map<int, QString> typed_;  // the text of a formatted field as typed or loaded
};

}  // namespace talvero::masters
