/*
 * Shows and edits the beef label data of one department in a window laid out from a BeefLabelForm.
 * build creates the controls the form asks for, and Label2 then holds the data: entry 0 the
 * description, entry i + 1 the value chosen with button i. A lookup button runs the statement from
 * lookupSql and puts the chosen code in its label. "&Accetta" hands the label texts to
 * SaveBeefLabel and closes the window when the save succeeds.
 */
#include "masters/departments/forms/BeefLabelWindow.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/FFind.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvero::masters::departments {

namespace {

constexpr int kLastColumn = 5;  // two cells of caption, button and label per row

// CustomizeWindowHint drops the default title bar buttons and the title hint brings back the bar
// alone, so the window has no close button.
constexpr Qt::WindowFlags kSizableFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace

BeefLabelWindow::BeefLabelWindow(const BeefLabelForm& form, const QString& department, const QString& description,
                                 QWidget* parent)
    : QDialog(parent, form.sizable ? kSizableFlags : common::NoControlBoxFlags), form_(form), department_(department)
{
    setObjectName(QString::fromUtf8(form.name));
    common::ApplyDialogLook(*this);
    setWindowTitle(QString::fromUtf8(form.caption));
    // build comes before anything that touches Label2, List1 or Command2, since it creates them;
    // the size is settled before the window is centred.
    build();
    adjustSize();
    if (!form.sizable)
        setFixedSize(sizeHint());
    common::CenterOnScreen(*this);
    // Form_Load
    ClearMask();
    // Set after ClearMask, which empties this box too.
    Label2[0]->setText(description);
    if (List1)
        ShowData();
    // A row that could not be read must not be overwritten with empty values by "&Accetta".
    if (!LoadData(department_)) {
        Command2[0]->setEnabled(false);
        ui::MsgBox(QStringLiteral("Errore durante la lettura dei dati di etichettatura."), ui::mb::Critical,
                   QStringLiteral("Errore"));
    }
}

void BeefLabelWindow::build()
{
    const std::size_t boxes = form_.buttons.size() + 1;
    for (std::size_t i = 0; i < boxes; ++i)
        Label2.push_back(common::BorderedBox(this, common::ArrayName("Label2", int(i)), 140));
    // Buttons and boxes exist before the grid is laid because the cells refer to them by number,
    // in whatever order the form lists them.
    for (std::size_t i = 0; i < form_.buttons.size(); ++i) {
        QPushButton* button = common::NamedButton(this, common::ArrayName("Command1", int(i)), QString());
        button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setFixedSize(26, 22);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(int(i)); });
        Command1.push_back(button);
    }

    auto* grid = new QGridLayout;
    int caption = 0, line = 0;
    for (const BeefRow& row : form_.rows) {
        int column = 0;
        for (const BeefCell& cell : row.cells) {
            if (cell.caption)
                grid->addWidget(common::NamedLabel(this, common::ArrayName("Label1", caption++),
                                                   QString::fromUtf8(cell.caption)),
                                line, column, row.fatteningList ? Qt::AlignTop : Qt::Alignment());
            // Compares addresses, which works because cell is a reference into row.cells, not a
            // copy.
            const bool last = &cell == &row.cells.back();
            // The last cell of a row stretches its label to the right edge: at column 0 it spans 5
            // - 0 - 1 = 4 columns (2 to 5), at column 3 just one (column 5).
            const int span = last ? kLastColumn - column - 1 : 1;
            if (row.fatteningList) {
                List1 = new QListWidget(this);
                List1->setObjectName(QStringLiteral("List1"));
                QPalette menuColours = List1->palette();
                menuColours.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
                List1->setPalette(menuColours);
                List1->setFixedHeight(90);
                grid->addWidget(List1, line, column + 2, 1, span);
            } else if (cell.button < 0) {
                grid->addWidget(Label2[0], line, column + 2, 1, span);
            } else {
                grid->addWidget(Command1[cell.button], line, column + 1);
                grid->addWidget(Label2[cell.button + 1], line, column + 2, 1, span);
            }
            column += 3;
        }
        ++line;
        if (row.ruleAfter) {
            auto* rule = new QFrame(this);
            rule->setObjectName(QString::fromUtf8(row.ruleAfter));
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            // The rule takes a grid line of its own, so the next row moves down by one.
            grid->addWidget(rule, line++, 0, 1, kLastColumn + 1);
        }
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    common::MakeButtonRow(this, Command2, "Command2", {"&Accetta", "&Esci"}, [this](int i) { Command2_Click(i); },
                          buttons);
    for (QPushButton* button : Command2)
        button->setMinimumWidth(88);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);
}

