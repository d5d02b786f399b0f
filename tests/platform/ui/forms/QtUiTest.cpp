/*
 * Drives real Qt message boxes, input boxes and modal windows from inside their own event loops.
 * MsgBox and InputBox block until they are answered, so a test first starts a polling timer with
 * pressWhenShown or typeWhenShown; the timer fires while the box is up, copies what it shows into
 * the test's variables and answers it. The checks after the call read that copy, because by then
 * the box has been answered. The last test uses the service behind ui() and clears what it set for
 * the whole process.
 */
#include "platform/ui/forms/Application.h"
#include "platform/ui/forms/QtUi.h"
#include "platform/ui/forms/WholeTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "common/forms/FormsTestKit.h"

using namespace talvero::ui;

namespace {
// What the test saw of the box before pressing a button on it.
struct SeenBox {
    QStringList buttons;
    QString defaultButton;
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList cut;  // what of it is not seen whole
};

// Waits for the box to come up, records it and presses the button with the given caption (or
// closes the box when the caption is empty).
void pressWhenShown(const QString& caption, SeenBox& seen)
{
    // On the heap because this function returns before the box exists. The caption is copied into
    // the lambda, but seen is held by reference and must live until the box has been answered.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, caption, &seen] {
        // Null while no message box is the active modal window; the next tick, 10 ms later, looks
        // again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before anything else so that a later tick cannot answer the box twice.
        // deleteLater is needed because the timer is still delivering its own signal here.
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.text = box->text();
        seen.cut = talvero::test::ControlsOutOfSight(*box);
        // A title wider than the box is noted beside the controls that are out of sight, so one
        // empty list proves both whole.
        if (box->width() < talvero::ui::TitleBarWidth(*box))
            seen.cut << QStringLiteral("title");
        talvero::test::SaveScreen(*box, QStringLiteral("MsgBox-") + seen.title.simplified().replace(u' ', u'_'));
        if (caption.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            // Captions may carry the "&" of their shortcut key, so "&No" has to match "No". text()
            // returns a copy, and the button keeps its caption.
            if (b->text().remove(QLatin1Char('&')) == caption)
                b->click();
        }
    });
    timer->start(10);
}

class QtUiTest : public ::testing::Test {
protected:
    // Loaded once for the suite, since it is given the application object and not a fixture. The
    // result is kept so that a test can stop with a clear message where the translation is
    // lacking.
    static void SetUpTestSuite() { translated = LoadItalianTranslation(*QCoreApplication::instance()); }
    static inline bool translated = false;
    QtUi dialogs;
};

TEST_F(QtUiTest, ItalianButtonsDefaultAndIconAndThePressedAnswer)
{
    // Has to stop the test here: without the translation no button is called "Sì", nothing would
    // be pressed, and MsgBox would wait for ever with its timer already stopped.
    ASSERT_TRUE(translated) << "qt6-translations-l10n is not installed";
    SeenBox seen;
    pressWhenShown(QStringLiteral("Sì"), seen);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Confermi <b>?</b>"), mb::YesNoCancel | mb::Question | mb::DefaultButton2,
                             QStringLiteral("Conferma")),
              mb::Yes);
    QStringList plain;
    for (QString b : seen.buttons)
        plain << b.remove(QLatin1Char('&'));
    // Sorted because the order of the buttons in a box depends on the platform's style.
    plain.sort();
    EXPECT_EQ(plain, (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QStringLiteral("Sì")}));
    EXPECT_EQ(QString(seen.defaultButton).remove(QLatin1Char('&')), QStringLiteral("No"));
    EXPECT_EQ(seen.title, QStringLiteral("Conferma"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // The text holds "<b>", which automatic detection could take for markup; as plain text it is
    // shown as written.
    EXPECT_EQ(seen.format, Qt::PlainText);
}

// The importer's end box: a title wider than the text is not cut by the title bar, nor the text.
TEST_F(QtUiTest, AShortTextKeepsItsTitleAndItselfWhole)
{
    SeenBox seen;
    pressWhenShown(QStringLiteral("OK"), seen);
    dialogs.MsgBox(QStringLiteral("Importazione terminata"), mb::Information, QStringLiteral("Messaggio di servizio"));
    EXPECT_EQ(seen.text, QStringLiteral("Importazione terminata"));
    EXPECT_EQ(seen.cut, QStringList());
}

TEST_F(QtUiTest, EachButtonSetReturnsTheOldConstants)
{
    // Each row joins a button set, an icon and a default button in one flags value. The third row
    // presses Riprova while Ignora is the default, so the answer is seen to come from the button
    // pressed. The last row asks for a third button in a box of two and falls back to the first.
    const struct {
        int flags;
        const char* press;
        int answer;
        QMessageBox::Icon icon;
        const char* defaultButton;
    } cases[] = {
        {mb::OKOnly | mb::Exclamation, "OK", mb::OK, QMessageBox::Warning, "OK"},
        {mb::OKCancel | mb::Information, "Annulla", mb::Cancel, QMessageBox::Information, "OK"},
        {mb::AbortRetryIgnore | mb::Critical | mb::DefaultButton3, "Riprova", mb::Retry, QMessageBox::Critical,
         "Ignora"},
        {mb::RetryCancel | mb::DefaultButton2, "Annulla", mb::Cancel, QMessageBox::NoIcon, "Annulla"},
        {mb::YesNo | mb::DefaultButton3, "No", mb::No, QMessageBox::NoIcon, "Sì"},  // no third button
    };
    for (const auto& c : cases) {
        SeenBox seen;
        pressWhenShown(QString::fromUtf8(c.press), seen);
        EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Testo"), c.flags, {}), c.answer) << c.press;
        EXPECT_EQ(seen.icon, c.icon) << c.press;
        EXPECT_EQ(seen.defaultButton.remove(QLatin1Char('&')), QString::fromUtf8(c.defaultButton)) << c.press;
        // An empty title is replaced by the application's name.
        EXPECT_EQ(seen.title, QCoreApplication::applicationName());
    }
}

TEST_F(QtUiTest, ClosingTheBoxGivesTheSafeAnswer)
{
    SeenBox seen;
    // The empty caption makes the timer close the box instead of pressing a button; with OKCancel
    // that counts as Cancel.
    pressWhenShown(QString(), seen);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Annullare?"), mb::OKCancel, {}), mb::Cancel);
}

TEST_F(QtUiTest, ShowModalRunsADialogAndAPlainWindowUntilClosed)
{
    QDialog dialog;
    // The timer is started before showModal, which blocks, and fires in the loop that showModal
    // runs. The result is the dialog's own result code.
    QTimer::singleShot(10, &dialog, &QDialog::accept);
    EXPECT_EQ(dialogs.showModal(&dialog), QDialog::Accepted);

    QWidget window;
    // A plain widget has no result code, so closing it ends the loop and gives 0. It was never
    // made modal here, which shows that showModal does it.
    QTimer::singleShot(10, &window, [&window] {
        EXPECT_TRUE(window.isModal());
        window.close();
    });
    EXPECT_EQ(dialogs.showModal(&window), 0);
    EXPECT_FALSE(window.isVisible());
}

// Types the text into the input box when it comes up and accepts it, or cancels it (none).
void typeWhenShown(const std::optional<QString>& text, QString& title, QString& label)
{
    // Works as pressWhenShown does: the timer deletes itself after the box is found, text is
    // copied, and title and label must outlive the box.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text, &title, &label] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        title = box->windowTitle();
        label = box->labelText();
        talvero::test::SaveScreen(*box, QStringLiteral("InputBox"));
        if (!text) {
            box->reject();
            return;
        }
        // Set before accept, which ends the dialog with the text it holds at that moment.
        box->setTextValue(*text);
        box->accept();
    });
    timer->start(10);
}

