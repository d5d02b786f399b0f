/*
 * Runs the import from one window: browsing picks a file, finds its kind and counts its records,
 * and "&OK" starts the operation. The run state in Importer() carries the file name and the kind
 * between the handlers and the core. While an import runs inside the click handler, progress comes
 * back through the ImportView methods, which this window serves from its construction to its
 * destruction. Start is to be called after the constructor, which leaves the window hidden and the
 * file name empty.
 */
#include "importer/shell/forms/TLVUtil.h"

#include "platform/ui/forms/WholeTitle.h"

#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "importer/shell/CorlinaRecord.h"
#include "importer/shell/ImportKinds.h"
#include "importer/shell/ImportOperation.h"
#include "importer/shell/ImporterStartUp.h"
#include "importer/shell/LotLookups.h"
#include "platform/ui/Ui.h"
#include "platform/ui/forms/WholeTitle.h"
#include "common/forms/CommonDialogs.h"
#include "state/ImporterState.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace talvero::importer {

namespace {

struct Place {
    int left, top, width, height;
};

// Rows lie 315 twips apart; the first value box is the wide one, from 1305 to the window's right
// edge at 6000, as it shows the file name.
constexpr Place kCaptions[4] = {{45, 90, 1215, 240}, {45, 405, 1215, 240}, {45, 720, 1215, 240}, {45, 1035, 1215, 240}};
constexpr Place kValues[4] = {{1305, 45, 4695, 285}, {1305, 360, 1365, 285}, {1305, 675, 1365, 285}, {1305, 990, 1365, 285}};
constexpr Place kButtons[3] = {{0, 1800, 1500, 600}, {1530, 1800, 1500, 600}, {3960, 1800, 1950, 600}};

void place(QWidget& control, const Place& p) { common::PlaceTwips(control, p.left, p.top, p.width, p.height); }

}  // namespace

TLVUtil::TLVUtil(QWidget* parent) : QWidget(parent)
{
    common::ApplyDialogLook(*this);
    setFixedSize(common::Twips(6000), common::Twips(2430));
    const char* captions[4] = {"Archivio", "Record totali", "Record importati", "Record scartati"};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]));
        place(*Label1[i], kCaptions[i]);
        Label2[i] = common::BorderedBox(this, common::ArrayName("Label2", i), 0);
        place(*Label2[i], kValues[i]);
    }
    Command1 = common::NamedButton(this, QStringLiteral("Command1"), QString());
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The button spans 945 to 1230, over the end of the first caption (45 to 1260); it stays
    // visible because it is created after that label, and later siblings are stacked on top.
    common::PlaceTwips(*Command1, 945, 45, 285, 285);
    p1 = new QProgressBar(this);
    p1->setObjectName(QStringLiteral("p1"));
    p1->setTextVisible(false);
    common::PlaceTwips(*p1, 0, 1395, 6000, 330);
    const char* buttons[3] = {"&OK", "&Esci", "E&sportazione Corlina"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = common::NamedButton(this, common::ArrayName("Command2", i), QString::fromUtf8(buttons[i]));
        place(*Command2[i], kButtons[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command2[2]->hide();  // the export is never offered
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // This also empties FileLabel in the run state, so a name that Start is to show must be put
    // there after construction.
    setFileLabel(QString());
    // Registered last, when the labels and the bar that the view methods write to exist.
    SetImportView(this);
}

TLVUtil::~TLVUtil() { SetImportView(nullptr); }

void TLVUtil::Start()
{
    setWindowTitle(TLVUtilCaption());
    ui::KeepTitleWhole(*this);  // the caption names program, version and company: all of it seen
    setFileLabel(Importer().FileLabel);
    Label2[1]->clear();
    clearCounters();
    // The constructor hid this button; CorlinaMode decides here whether it shows.
    Command2[2]->setVisible(Importer().CorlinaMode);
    common::CenterOnScreen(*this);
    show();
}

void TLVUtil::setFileLabel(const QString& name)
{
    Importer().FileLabel = name;
    Label2[0]->setText(name);
    Command2[0]->setEnabled(!name.trimmed().isEmpty());
}

void TLVUtil::clearCounters()
{
    Label2[2]->clear();
    Label2[3]->clear();
    imported_ = rejected_ = 0;
}

void TLVUtil::Command1_Click()
{
    const QString chosen = common::ChooseOpenFile(this, QStringLiteral("Seleziona un file da importare"));
    if (chosen.trimmed().isEmpty()) {
        setFileLabel(QString());
        Label2[1]->setText(QStringLiteral("0"));
        return;
    }
    setFileLabel(chosen);
    ImporterState& s = Importer();
    // The kind comes first because CalcRec is given it to count the records.
    s.Selection = KindFromFirstLine(chosen, s.NoControl);
    const int32_t count = CalcRec(chosen, s.Selection, s.XelFormat);
    Label2[1]->setText(QString::number(count));
    p1->setRange(0, std::max(count, 1));  // a range of 0 to 0 would show a busy bar
    p1->setValue(0);
    clearCounters();
}

void TLVUtil::Command2_Click(int index)
{
    clearCounters();
    ChooseSelection();
    if (index == 0) {
        try {
            RunImportOperation();
        } catch (const ImporterFatalEnd& end) {
            // Told and logged already: the window closes, which ends the program with this code;
            // the exception never crosses Qt's event loop.
            fatalExit = end.exitCode;
            close();
        }
    } else if (index == 1)
        close();
    else if (index == 2) {
        ExportCorlina();
        ui::MsgBox(QStringLiteral("Esportazione terminata"), ui::mb::Information, QStringLiteral("Messaggio di servizio"));
    }
}

void TLVUtil::showImported(int32_t imported)
{
    Label2[2]->setText(QString::number(imported));
    // The import runs inside a click handler, so a posted update could wait until its end; repaint
    // draws the count at once.
    Label2[2]->repaint();
    imported_ = imported;
    showHandled();
}

void TLVUtil::showRejected(int32_t rejected)
{
    Label2[3]->setText(QString::number(rejected));
    Label2[3]->repaint();
    rejected_ = rejected;
    showHandled();
}

void TLVUtil::showFileRead()
{
    // Lines skipped (a file's heading) count as done too.
    p1->setValue(p1->maximum());
    p1->repaint();
}

// The sum is capped because QProgressBar ignores a value beyond its maximum: with a maximum of 10,
// 9 imported and 3 rejected show 10 instead of leaving the bar where it was.
void TLVUtil::showHandled()
{
    // A rejected line is a line done too: the bar ends full after a file with rejections.
    p1->setValue(std::min(p1->maximum(), imported_ + rejected_));
    p1->repaint();
}

}  // namespace talvero::importer
