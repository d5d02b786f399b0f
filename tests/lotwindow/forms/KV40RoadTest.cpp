// The lot window as the operator drives it: how it opens, its list of lots, the row field and
// the keys, and the commands that store, check and print lots.
#include "lotwindow/forms/KV40.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "reports/ReportControl.h"
#include "state/LotState.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "support/PdfText.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;

QStringList headings(const common::ListView& list)
{
    QStringList out;
    for (int c = 0; c < list.columnHeaderCount(); ++c)
        out << list.columnCaption(c);
    return out;
}

QStringList rows(const common::ListView& list)
{
    QStringList out;
    for (int i = 0; i < list.itemCount(); ++i)
        out << list.item(i)->text(0) + u'|' + list.item(i)->text(1);
    return out;
}

qint64 iconKey(const QString& image) { return common::LotImages().value(image).cacheKey(); }

QStringList fixedHeadings()
{
    QStringList out{QStringLiteral("Riga     "), QStringLiteral("Descrizione")};
    for (int n = 1; n <= 30; ++n)
        out << QStringLiteral("C%1").arg(n);
    return out;
}

bool redBehind(const QWidget& w) { return w.autoFillBackground() && w.palette().color(QPalette::Base) == QColor(Qt::red); }

class KV40Road : public KV40Test {};

TEST_F(KV40Road, OpensOnTheLastLotOverTheListOfLiveLots)
{
    settings::setup().MaxShortcode = 999;
    columns(0);
    lot(0, 4, 10, 10, 0, "CHIUSO", "L4");
    lot(0, 1, 11, 0, 0, "VITELLO", "L1", "IT");
    lot(0, 2, 12, 0, 2, "MANZO", "L2", "FR");
    lot(0, 3, 13, 4, 1, "SCOTTONA", "L3", "DE");
    drive("0", [&](KV40& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tabella dati tracciabilità"));
        EXPECT_EQ(w.Msk1->Mask(), QStringLiteral("###"));
        QStringList expected = fixedHeadings();
        expected[2] = QStringLiteral("LOTTO");
        expected[3] = QStringLiteral("ORIGINE");
        EXPECT_EQ(headings(*w.ListView1), expected);
        // The closed lot is not listed; the deleted one is red with the cross, the expired one
        // still to send green with the triangle.
        EXPECT_EQ(rows(*w.ListView1), (QStringList{"1|VITELLO", "2|MANZO", "3|SCOTTONA"}));
        const QTreeWidgetItem* plain = w.ListView1->item(0);
        const QTreeWidgetItem* deleted = w.ListView1->item(1);
        const QTreeWidgetItem* expired = w.ListView1->item(2);
        EXPECT_EQ(plain->foreground(1).color(), QColor(Qt::black));
        EXPECT_FALSE(plain->font(1).bold());
        EXPECT_TRUE(plain->icon(0).isNull());
        EXPECT_EQ(deleted->foreground(1).color(), QColor(255, 0, 0));
        EXPECT_TRUE(deleted->font(1).bold());
        EXPECT_EQ(deleted->icon(0).cacheKey(), iconKey("3"));
        EXPECT_EQ(expired->foreground(1).color(), QColor(0, 255, 0));
        EXPECT_TRUE(expired->font(1).bold());
        EXPECT_EQ(expired->icon(0).cacheKey(), iconKey("2"));
        EXPECT_TRUE(w.ListView1->SelectedItem() == expired);
        // On the newest lot, with the columns row 0 names.
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("3"));
        EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("LOTTO"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L3"));
        EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("DE"));
        EXPECT_TRUE(w.Text1[2]->isHidden());
        EXPECT_EQ(w.txtDescrizione->text(), QStringLiteral("SCOTTONA"));
        // EAN128 0: no scanner, codes nor sets; no keyboard program, no terminal driver.
        EXPECT_TRUE(w.Command1[6]->isHidden());
        EXPECT_TRUE(w.Msk3[0]->isHidden());
        EXPECT_TRUE(w.Check1[0]->isHidden());
        EXPECT_TRUE(w.CommandKb->isHidden());
        EXPECT_FALSE(w.Command1[8]->isEnabled());
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        EXPECT_TRUE(ControlsOutOfSight(w).isEmpty()) << ControlsOutOfSight(w).join(u'\n').toStdString();
        SaveScreen(w, QStringLiteral("KV40-800x600"));
        QTest::keyClick(w.Text1[0], Qt::Key_Escape);  // as F5: the window closes
    });
    EXPECT_FALSE(road.pending());
    EXPECT_FALSE(lots::FormAttivato);
}

struct OpeningCase {
    const char* name;
    int16_t ean128;
    bool terminalFiles;
};

class KV40Opening : public KV40Test, public ::testing::WithParamInterface<OpeningCase> {};