TEST_F(QtUiTest, InputBoxGivesTheTypedTextOrNoneForCancel)
{
    // The prompt breaks its lines with lone carriage returns, which the label shows as line feeds;
    // the double blanks around 0042 stay as they are.
    const QString prompt = QStringLiteral("MODIFICA DELLE INFORMAZIONI SULLA RIGA 1\r\rInserire il codice  0042  per conferma:");
    QString title, label;
    typeWhenShown(QStringLiteral("0042"), title, label);
    EXPECT_EQ(dialogs.InputBox(prompt, QStringLiteral(" UPDATE")), QStringLiteral("0042"));
    EXPECT_EQ(title, QStringLiteral(" UPDATE"));
    EXPECT_EQ(label, QStringLiteral("MODIFICA DELLE INFORMAZIONI SULLA RIGA 1\n\nInserire il codice  0042  per conferma:"));
    // Cancelling gives no value at all, which a caller can tell from an empty text that was
    // accepted.
    typeWhenShown(std::nullopt, title, label);
    EXPECT_EQ(dialogs.InputBox(prompt, QStringLiteral(" UPDATE")), std::nullopt);
}

TEST_F(QtUiTest, StatusTextGoesToTheSinkAndHourglassDoesNotNest)
{
    QStringList seen;
    dialogs.setStatusSink([&seen](int panel, const QString& text) { seen << QString::number(panel) + text; });
    dialogs.setStatusText(3, QStringLiteral("Trasmissione da/per le bilance..."));
    // The sink above joins panel and text without a separator, hence the 3 directly before the
    // text.
    EXPECT_EQ(seen, QStringList{QStringLiteral("3Trasmissione da/per le bilance...")});

    dialogs.setHourglass(true);
    // Qt stacks override cursors, and each one set needs its own restore. Switching on twice and
    // off once must still leave no cursor behind.
    dialogs.setHourglass(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    dialogs.setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
}  // namespace

// The program's name titles the boxes that have no title of their own and nothing else: Qt would
// append an application display name to every window title ("... — Talvero").
TEST(InteractiveApplication, TheProgramNameTitlesUntitledBoxesOnly)
{
    const QString before = QGuiApplication::applicationDisplayName();
    ConfigureInteractive(*qApp, QStringLiteral("Talvero"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), before);
    SeenBox untitled, titled;
    pressWhenShown(QStringLiteral("OK"), untitled);
    // Goes through ui() and not a QtUi of the test, so the title comes from what
    // ConfigureInteractive set up.
    ui().MsgBox(QStringLiteral("Testo"), mb::OKOnly, QString());
    pressWhenShown(QStringLiteral("OK"), titled);
    ui().MsgBox(QStringLiteral("Testo"), mb::OKOnly, QStringLiteral("Errore"));
    EXPECT_EQ(untitled.title, QStringLiteral("Talvero"));
    EXPECT_EQ(titled.title, QStringLiteral("Errore"));
    // The program title and the current service outlive the test, so both are cleared for the
    // tests that run after it.
    QtUi::setProgramTitle(QString());
    setUi(nullptr);
}
