/*
 * Builds and fills the parts of table windows from twips measures, and carries their print and
 * leave actions. Text moves between box and caller through BoxText and SetBoxText, which swap the
 * widget's LF line breaks for CR LF, so the length limit in TextBox counts the same characters the
 * caller reads back. None of these functions keeps state between calls, except that a limited text
 * box remembers its last accepted text.
 */
#include "masters/frame/forms/TableWindowKit.h"

#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListView.h"
#include "reports/PrintReport.h"
#include "common/forms/Twips.h"
#include "masters/frame/TableController.h"
#include "platform/ui/Ui.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <memory>

namespace talvero::masters {

void SetUpTableWindow(QDialog& window, const char* name, const QString& caption, int widthTwips, int heightTwips)
{
    window.setObjectName(QString::fromLatin1(name));
    common::ApplyDialogLook(window);
    window.setWindowTitle(caption);
    window.setFixedSize(common::Twips(widthTwips), common::Twips(heightTwips));
}

QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    QLabel* label = common::NamedLabel(parent, name, caption);
    // The label sits in no layout here, so it must take the size of its caption itself.
    label->adjustSize();
    label->move(common::Twips(left), common::Twips(top));
    return label;
}

QLabel* BorderedLabel(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    QLabel* label = common::NamedLabel(parent, name, QString());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    common::PlaceTwips(*label, left, top, width, height);
    return label;
}

QString BoxText(const QPlainTextEdit& box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SetBoxText(QPlainTextEdit& box, const QString& text)
{
    // The replacement works in place, hence the copy of the caller's text.
    box.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QPlainTextEdit* TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height, int maxLength)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    common::PlaceTwips(*box, left, top, width, height);
    if (maxLength > 0) {
        // What the user types beyond the limit is taken back; the program's own writes stay whole.
        auto last = std::make_shared<QString>();
        // A change is kept when it fits, when the box has no focus, or when it does not lengthen
        // the text. With a limit of 5 and 8 characters loaded, deleting one leaves 7 and is kept;
        // typing one more gives 8, above both 5 and 7, and is taken back. A line break counts as
        // two.
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength, last] {
            const QString now = BoxText(*box);
            if (now.size() <= maxLength || !box->hasFocus() || now.size() <= last->size()) {
                *last = now;
                return;
            }
            // Without the block, restoring the text would emit textChanged and enter this handler
            // again.
            const QSignalBlocker block(box);
            SetBoxText(*box, *last);
            // Setting the text puts the cursor at the start, so it is moved back to the end for
            // further typing.
            box->moveCursor(QTextCursor::End);
        });
    }
    return box;
}

void PlaceButton(QPushButton& button, int left, int top) { common::PlaceTwips(button, left, top, 1320, 600); }

void ShowRows(common::ListView& list, const QStringList& headers, const std::vector<QStringList>& rows)
{
    list.clearItems();
    list.clearColumns();
    for (const QString& header : headers)
        list.addColumn(header);
    for (const QStringList& row : rows) {
        QTreeWidgetItem* item = list.addItem(row.value(0));
        for (int c = 1; c < row.size(); ++c)
            item->setText(c, row[c]);
    }
    // Widths depend on the texts, so this comes after the last row.
    list.fitColumns();
}

QString SelectedCode(const common::ListView& list)
{
    const QTreeWidgetItem* item = list.SelectedItem();
    return item ? item->text(0) : QString();
}

void PrintThrough(const PrintHandler& handler, const QString& title, const QString& selection, const QString& file)
{
    if (handler)
        handler(title, selection, file);
    else
        reports::PrintReport(title, selection, file);
}

bool AskToSaveOnLeave()
{
    return ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes;
}

}  // namespace talvero::masters
