// The lot window on a 640 x 480 screen: the column pages on the left, the row, description, side
// buttons and weights on their right, short totals captions, the list across the screen and the
// eight F-key buttons in one row under it.
#include "lotwindow/forms/KV40.h"

#include "common/ErrorBox.h"
#include "common/forms/Controls.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/ScreenUnits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <exception>
#include <functional>

namespace talvero::lotwindow {

namespace {

// moveLeft shifts the whole rectangle, whereas setLeft would keep the right edge and change the
// width.
QRect withLeft(QRect r, int left)
{
    r.moveLeft(left);
    return r;
}

}  // namespace

// Works on controls that already have a place: many tops, heights and widths are read back with
// placed() and kept. Later steps measure from earlier ones, the page tab first, so the order
// matters. An exception is shown in a box and leaves the controls placed so far where they are.
void KV40::SetForm_640x480()
{
    using common::PixelToTwipX;
    using common::PixelToTwipY;
    try {
        place(*SSTab1, {placed(*SSTab1).topLeft(), QSize(PixelToTwipX(415), PixelToTwipY(240))});
        // Everything beside the pages is measured from here. At 15 twips to a pixel the tab is
        // 6225 wide and `right` is 6245.
        const int tabWidth = placed(*SSTab1).width(), right = tabWidth + 20;
        struct Kind {
            std::function<QWidget&(int)> control;
            int left;
            int width;  // 0: as it is
        };
        // The fields start after their captions' 1695 twips, as at the larger screens.
        const Kind kinds[] = {{[this](int i) -> QWidget& { return *Text1[i]; }, 1830, 2870},
                              {[this](int i) -> QWidget& { return *Msk3[i]; }, 4750, 0},
                              {[this](int i) -> QWidget& { return *Msk4[i]; }, 5150, 0},
                              {[this](int i) -> QWidget& { return *Check1[i]; }, 5550, 0},
                              {[this](int i) -> QWidget& { return *Check2[i]; }, 5950, 0}};
        // The texts run from 1830 to 4700, just short of the first codes at 4750; the codes and
        // boxes keep their widths and follow at steps of 400.
        for (const Kind& kind : kinds) {
            for (int page = 0; page < 3; ++page) {
                SSTab1->setCurrentIndex(page);
                for (int k = 0; k < 10; ++k) {
                    QWidget& control = kind.control(page * 10 + k);
                    const QRect was = placed(control);
                    // Slots are numbered through the pages, ten to each. Page 2 with k = 3 is slot
                    // 23, at top 390 + 3 * 317 = 1341.
                    placeInPage(control, {kind.left, 390 + 317 * k, kind.width ? kind.width : was.width(), was.height()});
                }
            }
            SSTab1->setCurrentIndex(0);
        }
        // The tab strip and the page's frame take more room than the old control's: the last
        // row and the last boxes are kept inside the page.
        const QRect page = SSTab1->currentWidget()->rect();
        // Comes after the placing, which it corrects. One page's rectangle serves all thirty
        // slots, since the pages of a tab widget share one size.
        for (const Kind& kind : kinds)
            for (int i = 0; i < 30; ++i)
                common::KeepInPage(kind.control(i), page);
        // The set headers keep their first letter.
            for (int page = 0; page < 3; ++page) {
            QLabel& pqc = *Label1[kPqcHeaders[page]];
            place(pqc, withLeft(placed(pqc), PixelToTwipX(290)));
            pqc.setText(pqc.text().left(1));
            QLabel& other = *Label1[kOtherHeaders[page]];
            place(other, withLeft(placed(other), PixelToTwipX(400)));
            other.setText(other.text().left(1));
            other.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        SSTab1->setCurrentIndex(0);

        // A chain in which each control reads the one before: the second caption stands under the
        // first, the row field starts 80 twips after the caption's width, and the description
        // lines up with the row field.
        place(*Label1[33], withLeft(placed(*Label1[33]), right + 100));
        place(*Label1[34], withLeft(placed(*Label1[34]), placed(*Label1[33]).x()));
        place(*Msk1, withLeft(placed(*Msk1), placed(*Label1[34]).width() + placed(*Label1[33]).x() + 80));
        place(*txtDescrizione, withLeft(placed(*txtDescrizione), placed(*Msk1).x()));

        int left = right;
        // At 15 twips to a pixel the three buttons are 1110 wide and start at 6245, 7357 and 8469.
        // The last ends at 9579, inside the screen's 9600.
        for (int index : {8, 10, 11}) {
            QPushButton& b = *Command1[index];
            QFont small = b.font();
            small.setPointSize(6);
            b.setFont(small);
            place(b, {left, placed(b).y(), PixelToTwipX(74), placed(b).height()});
            left += placed(b).width() + 2;
        }
        place(*Frame2, {tabWidth + 150, placed(*Frame2).y(), PixelToTwipX(200), PixelToTwipY(148)});
        place(*Frame1, {placed(*Frame1).x(), placed(*SSTab1).height() + 10, tabWidth, PixelToTwipY(49)});

        const std::tuple<QLabel*, int, const char*> totals[] = {{Label1[40], 120, "Acq."}, {Label4, 600, nullptr},
                                                                {Label1[41], 1600, "Rilev."}, {Label5, 2060, nullptr},
                                                                {Label1[42], 3050, "Man"}, {Label6, 3460, nullptr},
                                                                {Label1[43], 4640, "Net"}, {Label8, 5120, nullptr}};
        // An entry without a caption is a total's value and gets the fixed width 915; a caption
        // keeps its width. The value at 600 thus ends at 1515, before the next caption at 1600.
        for (const auto& [label, at, caption] : totals) {
            const QRect was = placed(*label);
            place(*label, {at, 280, caption ? was.width() : 915, was.height()});
            if (caption)
                label->setText(QString::fromLatin1(caption));
        }

        place(*ListView1, {0, PixelToTwipY(290), PixelToTwipX(640), PixelToTwipY(116)});
        // In pixels the list ends at 406, the buttons start at 408 and end at 453. Eight of 80
        // fill the 640 across.
        const int top = placed(*ListView1).y() + placed(*ListView1).height() + PixelToTwipY(2);
        int x = 0;
        for (int i = 0; i < 8; ++i) {
            place(*Command1[i], {x, top, PixelToTwipX(80), PixelToTwipY(45)});
            x += placed(*Command1[i]).width();
        }
        // Measured while both buttons stand in their full places, here 80 pixels apart. It must
        // precede placeLabelButton(), which may move button 7 onto button 6's place and would make
        // the step 0.
        labelStep_ = placed(*Command1[7]).x() - placed(*Command1[6]).x();
        placeLabelButton();
    } catch (const std::exception& e) {
        common::Show(common::ErrorBoxForm::Description().titled(QStringLiteral("Error in KV40.SetForm_640x480()")),
                     QString::fromUtf8(e.what()));
    }
}

}  // namespace talvero::lotwindow
