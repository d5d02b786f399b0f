/*
 * Lays out five price fields, one purchase price above a two-by-two grid of sale and limit prices,
 * and fills them from ValoriEuro. "&Modifica" reads the fields back into that public array, where
 * the caller finds the outcome after the dialog ends; "&Esci" skips the reading.
 */
#include "masters/departments/forms/EURO.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talvero::masters {

EURO::EURO(const std::array<double, 5>& values, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), ValoriEuro(values)
{
    setObjectName(QStringLiteral("EURO"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Conversione valori in EURO"));
    const char* captions[3] = {"Prezzo di acquisto", "Prezzo vendita", "Prezzo limite"};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]));
        // The extra 360 from the second row on makes room for the headings 1 and 2: the tops are
        // 180, 1020 and 1500.
        common::PlaceTwips(*Label1[i], 120, 180 + i * 480 + (i ? 360 : 0), 1500, 285);
    }
    for (int i = 0; i < 2; ++i) {
        Label2[i] = common::NamedLabel(this, common::ArrayName("Label2", i), QString::number(i + 1));
        Label2[i]->setAlignment(Qt::AlignCenter);
        QFont bold = Label2[i]->font();
        bold.setBold(true);
        bold.setPointSize(12);
        Label2[i]->setFont(bold);
        Label2[i]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
        common::PlaceTwips(*Label2[i], 1740 + i * 1560, 600, 1440, 330);
    }
    for (int i = 0; i < 5; ++i) {
        Mask1[i] = common::NamedMaskField(this, common::ArrayName("Mask1", i));
        // Field 0 stands alone in the first row; the rest fill the grid row by row. Field 4 gets
        // column 1 and row 2, so left 3300 and top 1500.
        const int column = i == 0 ? 0 : (i - 1) % 2;
        const int row = i == 0 ? 0 : (i - 1) / 2 + 1;
        common::PlaceTwips(*Mask1[i], 1740 + column * 1560, 180 + row * 480 + (row ? 360 : 0), 1440, 285);
    }
    auto* vertical = new QFrame(this);
    vertical->setFrameShape(QFrame::VLine);
    common::PlaceTwips(*vertical, 3240, 600, 30, 1320);
    auto* horizontal = new QFrame(this);
    horizontal->setFrameShape(QFrame::HLine);
    common::PlaceTwips(*horizontal, 1740, 960, 3000, 30);
    common::MakeButtonRow(this, Command2, "Command2", {"&Modifica", "&Esci"}, [this](int i) { Command2_Click(i); });
    common::PlaceTwips(*Command2[0], 1200, 2160, 1320, 420);
    common::PlaceTwips(*Command2[1], 2760, 2160, 1320, 420);
    setFixedSize(common::Twips(5040), common::Twips(2760));
    if (parent)
        common::CenterOnOwner(*this, *parent);
    // The fields hold the rounded text, and "&Modifica" reads that text: 1.239 is shown with two
    // decimals and comes back as 1.24 even if nobody touched it.
    for (int i = 0; i < 5; ++i)
        Mask1[i]->setText(basic::Format(basic::Variant(ValoriEuro[i]), QStringLiteral("###,###,###.00")));
    ui::SetHourglass(false);
}

void EURO::Command2_Click(int index)
{
    if (index == 0) {
        ui::HourglassScope hourglass;
        for (int i = 0; i < 5; ++i) {
            // Zeroed first, so an empty field counts as 0. If field 2 cannot be read, fields 0 and
            // 1 have their new values, 2 is 0, and 3 and 4 keep their old ones.
            ValoriEuro[i] = 0;
            const QString typed = Mask1[i]->Text().trimmed();
            if (typed.isEmpty())
                continue;
            try {
                ValoriEuro[i] = basic::CDbl(basic::Variant(typed));
            } catch (const basic::BasicError& e) {
                ui::Beep();
                common::Show(common::ErrorBoxForm::QuietErrorBlank(), QStringLiteral("Command2_Click"), e);
                return;  // the dialog stays; the lower values are taken
            }
        }
    }
    // Both buttons end with result 0, so the result code does not tell a caller which one was
    // pressed.
    done(0);
}

}  // namespace talvero::masters
