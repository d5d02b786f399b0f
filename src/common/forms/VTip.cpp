#include "common/forms/VTip.h"

#include "common/forms/ListView.h"
#include "platform/ui/Ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace talvero::common {

VTipEditor::VTipEditor(ListView& list, QWidget* owner, int row, int columns, int xBuff, int yBuff)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("vtip"));
    QTreeWidgetItem* item = list.item(row);
    const QRect rowRect = item ? list.visualItemRect(item) : QRect();
    // The editor covers the row, from the list's first column to its last one edited.
    const QPoint origin = list.viewport()->mapToGlobal(QPoint(0, rowRect.top()));
    // In the list's font and as tall as the row (a thin border, no padding), so the rows around
    // it stay in sight.
    setFont(list.font());
    const int height = rowRect.isEmpty() ? fontMetrics().height() + 2 : rowRect.height();
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); padding: 0px; }"));
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("vtip_%1").arg(c));
        box->setText(item ? item->text(c) : QString());
        box->setCursorPosition(0);
        const int left = list.header()->sectionPosition(c) - list.header()->offset();
        // The last column may stretch past the list: the boxes end where the list does.
        const int w = std::max(std::min(list.header()->sectionSize(c), list.viewport()->width() - left), 20);
        box->setGeometry(left, 0, w, height);
        width = std::max(width, left + w);
        cells.push_back(box);
    }
    setGeometry(origin.x() + xBuff, origin.y() + yBuff, std::max(width, 20), height);
    if (!cells.empty())
        cells.front()->setFocus();
}

void VTipEditor::end()
{
    aborted_ = false;
    accept();
}

QStringList VTipEditor::texts() const
{
    QStringList out;
    for (const QLineEdit* box : cells)
        out << box->text();
    return out;
}

void VTipEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        end();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects: the edit is abandoned
}

QStringList vtipcolIFace::SpawnVTip(ListView* LV_Hwnd, QWidget* FRM_Hwnd, int32_t LV_ClientIndex,
                                    int32_t NumberOfCols, int32_t XBuff, int32_t YBuff)
{
    aborted_ = true;
    if (!LV_Hwnd || NumberOfCols < 0)
        return QStringList(std::max(NumberOfCols, 0) + 1, QString());
    VTipEditor editor(*LV_Hwnd, FRM_Hwnd, LV_ClientIndex - 1, NumberOfCols, XBuff, YBuff);
    const QStringList before = editor.texts();
    ui::ShowModal(&editor);
    aborted_ = editor.aborted();
    QStringList out = aborted_ ? before : editor.texts();
    out << QString();
    return out;
}

}  // namespace talvero::common
