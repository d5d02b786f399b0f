#pragma once
#include <QString>
#include <functional>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

// The pieces every key window is made of: a row of caption, digit field and description, a
// report list, the dialog's look.
namespace talvero::keys {

struct CodeRow {
    QLabel* caption = nullptr;
    common::MaskEdBox* field = nullptr;
    QLabel* description = nullptr;  // nullptr when the row has none
};

// Caption, a field of `digits` digits named fieldName and (descriptionName not empty) a sunken
// description label, on `row` of the grid.
CodeRow AddCodeRow(QGridLayout& grid, int row, const QString& caption, const QString& fieldName, int digits,
                   const QString& descriptionName = {});
common::ListView* ReportList(QWidget* parent, const QString& name);
// The lower part of the key windows: the lookup list beside the fields (in `top`), the key list
// under them, the row of the seven buttons and the busy panel.
struct KeyWindowLists {
    common::ListView* keys = nullptr;  // ListView1
    common::ListView* lookup = nullptr;  // ListView2
};
KeyWindowLists AddKeyListsAndButtons(QDialog& window, QHBoxLayout& top, QVBoxLayout& outer, QPushButton* (&buttons)[7],
                                     const std::function<void(int)>& click);
// A fixed dialog without control box, with the windows' font and caption.
void SetUpKeyDialog(QDialog& dialog, const QString& name, const QString& caption);

}  // namespace talvero::keys

namespace talvero::keys {
// The column search of an article list: asks Trova and adds to `filter` the condition of the
// clicked column ("CODICE" or "DESCRIZIONE"); an empty answer clears it. False when the user left
// the prompt with "&Esci" (nothing changes).
bool AskArticleFilter(QWidget* owner, const QString& header, QString& filter);
}  // namespace talvero::keys
