#pragma once
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <vector>

class QLineEdit;

namespace talvero::common {

class ListView;

// The in-place row editor: one edit box over each cell of a list row. Enter ends the edit,
// Escape (or closing it any other way) abandons it.
class VTipEditor final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VTipEditor)

public:
    VTipEditor(ListView& list, QWidget* owner, int row, int columns, int xBuff, int yBuff);

    std::vector<QLineEdit*> cells;
    void end();  // Enter
    bool aborted() const { return aborted_; }
    QStringList texts() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool aborted_ = true;
};

// The row editor object the price-only article window creates for one row edit.
class vtipcolIFace final {
public:
    // Edits the cells of row LV_ClientIndex (counted from 1) of the list over FRM_Hwnd, modally;
    // gives the texts of the NumberOfCols cells as edited, indexed from 0, and one element more
    // (empty, unused) at the index NumberOfCols. The offsets move the boxes from the row.
    QStringList SpawnVTip(ListView* LV_Hwnd, QWidget* FRM_Hwnd, int32_t LV_ClientIndex, int32_t NumberOfCols,
                          int32_t XBuff, int32_t YBuff);
    // True when the user abandoned the last edit (then the texts are the row's as they were).
    bool USER_ABORTED() const { return aborted_; }

private:
    bool aborted_ = false;
};

}  // namespace talvero::common
