/*
 * Edits which columns of a lot row hold for the two kinds of product and saves the ticks with a
 * short code and a description. A change of the row box runs rowChanged, which rebuilds the
 * headings, proposes defaults and lets LoadData overwrite them with what is stored. LoadColonne
 * has to run before LoadIntestazioni, since the first sets the heading labels and the second
 * appends to them. The widgets are the only state the methods share, and saving reads them
 * straight from the window. Failures arrive as BasicError and end in a message box or, for the
 * headings, are passed over.
 */
#include "masters/tracetables/forms/DTRC.h"

#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/LotShortCodes.h"
#include "masters/tracetables/forms/TraceWindowButtons.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace talvero::masters::tracetables {

namespace {

constexpr int kGridTop = 1560, kRowStep = 330;

const ReplacePart& Boxes()
{
    static const ReplacePart part{.saveFailed = QStringLiteral("E' accaduto un errore durante il salvataggio delle informazioni")};
    return part;
}

// Spaces around the number are accepted, so "7 " passes; an empty text or "1a" does not.
bool WholeNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

// The label is sized again after the font change, because bold text is wider than the size it was
// first given.
QLabel* BoldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    QLabel* label = PlacedLabel(parent, name, text, left, top);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();
    return label;
}

}  // namespace

DTRC::DTRC(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    const char* captions[3] = {"Riga", "Codice breve", "Descrizione"};
    const QString masks[3] = {QStringLiteral("##"), QStringLiteral("##"), QString(20, QLatin1Char('&'))};
    for (int i = 0; i < 3; ++i) {
        PlacedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]), 120, 150 + i * 360);
        Msk1[i] = common::NamedMaskField(this, common::ArrayName("Msk1", i));
        Msk1[i]->setMask(masks[i]);
        common::PlaceTwips(*Msk1[i], 1560, 120 + i * 360, i == 2 ? 3300 : 450, 285);
    }
    BoldLabel(this, QStringLiteral("Label3_0"), QStringLiteral("Colonna"), 120, kGridTop - 330);
    BoldLabel(this, QStringLiteral("Label3_1"), QStringLiteral("Non macinato"), 4200, kGridTop - 330);
    BoldLabel(this, QStringLiteral("Label3_2"), QStringLiteral("Macinato"), 5700, kGridTop - 330);
    // Label2, Check1 and Check2 have ten slots each, so kLotColumns must not go above 10.
    for (int i = 0; i < kLotColumns; ++i) {
        const int y = kGridTop + i * kRowStep;
        Label2[i] = common::NamedLabel(this, common::ArrayName("Label2", i), QString());
        common::PlaceTwips(*Label2[i], 120, y, 3900, 285);
        Check1[i] = common::NamedCheck(this, common::ArrayName("Check1", i), QString());
        common::PlaceTwips(*Check1[i], 4680, y, 300, 285);
        Check2[i] = common::NamedCheck(this, common::ArrayName("Check2", i), QString());
        common::PlaceTwips(*Check2[i], 6000, y, 300, 285);
    }
    const int buttons = kGridTop + kLotColumns * kRowStep + 120;
    MakeTraceButtons(this, Command1, false, buttons, [this](int i) { Command1_Click(i); });
    Command1[2]->show();  // "&Stampa" stands in the row, and prints nothing
    // With button 2 visible, buttons 2 to 4 each take the place of their own index: 3000, 4440 and
    // 5880.
    for (int i = 4; i >= 2; --i)
        PlaceButton(*Command1[i], 120 + i * 1440, buttons);
    SetUpTableWindow(*this, "DTRC", QStringLiteral("Associazione tracciabilità a codici brevi"), 7500, buttons + 780);
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] { rowChanged(); });
    connect(Msk1[0], &common::MaskEdBox::LostFocus, this, [this] { Msk1[1]->setText(Msk1[0]->Text()); });
    ClearMask();
    LoadColonne();
    // The blank "Riga" would be row 0, the heading row itself: no lot texts are added for it.
    common::CenterForm(*this);
}

// Leaves the three boxes at the top alone, so the row number is still there for the reload under
// button 3.
void DTRC::ClearMask()
{
    for (int i = 0; i < kLotColumns; ++i) {
        Label2[i]->clear();
        Check1[i]->setChecked(false);
        Check2[i]->setChecked(false);
    }
}