// A department's caption; with EAN128 the next free short code and an empty entry, the scanner,
// codes and sets; the keyboard button and F9 when their files are in the program folder; in
// P.Q.C. mode with blank names the default names.
TEST_P(KV40Opening, FollowsTheSettingsAndTheProgramFolder)
{
    const OpeningCase& c = GetParam();
    auto& s = settings::setup();
    s.EAN128 = c.ean128;
    s.PQC = 1;
    s.ConfezionatoRaw = s.MacinatoRaw = QStringLiteral("  ");
    if (c.terminalFiles) {
        QFile(shop.file(QStringLiteral("oskey.cmd"))).open(QIODevice::WriteOnly);
        QFile(shop.file(QStringLiteral("KD_IO.DLL"))).open(QIODevice::WriteOnly);
    }
    columns(3);
    lot(3, 5, 21, 0, 0, "AGNELLO", "L5");
    drive("3", [&](KV40& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tabella dati tracciabilità reparto: 3"));
        EXPECT_EQ(w.Msk1->Text(), c.ean128 ? QStringLiteral("6") : QStringLiteral("5"));
        EXPECT_EQ(w.Text1[0]->text(), c.ean128 ? QString() : QStringLiteral("L5"));
        EXPECT_EQ(w.Command1[6]->isVisible(), c.ean128 != 0);
        // The row of keys has no gap: without the scanner F8 stands where F7 would.
        EXPECT_EQ(w.twipsOf(w.Command1[7]).x(), c.ean128 ? 9040 : 7737);
        EXPECT_EQ(w.Msk3[0]->isVisible(), c.ean128 != 0);
        EXPECT_EQ(w.Check2[1]->isVisible(), c.ean128 != 0);
        EXPECT_EQ(w.CommandKb->isVisible(), c.terminalFiles);
        EXPECT_EQ(w.Command1[8]->isEnabled(), c.terminalFiles);
        EXPECT_EQ(w.Command1[10]->text(), QStringLiteral("F11 - P.Q.C."));
        EXPECT_EQ(w.Command1[11]->text(), QStringLiteral("F12 - Non P.Q.C."));
        EXPECT_EQ(w.Label1[37]->text(), QStringLiteral("P.Q.C."));
        EXPECT_EQ(w.Label1[46]->text(), QStringLiteral("Non P.Q.C."));
        // P.Q.C. mode on a lot: F1 is off, F11 and F12 on.
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        EXPECT_TRUE(w.Command1[10]->isEnabled());
        Click(*w.Command1[4]);
    });
}

INSTANTIATE_TEST_SUITE_P(, KV40Opening,
                         ::testing::Values(OpeningCase{"Office", 0, false}, OpeningCase{"ScannerTerminal", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KV40Road, AnEmptyRegisterListsUnderTheFixedHeadings)
{
    drive("3", [&](KV40& w) {
        EXPECT_EQ(headings(*w.ListView1), fixedHeadings());
        EXPECT_EQ(w.ListView1->itemCount(), 0);
        EXPECT_FALSE(w.Command1[10]->isEnabled());
        EXPECT_FALSE(w.Command1[11]->isEnabled());
        EXPECT_TRUE(w.Text1[29]->isVisible() || w.SSTab1->currentIndex() != 2);
        Click(*w.Command1[4]);
    });
}

TEST_F(KV40Road, TheRowFieldAndTheKeys)
{
    settings::setup().MaxShortcode = 50;
    columns(3);
    lot(3, 1, 11, 0, 0, "VITELLO", "L1");
    lot(3, 2, 12, 0, 0, "MANZO", "L2");
    drive("3", [&](KV40& w) {
        EXPECT_EQ(w.Msk1->Mask(), QStringLiteral("##"));
        // A row above MaxShortcode keeps the focus on a red field.
        Retype(*w.Msk1, QStringLiteral("75"));
        Tab();
        QTest::qWait(20);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        EXPECT_TRUE(redBehind(*w.Msk1));
        Retype(*w.Msk1, QStringLiteral("1"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L1"));
        EXPECT_FALSE(redBehind(*w.Msk1));
        // F10 only moves the focus; Enter opens a lot only from the list.
        w.Text1[1]->setFocus();
        QTest::keyClick(Focused(), Qt::Key_F10);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        ClickRow(*w.ListView1, 1);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("2"));
        QTest::keyClick(w.ListView1, Qt::Key_Up);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("2"));
        QTest::keyClick(w.ListView1, Qt::Key_Return);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("1"));
        QTest::keyClick(w.txtDescrizione, Qt::Key_Return);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("1"));
        EXPECT_FALSE(w.entry().manualEntry);
        // Alt+R to the row field, Alt+P to the typed weight; a shortcut or an arrow in a text
        // counts as typing.
        QTest::keyClick(w.txtDescrizione, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        EXPECT_TRUE(w.entry().manualEntry);
        QTest::keyClick(w.Msk1, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.MskPesoKB));
        Retype(*w.Msk1, QStringLiteral("2"));
        EXPECT_FALSE(w.entry().manualEntry);
        QTest::keyClick(w.Text1[0], Qt::Key_Left);
        EXPECT_TRUE(w.entry().manualEntry);
        Click(*w.Command1[4]);
    });
}

