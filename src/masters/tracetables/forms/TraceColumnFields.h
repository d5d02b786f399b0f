#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::tracetables {

// The ten column fields of the traceability windows: per column k (1..10) its title Label1(k+1),
// the row number chosen Msk1(k+1) (two digits) and that row's text Label2(k-1); the list beside
// them offers the rows of the column whose field last had the focus, and a click on a line puts
// its row number (RIGA, the line's own text) into that field.
class TraceColumnFields final : public QObject {
public:
    struct Sources {
        std::function<QString(int column)> title;  // "" hides the column
        std::function<QString(const QString& row, int column)> text;  // of a row number above 0
        std::function<void(common::ListView& list, int column)> fillList;
        // The row number a click on the list's selected line chooses; empty: the line's text.
        std::function<QString(const common::ListView& list, int column)> picked = {};
    };
    // Rows start at `top` twips, 360 apart; the list stands at `listLeft`.
    TraceColumnFields(QWidget* window, Sources sources, int top, int listLeft);

    QLabel* Label1[12] = {};  // [2..11]
    common::MaskEdBox* Msk1[12] = {};  // [2..11]
    QLabel* Label2[10] = {};
    common::ListView* ListView1 = nullptr;
    int ColonnaCorrente = 0;

    // Empties, hides and titles the fields again; only titled columns are shown.
    void ClearMask();
    void empty();  // the fields and their texts
    void setTitle(int column, const QString& title);
    QString entry(int column) const;  // the text of column k's field
    void setEntry(int column, const QString& text);  // with its change handling
    int bottom() const;  // twips below the last row

private:
    void changed(int index);
    void focused(int index);
    void listClicked();

    QWidget* window_;
    Sources sources_;
    int top_;
};

// The department's direct texts as the rows of the columns: a row's text in its column, the
// column's live texts in the list, and a click on a line choosing that line's own row number (the
// list shows no numbers, and rows may have gaps). `title` is left to the window.
TraceColumnFields::Sources DirectTextColumns(const QString& department);

}  // namespace talvero::masters::tracetables
