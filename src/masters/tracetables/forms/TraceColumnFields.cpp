/*
 * Manages the column fields that traceability windows share, leaving the origin of titles, texts
 * and list lines to the callbacks in Sources. Taking the focus records the field and fills the
 * list for its column; a click on a line writes a row number into that field, and the change then
 * looks up the text shown beside it. Callbacks count columns from 1, while the widget arrays are
 * offset: column 3 uses Msk1[4], Label1[4] and Label2[2].
 */
#include "masters/tracetables/forms/TraceColumnFields.h"

#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/lookups/ReferenceLookups.h"
#include "masters/tracetables/DirectTexts.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "platform/basic/Conversions.h"

#include <QLabel>

namespace talvero::masters::tracetables {

namespace {
constexpr int kRowStep = 360;
int16_t Number16(const QString& text) { return int16_t(basic::Val(text)); }
}  // namespace

// The lambdas hold their own copy of the department, so the result can outlive the argument. The
// direct-text functions count columns from 0, hence k - 1. A window that calls ClearMask has to
// set title first, because calling an empty std::function throws.
TraceColumnFields::Sources DirectTextColumns(const QString& department)
{
    return {
        .title = {},
        .text = [department](const QString& row, int k) {
            return lookups::GetTestoTxtDir(Number16(department), Number16(row), int16_t(k - 1));
        },
        .fillList = [department](common::ListView& list, int k) {
            common::CaricaListaTestiColonna(list, Number16(department), int16_t(k - 1));
        },
        .picked = [department](const common::ListView& list, int k) {
            const QTreeWidgetItem* line = list.SelectedItem();
            // The position counts from 1, and 0 means that no line is selected. It leads to the
            // right row only while the list and DirectTextRowAt keep the same order: with rows 1,
            // 4 and 7 listed, a click on the second line gives position 2 and row 4.
            const int position = line ? list.indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(line)) + 1 : 0;
            const int row = position > 0 ? DirectTextRowAt(department, k - 1, position) : 0;
            return row > 0 ? QString::number(row) : QString();
        },
    };
}

// The window is the Qt parent of this object, so it deletes it when it is destroyed itself.
TraceColumnFields::TraceColumnFields(QWidget* window, Sources sources, int top, int listLeft)
    : QObject(window), window_(window), sources_(std::move(sources)), top_(top)
{
    for (int k = 1; k <= kTraceColumns; ++k) {
        const int index = k + 1;
        const int y = top + (k - 1) * kRowStep;
        Label1[index] = PlacedLabel(window, common::ArrayName("Label1", index), QStringLiteral("Colonna %1").arg(k), 120, y + 30);
        Msk1[index] = common::NamedMaskField(window, common::ArrayName("Msk1", index));
        Msk1[index]->setMask(QStringLiteral("##"));
        common::PlaceTwips(*Msk1[index], 2520, y, 450, 285);
        Label2[k - 1] = BorderedLabel(window, common::ArrayName("Label2", k - 1), 3060, y, 3000, 285);
        Label2[k - 1]->setAlignment(Qt::AlignCenter);
        connect(Msk1[index], &common::MaskEdBox::Change, this, [this, index] { changed(index); });
        connect(Msk1[index], &common::MaskEdBox::GotFocus, this, [this, index] { focused(index); });
    }
    ListView1 = new common::ListView(window);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The 75 twips taken off align the list with the last field: the tenth starts at top + 3240
    // and is 285 high, ending at top + 3525.
    common::PlaceTwips(*ListView1, listLeft, top, 3900, bottom() - top - 75);
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem*) { listClicked(); });
}

int TraceColumnFields::bottom() const { return top_ + kTraceColumns * kRowStep; }

// Column must be 1 to 10; Msk1[0] and Msk1[1] are null.
QString TraceColumnFields::entry(int column) const { return Msk1[column + 1]->Text(); }

void TraceColumnFields::setEntry(int column, const QString& text)
{
    // The field's mask takes two digits: a longer entry cannot be shown and leaves the field.
    Msk1[column + 1]->setText(text);
}

// Titles and visibility stay as they are.
void TraceColumnFields::empty()
{
    for (int k = 1; k <= kTraceColumns; ++k) {
        Msk1[k + 1]->setText(QString());
        Label2[k - 1]->clear();
    }
}

void TraceColumnFields::setTitle(int column, const QString& title)
{
    Label1[column + 1]->setText(title);
    Label1[column + 1]->adjustSize();
}

// Fields are emptied before any is hidden, so a hidden column has no entry left over. A title made
// only of blanks hides its column too.
void TraceColumnFields::ClearMask()
{
    empty();
    for (int k = 1; k <= kTraceColumns; ++k) {
        const QString title = sources_.title(k);
        setTitle(k, title);
        const bool shown = !title.trimmed().isEmpty();
        Label1[k + 1]->setVisible(shown);
        Msk1[k + 1]->setVisible(shown);
        Label2[k - 1]->setVisible(shown);
    }
    window_->update();
}

// The old text goes first, so an empty field or row 0 leaves the label blank. Typing 7 in Msk1[5]
// asks for row "7" of column 4 and shows it in Label2[3].
void TraceColumnFields::changed(int index)
{
    QLabel* text = Label2[index - 2];
    text->clear();
    const QString row = Msk1[index]->Text();
    if (basic::Val(row) > 0)
        text->setText(sources_.text(row, index - 1));
}

void TraceColumnFields::focused(int index)
{
    // This is the index in Msk1, 2 to 11, and not the column number.
    ColonnaCorrente = index;
    ListView1->clearItems();
    ListView1->clearColumns();
    sources_.fillList(*ListView1, index - 1);
}

void TraceColumnFields::listClicked()
{
    // Before any field has had the focus the value is 0, which has no field behind it.
    if (ColonnaCorrente < 2 || ColonnaCorrente > 11)
        return;
    const QString row = sources_.picked ? sources_.picked(*ListView1, ColonnaCorrente - 1) : SelectedCode(*ListView1);
    if (row.isEmpty() || row.size() > 2)
        return;  // no line, or a row number the field cannot take
    Msk1[ColonnaCorrente]->setText(row);
}

}  // namespace talvero::masters::tracetables