TEST_F(KV40Road, RowZeroTakesInputOnlyInServiceMode)
{
    columns(3);
    lot(3, 1, 11, 0, 0, "VITELLO", "L1");
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("0"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("LOTTO"));
        EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("Colonna 1"));
        EXPECT_FALSE(w.Text1[0]->isEnabled());
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        EXPECT_FALSE(w.Command1[1]->isEnabled());
        SaveScreen(w, QStringLiteral("KV40-row0"));
        QTest::keyClick(w.Msk1, Qt::Key_F1);  // does nothing but keep the focus
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 0 AND CODREP = 3"), QStringLiteral("1"));

    service::ServiceMode = true;
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("0"));
        EXPECT_TRUE(w.Text1[0]->isEnabled());
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        Retype(*w.Text1[1], QStringLiteral("RAZZA"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT RIGA2 FROM RTRC WHERE RIGA = 0 AND CODREP = 3"), QStringLiteral("RAZZA"));
}

// A click into an empty column code puts the caret on its first place: "01" is what is stored.
TEST_F(KV40Road, AColumnCodeClickedAndTypedIsStoredAsTyped)
{
    settings::setup().EAN128 = 1;
    service::ServiceMode = true;
    columns(3);
    exec(QStringLiteral("UPDATE RTRC SET CODICE2 = ' ' WHERE RIGA = 0 AND CODREP = 3"));  // stored blank
    lot(3, 1, 11, 0, 0, "VITELLO", "L1");
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("0"));
        common::MaskEdBox& code = *w.Msk3[1];
        ASSERT_TRUE(code.isVisible());
        ASSERT_EQ(code.Text().trimmed(), QString());
        QTest::mouseClick(&code, Qt::LeftButton, {}, QPoint(code.width() - 3, code.height() / 2));
        QTest::keyClicks(&code, QStringLiteral("01"));
        EXPECT_EQ(code.Text(), QStringLiteral("01"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT CODICE2 FROM RTRC WHERE RIGA = 0 AND CODREP = 3").toInt(), 1);
}

// A tab page clicked gives the focus to its first column text.
TEST_F(KV40Road, APageClickedFocusesItsFirstColumn)
{
    columns(3);
    lot(3, 1, 11, 0, 0, "VITELLO", "L1");
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("1"));
        QTabBar& tabs = *w.SSTab1->tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
        EXPECT_EQ(w.SSTab1->currentIndex(), 1);
        QWidget* expected = w.Text1[10]->isVisible() ? static_cast<QWidget*>(w.Text1[10]) : w.txtDescrizione;
        EXPECT_EQ(Focused(), expected);
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Text1[0]));
        Click(*w.Command1[4]);
    });
}

struct WeightCase {
    const char* name;
    int16_t source;  // SorgentePeso
    const char* typed;
    const char* label;
    const char* waste;
    const char* net;
};

class KV40NetWeight : public KV40Test, public ::testing::WithParamInterface<WeightCase> {};

// The label weight comes from the scanner dialog, here a stand-in that sets it.
TEST_P(KV40NetWeight, FollowsTheWeightSourceAndTheWaste)
{
    const WeightCase& c = GetParam();
    settings::setup().SorgentePeso = c.source;
    settings::setup().PesoDaTastiera = 1;
    ScriptedLotWindowDialogs dialogs;
    dialogs.onScanner = [&](KV40& w) { w.entry().setLabelWeight(QString::fromLatin1(c.label)); };
    columns(3);
    drive("3", [&](KV40& w) {
        QTest::keyClick(w.Msk1, Qt::Key_F7);
        Retype(*w.MskPesoKB, QString::fromLatin1(c.typed));
        Retype(*w.Msk5, QString::fromLatin1(c.waste));
        EXPECT_EQ(w.LabelPesoET->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(w.LabelPesoCalcolato->text(), QString::fromLatin1(c.net));
        Click(*w.Command1[4]);
    });
}

INSTANTIATE_TEST_SUITE_P(, KV40NetWeight,
                         ::testing::Values(WeightCase{"FirstWeightAboveZero", 0, "1200", "1500", "3", "1164"},
                                           WeightCase{"WasteDropsTheFraction", 0, "999", "0", "7", "930"},
                                           WeightCase{"MeasuredOnlyNoneMeasured", 1, "1200", "0", "0", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