// Sets every heading afresh from row 0, which also drops lot texts appended earlier. When the read
// gives nothing or fails, the labels stay as they were.
void DTRC::LoadColonne()
{
    try {
        ui::HourglassScope hourglass;
        // A Null heading is an empty one: kept as it was, the lot texts of earlier rows would
        // pile up on its line.
        if (const auto headings = RegisterTexts(QStringLiteral("0"), false))
            for (int i = 0; i < kLotColumns; ++i)
                Label2[i]->setText((*headings)[size_t(i)].value_or(QString()));
    } catch (const basic::BasicError&) {  // the callers go on with the headings they have
    }
    // Runs after a failed read too. Visibility is settled here, before lot texts are appended, so
    // a column with a blank heading stays hidden even if the lot row has a text for it.
    for (int i = 0; i < kLotColumns; ++i) {
        const bool shown = !Label2[i]->text().trimmed().isEmpty();
        Label2[i]->setVisible(shown);
        Check1[i]->setVisible(shown);
        Check2[i]->setVisible(shown);
    }
}

// Appends to the labels, so two calls without LoadColonne between them would add the texts twice.
// A heading "Nato" and a row text "Italia" give "Nato Italia".
void DTRC::LoadIntestazioni(const QString& row)
{
    try {
        ui::HourglassScope hourglass;
        if (const auto texts = RegisterTexts(row, true))
            for (int i = 0; i < kLotColumns; ++i)
                Label2[i]->setText(Label2[i]->text() + QLatin1Char(' ') + (*texts)[size_t(i)].value_or(QString()));
    } catch (const basic::BasicError&) {
    }
}

// Returns false only when the read raises an error. A row with nothing stored changes nothing and
// still counts as true, so no failure box appears for a new row.
bool DTRC::LoadData(const QString& row)
{
    try {
        ui::HourglassScope hourglass;
        const std::optional<LotAssociation> stored = LoadLotAssociation(row);
        if (!stored)
            return true;
        // A Null code or description leaves the box as it is, which keeps the defaults set by
        // rowChanged.
        if (stored->shortCode)
            Msk1[1]->setText(*stored->shortCode);
        if (stored->description)
            Msk1[2]->setText(*stored->description);
        for (int i = 0; i < kLotColumns; ++i) {
            Check1[i]->setChecked(stored->normal[size_t(i)]);
            Check2[i]->setChecked(stored->minced[size_t(i)]);
        }
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

void DTRC::readFailed() { Boxes().tellFailed(Boxes().readFailed); }

// For row 7 the boxes first get "7" and "LOTTO 7", and LoadData then replaces them where something
// is stored. An emptied row box ends after the headings are reset, without a message.
void DTRC::rowChanged()
{
    const QString row = Msk1[0]->Text();
    LoadColonne();
    if (WholeNumber(row))
        LoadIntestazioni(row);
    if (row.trimmed().isEmpty())
        return;
    Msk1[1]->setText(row);
    Msk1[2]->setText(QStringLiteral("LOTTO ") + Msk1[1]->Text());
    // The number test comes first, so LoadData never gets a text that is not a whole number.
    if (!WholeNumber(row) || !LoadData(row))
        readFailed();
}

void DTRC::Command1_Click(int index)
{
    const QString row = Msk1[0]->Text();
    switch (index) {
    case 0: {
        LotTicks normal = {}, minced = {};
        for (int i = 0; i < kLotColumns; ++i) {
            normal[size_t(i)] = Check1[i]->isChecked();
            minced[size_t(i)] = Check2[i]->isChecked();
        }
        try {
            ui::HourglassScope hourglass;
            // Raised inside the try, so a bad row number ends in the same box as a failed save.
            if (!WholeNumber(row))
                basic::raiseError(basic::err::TypeMismatch);
            SaveLotAssociation(row, Msk1[1]->Text(), Msk1[2]->Text(), normal, minced);
            Boxes().tellDone(Boxes().saved);
        } catch (const basic::BasicError&) {
            Boxes().tellFailed(Boxes().saveFailed);
        }
        break;
    }
    case 3:
        // The headings are emptied first: if LoadColonne then fails, the blank labels hide their
        // lines instead of showing old texts.
        ClearMask();
        LoadColonne();
        if (!WholeNumber(row) || !LoadData(row)) {
            readFailed();
            break;
        }
        LoadIntestazioni(row);
        break;
    case 4: done(0); break;
    default: break;  // "&Cancella" and "&Stampa" do nothing
    }
}

}  // namespace talvero::masters::tracetables
