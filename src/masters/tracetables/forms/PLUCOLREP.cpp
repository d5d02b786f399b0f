/*
 * Lets one article be traced in one of three ways and keeps the input for the ways not chosen
 * disabled. The constructor builds the widgets, asks FindTrack for the current way, checks the
 * matching option and loads that way's data. From then on the checked option decides what save and
 * remove act on, read through selectedType. The numbers 0, 1 and 2 mean none, short code and
 * direct texts throughout, both as option index and as the value of TraceType.
 */
#include "masters/tracetables/forms/PLUCOLREP.h"

#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/ReferenceLookups.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "masters/tracetables/ArticleTraceType.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "masters/tracetables/forms/TraceWindowButtons.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace talvero::masters::tracetables {

namespace {

// Twips. The last option ends at 90 + 2 * 330 + 285 = 1035, so the frame clears it.
constexpr int kFrameTop = 1200;

const ReplacePart& Boxes()
{
    static const ReplacePart part{};
    return part;
}

// basic::Val makes 0 of an empty text, so an emptied code box is looked up as code 0. The
// three-place mask keeps the code at 999 or below, well within 16 bits.
int16_t Number16(const QString& text) { return int16_t(basic::Val(text)); }

}  // namespace

PLUCOLREP::PLUCOLREP(const articles::ArticleContext& article, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), article_(article)
{
    const char* options[3] = {"Nessuna tracciabilità", "Tracciabilità per codici brevi",
                              "Tracciabilità per testi diretti"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(options[i]), this);
        Option1[i]->setObjectName(common::ArrayName("Option1", i));
        common::PlaceTwips(*Option1[i], 120, 90 + i * 330, 3300, 285);
        // toggled fires for the option that goes off as well as the one that goes on; the test
        // keeps one call per choice. The handler uses Msk1, Label2_10 and Frame1, so no option may
        // be checked before they exist.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    }
    Msk1[0] = common::NamedMaskField(this, common::ArrayName("Msk1", 0));
    Msk1[0]->setMask(QStringLiteral("###"));
    common::PlaceTwips(*Msk1[0], 3540, 420, 600, 285);
    Label2_10 = BorderedLabel(this, QStringLiteral("Label2_10"), 4260, 420, 3300, 285);
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] {
        Label2_10->setText(lookups::GetDesShs(Number16(article_.department), Number16(Msk1[0]->Text())));
    });
    Frame1 = new QGroupBox(QStringLiteral("Tracciabilità diretta"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TraceColumnFields::Sources sources = DirectTextColumns(article.department);
    const QString department = article.department;
    // Titles come from row 0, whose columns count from 0 here: field 1 asks for column 0. The
    // department is captured by value, so the function does not depend on the constructor's
    // reference.
    sources.title = [department](int k) {
        return lookups::GetTestoTxtDir(Number16(department), 0, int16_t(k - 1));
    };
    columns = new TraceColumnFields(Frame1, sources, 300, 6240);
    // columns->bottom() is measured inside Frame1. The frame therefore ends at kFrameTop + bottom
    // + 120, and the buttons stand another 120 below it.
    common::PlaceTwips(*Frame1, 60, kFrameTop, 10260, columns->bottom() + 120);
    // Makes no trace column the current one and empties the list, so the rows of the last column
    // are not offered for the short code.
    connect(Msk1[0], &common::MaskEdBox::GotFocus, this, [this] {
        columns->ColonnaCorrente = 0;
        columns->ListView1->clearItems();
        columns->ListView1->clearColumns();
    });
    const int buttons = kFrameTop + columns->bottom() + 240;
    MakeTraceButtons(this, Command1, true, buttons, [this](int i) { Command1_Click(i); });
    SetUpTableWindow(*this, "PLUCOLREP",
                     QStringLiteral("Selezione tipo tracciabilità per PLU %1 %2")
                         .arg(article.departmentDescription, article.description),
                     10500, buttons + 800);
    ClearMask();
    const TraceType type = FindTrack(article.department, article.article);
    // The enum value is used as an index, so TraceType has to keep the order of the three options.
    Option1[int(type)]->setChecked(true);
    Option1_Click(int(type));  // also when the option was already the checked one
    try {
        if (type == TraceType::ShortCode) {
            // With nothing stored the box stays empty, and the window still opens on the option
            // found.
            if (const std::optional<QString> code = LoadArticleShortCode(article.department, article.article))
                Msk1[0]->setText(*code);
        } else if (type == TraceType::DirectTexts) {
            if (const std::optional<QString> trcdir = LoadTrcDir(article.department, article.article)) {
                const QStringList entries = EntriesOf(*trcdir);
                for (int k = 1; k <= kTraceColumns; ++k)
                    columns->setEntry(k, entries.value(k - 1));
            }
        }
    } catch (const basic::BasicError&) {  // the window opens with what it could read
    }
}

void PLUCOLREP::ClearMask()
{
    columns->ClearMask();
    Label2_10->clear();
}

// Gives 0, the same as "none", when no option is checked.
int PLUCOLREP::selectedType() const
{
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked())
            return i;
    return 0;
}

// Disabling Frame1 disables the column fields in it. Their entries are kept when another option is
// chosen, whereas the short code is emptied when its option is left.
void PLUCOLREP::Option1_Click(int index)
{
    Msk1[0]->setEnabled(index == 1);
    Frame1->setEnabled(index == 2);
    if (index != 1) {
        Msk1[0]->setText(QString());
        Label2_10->clear();
    }
}

// A failure returns early, so neither the confirmation nor the clearing runs and the input stays
// as typed.
void PLUCOLREP::save()
{
    const QString& dep = article_.department;
    const QString& art = article_.article;
    const int type = selectedType();
    try {
        ui::HourglassScope hourglass;
        if (type == 0)
            SaveNoTrace(dep, art);
        else if (type == 1)
            SaveShortCodeTrace(dep, art, Msk1[0]->Text());
        else {
            QStringList entries;
            for (int k = 1; k <= kTraceColumns; ++k)
                entries << columns->entry(k);
            entries = SaveDirectTextTrace(dep, art, entries);
            // Shows the entries as the save function returned them, which needs one for each
            // column.
            for (int k = 1; k <= kTraceColumns; ++k)
                columns->setEntry(k, entries[k - 1]);
        }
    } catch (const basic::BasicError&) {
        Boxes().tellFailed(Boxes().saveFailed);
        return;
    }
    Boxes().tellDone(Boxes().saved);
    if (type == 0)
        ClearMask();
}

// With "none" chosen there is nothing to delete, so no question is asked and the fields are just
// cleared.
void PLUCOLREP::remove()
{
    const int type = selectedType();
    if (type != 0 && Boxes().ask(QStringLiteral("Siete sicuri di voler cancellare i dati di tracciabilità"))) {
        try {
            ui::HourglassScope hourglass;
            // Type 0 was ruled out above, so the else branch stands for the direct texts.
            if (type == 1)
                MarkArticleShortCodeDeleted(article_.department, article_.article);
            else
                MarkTrcDirDeleted(article_.department, article_.article);
        } catch (const basic::BasicError&) {
            Boxes().tellFailed(Boxes().deleteFailed);
        }
    }
    ClearMask();
}

void PLUCOLREP::Command1_Click(int index)
{
    switch (index) {
    case 0: save(); break;
    case 1: remove(); break;
    case 3: ClearMask(); break;
    case 4: done(0); break;
    case 5: {
        // The braces end the hourglass with this case.
        ui::HourglassScope hourglass;
        SendArticleTrace();
        break;
    }
    default: break;
    }
}

}  // namespace talvero::masters::tracetables