void BeefLabelWindow::ClearMask()
{
    for (QLabel* box : Label2)
        box->clear();
}

void BeefLabelWindow::ShowData()
{
    ui::HourglassScope busy;
    try {
        db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM PRVCARNI"));
        for (; !rs.eof(); rs.moveNext()) {
            auto* item = new QListWidgetItem(rs.field(QStringLiteral("Codice")).toString(), List1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const basic::BasicError&) {
        // the list keeps the places read so far
    }
}

// A department without a stored row is a success too: the labels stay empty and "&Accetta" stays
// enabled, so its first values can be entered. False stands for a failed read. LoadBeefLabel must
// give no more values than the form has buttons, as the index into Label2 is not tested.
bool BeefLabelWindow::LoadData(const QString& department)
{
    try {
        if (const std::optional<QStringList> values = LoadBeefLabel(form_.table, department))
            for (qsizetype i = 0; i < values->size(); ++i)
                Label2[std::size_t(i) + 1]->setText(values->at(i));
        return true;
    } catch (const basic::BasicError&) {
        return false;  // as read so far: the labels stay empty
    }
}

// Starts with the description in Label2[0], so the value of button i is entry i + 1 here but entry
// i in the list LoadBeefLabel returns.
QStringList BeefLabelWindow::shownValues() const
{
    QStringList values;
    for (const QLabel* box : Label2)
        values << box->text();
    return values;
}

bool BeefLabelWindow::SaveData(const QString& department)
{
    return SaveBeefLabel(form_.table, department, shownValues());
}

QString BeefLabelWindow::lookupSql(int index) const
{
    const BeefLookupButton& button = form_.buttons[std::size_t(index)];
    switch (button.kind) {
    case BeefLookup::Place: return QStringLiteral("SELECT * FROM PRVCARNI");
    case BeefLookup::Plant:
        // The plants offered are those of the place shown at the moment of the click; placeLabel
        // is an index into Label2, so it counts the description as 0.
        return db::Sql("SELECT CODLAB AS CODICE FROM LABCARNI WHERE CODICE = '%1'")
            .text(Label2[std::size_t(button.placeLabel)]->text());
    // Breed leaves the switch and takes the statement after it, which also gives the function a
    // result for a kind without a case.
    case BeefLookup::Breed: break;
    }
    return QStringLiteral("SELECT DESRAZ AS DESCRIZIONE FROM RAZZE");
}

void BeefLabelWindow::Command1_Click(int index)
{
    const QString code = common::ShowFFind(this, lookupSql(index)).text();
    QLabel* box = Label2[std::size_t(index) + 1];
    // An empty or blank code empties the box, so a value chosen earlier can be taken back.
    if (code.trimmed().isEmpty())
        box->clear();
    else
        box->setText(code);
}

void BeefLabelWindow::Command2_Click(int index)
{
    if (index == 1) {
        done(QDialog::Rejected);
        return;
    }
    // A save that fails is told and the window stays, so the values chosen are not lost.
    if (SaveData(department_))
        done(QDialog::Accepted);
    else
        ui::MsgBox(QStringLiteral("Errore durante il salvataggio dei dati di etichettatura."), ui::mb::Critical,
                   QStringLiteral("Errore"));
}

}  // namespace talvero::masters::departments
