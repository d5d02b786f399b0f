/*
 * Runs the article window: it builds its controls, loads an article when its code changes, keeps
 * prices, markups and margins in step, and saves or deletes the row. Edits and writes by code meet
 * in Msk1_Change, which looks up descriptions, loads articles and starts the price calculator.
 * Formatted fields keep their real text in typed_, apart from what the box displays. The flags
 * displaying_, InCalcolo and InFiltro stop these steps from setting each other off, and
 * dataChanged_ and loaded_ describe the form against the article last loaded. The button handlers
 * work on the snapshot that input() takes of the fields.
 */
#include "masters/articles/forms/FPLU.h"

#include "commands/Commands.h"
#include "common/ArticlePrices.h"
#include "common/ErrorBox.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/KeyPress.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Trova.h"
#include "common/forms/Twips.h"
#include "common/lists/ListFilter.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceCheck.h"
#include "db/Sql.h"
#include "masters/articles/ArticleNumbers.h"
#include "masters/articles/ArticleStore.h"
#include "masters/articles/ArticleTransmit.h"
#include "masters/articles/PriceCalculator.h"
#include "masters/articles/PriceChangeList.h"
#include "masters/articles/ShortCodeClass.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "state/ReferenceState.h"
#include "state/Setup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>
#include <set>

namespace talvero::masters::articles {

using common::Twips;
using namespace field;

namespace {
constexpr int kRow = 330;  // twips from one row of fields to the next
constexpr int kFieldHeight = 285;
constexpr int kLightShift = 900;  // what the reduced layout takes off the height
const QString kPriceFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kYellow = QStringLiteral("background-color: rgb(255, 255, 0);");

// A text the conversion refuses counts as 0, so callers can compare codes without catching errors.
double valueOf(const QString& text)
{
    try {
        return basic::Val(basic::Variant(text));
    } catch (const basic::BasicError&) {
        return 0.0;
    }
}

int16_t shortOf(const QString& text)
{
    const double v = valueOf(text);
    // A number outside the 16-bit range becomes 0 instead of wrapping round: "12" gives 12,
    // "40000" gives 0.
    return v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : 0;
}

QString fieldOf(const db::Recordset& row, const QString& column, const QString& fallback = {})
{
    const basic::Variant v = row.field(column);
    // Only Null takes the fallback; a stored empty text is returned as it is.
    return v.isNull() ? fallback : v.toString();
}

QString fieldOf(const db::Recordset& row, const char* column, const QString& fallback = {})
{
    return fieldOf(row, QString::fromUtf8(column), fallback);
}
}  // namespace

FPLU::FPLU(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("FPLU"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Anagrafica PLU"));
    // Comes before everything that follows: the layout, the masks and ClearMask all reach for the
    // controls by index.
    buildControls();
    if (parent)
        common::CenterOnOwner(*this, *parent);

    // Form_Load: every step passes over its own failure.
    ClearModifiche();
    Combo1->addItems(ShortCodeClassEntries());
    Combo1->setCurrentIndex(0);
    if (settings::setup().PLUFormLight == QLatin1String("1"))
        applyLightLayout();
    // The button keeps its place in the array although it is hidden, so the indexes still match
    // the window names in Command3_Click.
    Command3[3]->hide();
    // These fields show a formatted number and keep the typed text apart. In lire mode the cost
    // and the prices stay plain digit fields with their masks, and only the four markups are
    // formatted.
    std::vector<int> formatted = {Markup1, Markup2, DiscountMarkup1, DiscountMarkup2};
    if (!common::LireMode())
        formatted.insert(formatted.end(), {Cost, Price1, Price2, Discount1, Discount2});
    for (const int index : formatted) {
        // The digit mask has to go, as it would not take the separators and the decimals of the
        // formatted text. formats_ must be filled before ClearMask, since setText chooses its path
        // by it.
        Msk1[index]->setMask(QString());
        Msk1[index]->setMaxLength(32767);
        formats_[index] = kPriceFormat;
    }
    ClearMask();
    FieldAbled();
    // ClearMask writes default codes, and each of them raises this flag through Msk1_Change; an
    // untouched form must start as unchanged.
    dataChanged_ = false;
    FiltroLista.clear();
    RicaricaLista = true;
    FiltroAbilitato = false;
    setEntered(Discount1, false);
    setEntered(Discount2, false);
}

FPLU::~FPLU() = default;

void FPLU::buildControls()
{
    // The three helpers below create a control and file it under its array index. Loading,
    // clearing and the calculator find the controls by that index alone, so a changed index has to
    // be changed there too.
    const auto caption = [this](QWidget* parent, int index, const char* text, int left, int top) {
        QLabel* label = common::NamedLabel(parent, common::ArrayName("Label1", index), QString::fromUtf8(text));
        label->adjustSize();
        label->setGeometry(Twips(left), Twips(top), label->width(), Twips(kFieldHeight));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label1[index] = label;
    };
    const auto display = [this](QWidget* parent, int index, int left, int top, int width) {
        QLabel* label = common::NamedLabel(parent, common::ArrayName("Label2", index), QString());
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        common::PlaceTwips(*label, left, top, width, kFieldHeight);
        Label2[index] = label;
    };
    const auto mask = [this](QWidget* parent, int index, const char* pattern, int left, int top, int width) {
        common::MaskEdBox* box = common::NamedMaskField(parent, common::ArrayName("Msk1", index));
        box->setMask(QString::fromUtf8(pattern));
        common::PlaceTwips(*box, left, top, width, kFieldHeight);
        connect(box, &common::MaskEdBox::Change, this, [this, index, box] {
            // A write that only changes the display arrives here like typing. Without this test
            // the formatted text would replace the typed one in typed_ and start the calculator
            // again.
            if (displaying_)
                return;
            // What the keyboard changes is the field's text, formatted or not.
            if (formats_.contains(index))
                typed_[index] = box->Text();
            Msk1_Change(index);
        });
        connect(box, &common::MaskEdBox::GotFocus, this, [this, index] { Msk1_GotFocus(index); });
        connect(box, &common::MaskEdBox::LostFocus, this, [this, index] {
            // By now the box has lost the focus, which showFormatted requires. If the field was
            // left blank, Msk1_LostFocus then writes "0" through setText, which formats it once
            // more.
            showFormatted(index);
            Msk1_LostFocus(index);
        });
        // Only these number fields have their keys checked by Msk1_KeyPress; the others rely on
        // their masks.
        if ((index >= Vat1 && index <= Limit2) || index == Cost)
            box->installEventFilter(this);
        Msk1[index] = box;
    };

    // Above: department, article and description, the lookup list on the right.
    constexpr int L = 120, F = 1260;
    caption(this, 0, "Reparto", L, 90);
    mask(this, Department, "####", F, 90, 600);
    display(this, 0, F + 660, 90, 2700);
    caption(this, 1, "PLU", L, 90 + kRow);
    mask(this, Article, "######", F, 90 + kRow, 900);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1_0"));
    // Tab moves on to the next control instead of putting a tab character into the description.
    Text1->setTabChangesFocus(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    Text1->setFont(courier);
    common::PlaceTwips(*Text1, F, 90 + 2 * kRow, 3360, 1020);
    Text1->installEventFilter(this);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
    QLabel* counter = common::NamedLabel(this, common::ArrayName("Label1", 7), QString());
    common::PlaceTwips(*counter, F, 90 + 2 * kRow + 1050, 3360, 240);
    // Index 7 is the line in which Text1_Change shows the characters left.
    Label1[7] = counter;
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 4800, 90, 4650, 1920);
    ListView1->installEventFilter(this);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { ListView1_Click(); });
    connect(ListView1, &common::ListView::ColumnClick, this, [this](int column) { ListView1_ColumnClick(column); });

    // Below: the article's codes in two columns.
    constexpr int R = 4800, RF = 5940;
    const int r0 = 2100;
    caption(this, 2, "Gruppo Mer.", L, r0);
    mask(this, Group, "####", F, r0, 600);
    display(this, 1, F + 660, r0, 2700);
    caption(this, 8, "Prezzo modificabile", R, r0);
    Option1[0] = common::NamedOption(this, QStringLiteral("Option1_0"), QStringLiteral("SI"));
    Option1[1] = common::NamedOption(this, QStringLiteral("Option1_1"), QStringLiteral("NO"));
    common::PlaceTwips(*Option1[0], RF + 500, r0, 700, kFieldHeight);
    common::PlaceTwips(*Option1[1], RF + 1300, r0, 700, kFieldHeight);
    // The group keeps the two options exclusive between themselves, apart from other radio buttons
    // of the window.
    auto* options = new QButtonGroup(this);
    options->addButton(Option1[0]);
    options->addButton(Option1[1]);
    for (QRadioButton* option : Option1)
        connect(option, &QRadioButton::clicked, this, [this] { Option1_Click(); });

    caption(this, 3, "SAN", L, r0 + kRow);
    mask(this, San, "#############", F, r0 + kRow, 1800);
    caption(this, 15, "Tipo prezzo", R, r0 + kRow);
    mask(this, PriceType, "####", RF, r0 + kRow, 600);
    display(this, 5, RF + 660, r0 + kRow, 2850);

    caption(this, 12, "Tipo testo", L, r0 + 2 * kRow);
    mask(this, TextType, "##", F, r0 + 2 * kRow, 400);
    display(this, 3, F + 460, r0 + 2 * kRow, 1200);
    caption(this, 13, "Cod. testo", F + 1740, r0 + 2 * kRow);
    mask(this, TextCode, "###", F + 2580, r0 + 2 * kRow, 500);
    display(this, 4, F + 3120, r0 + 2 * kRow, 300);
    caption(this, 14, "Costo", R, r0 + 2 * kRow);
    mask(this, Cost, "########", RF, r0 + 2 * kRow, 1200);
    caption(this, 4, "Tara", RF + 1320, r0 + 2 * kRow);
    mask(this, Tare, "####", RF + 1800, r0 + 2 * kRow, 600);
    display(this, 2, RF + 2460, r0 + 2 * kRow, 1050);

    caption(this, 17, "Tracciabilità", L, r0 + 3 * kRow);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    common::PlaceTwips(*Combo1, F, r0 + 3 * kRow, 3360, 315);
    Check1 = common::NamedCheck(this, QStringLiteral("Check1"), QStringLiteral("Carne bovina macinata"));
    common::PlaceTwips(*Check1, R, r0 + 3 * kRow, 2600, kFieldHeight);
    Check1->hide();  // until a traced department is chosen

    // The two sale prices, each with its discounted price, markups and margins.
    const auto priceFrame = [&](const char* title, int top, int firstCaption, std::array<int, 9> f) {
        // The array f holds, in order: VAT code field, VAT percentage label, price field, markup
        // field, margin label, quantity limit field, discounted price field, its markup field and
        // its margin label. The captions take eight indexes from firstCaption on, so the two
        // frames use 30 to 37 and 40 to 47.
        auto* frame = new QGroupBox(QString::fromUtf8(title), this);
        common::PlaceTwips(*frame, 60, top, 9420, 900);
        const int a = 270, b = 600;
        caption(frame, firstCaption, "Codice IVA", 120, a);
        mask(frame, f[0], "##", 1080, a, 400);
        display(frame, f[1], 1540, a, 600);
        caption(frame, firstCaption + 1, "Pr. vendita", 2260, a);
        mask(frame, f[2], "########", 3240, a, 1380);
        caption(frame, firstCaption + 2, "Ricarico", 5000, a);
        mask(frame, f[3], "&&&", 5800, a, 900);
        caption(frame, firstCaption + 3, "Margine", 6900, a);
        display(frame, f[4], 7700, a, 1200);
        caption(frame, firstCaption + 4, "Qta limite", 120, b);
        mask(frame, f[5], "######", 1080, b, 900);
        caption(frame, firstCaption + 5, "Pr. scontato", 2260, b);
        mask(frame, f[6], "########", 3240, b, 1380);
        caption(frame, firstCaption + 6, "Ricarico", 5000, b);
        mask(frame, f[7], "&&&", 5800, b, 900);
        caption(frame, firstCaption + 7, "Margine", 6900, b);
        display(frame, f[8], 7700, b, 1200);
        return frame;
    };
    Frame2 = priceFrame("Primo prezzo di vendita", r0 + 4 * kRow + 60, 30,
                        {Vat1, 6, Price1, Markup1, 8, Limit1, Discount1, DiscountMarkup1, 10});
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = priceFrame("Secondo prezzo di vendita", r0 + 4 * kRow + 1020, 40,
                        {Vat2, 11, Price2, Markup2, 13, Limit2, Discount2, DiscountMarkup2, 15});
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The first frame's captions under the names the reduced layout uses.
    Label1[16] = Label1.at(32);
    // These are second keys to the same labels, not copies: hiding Label1[9] hides caption 35,
    // "Pr. scontato".
    Label1[10] = Label1.at(34);
    Label1[9] = Label1.at(35);
    Label1[6] = Label1.at(36);

    const int parametersTop = r0 + 4 * kRow + 1980;
    Frame1 = new QGroupBox(QStringLiteral("Parametri "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    common::PlaceTwips(*Frame1, 60, parametersTop, 9420, 660);
    const char* subCaptions[5] = {"G&leam", "&Dati etichetta", "Ing&redienti", "€ - EURO", "&Tracciabilità"};
    // The places do not follow the index: button 4 stands at 5700, to the left of button 3 at
    // 7560.
    const int subLeft[5] = {120, 1980, 3840, 7560, 5700};
    for (int i = 0; i < 5; ++i) {
        Command3[i] = common::NamedButton(Frame1, common::ArrayName("Command3", i), QString::fromUtf8(subCaptions[i]));
        common::PlaceTwips(*Command3[i], subLeft[i], 240, 1800, 360);
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }

    common::MakeButtonRow(this, Command2, "Command2",
                          {"&Inserisci", "&Cancella", "&Stampa", "&Esci", "A&nnulla", "&Trasmetti"},
                          [this](int i) { Command2_Click(i); });
    const int buttonsTop = parametersTop + 750;
    constexpr int kOrder[6] = {0, 1, 2, 4, 5, 3};  // left to right; "&Esci" last
    // The slot gives the place and kOrder the button: slot 3 lies at 120 + 3 * 1560 = 4800 and
    // holds button 4, "A&nnulla".
    for (int slot = 0; slot < 6; ++slot)
        common::PlaceTwips(*Command2[kOrder[slot]], 120 + slot * 1560, buttonsTop, 1440, 420);
    setFixedSize(Twips(9555), Twips(buttonsTop + 510));
}

void FPLU::applyLightLayout()
{
    // The reduced layout changes only what is seen. Hidden fields still exist, are loaded with the
    // article and are read by input(), so their values go on to the store.
    Command3[0]->hide();
    Command3[4]->hide();
    // Button 2 takes the place of button 1 before button 1 moves to that of button 0. In the other
    // order both would end up in the same spot.
    Command3[2]->move(Command3[1]->x(), Command3[2]->y());
    Command3[1]->move(Command3[0]->x(), Command3[1]->y());
    Label1[14]->hide();
    Msk1[Cost]->hide();
    // The tare caption and field move into the places of the hidden cost, which still have their
    // positions.
    Label1[4]->move(Label1[14]->x(), Label1[4]->y());
    Msk1[Tare]->move(Msk1[Cost]->x(), Msk1[Tare]->y());
    Label2[4]->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[10], Msk1[Limit1], Label1[9], Label1[16], Label1[6],
                                                     Msk1[Markup1], Msk1[DiscountMarkup1]})
        w->hide();
    Frame3->hide();
    Frame2->resize(Twips(4800), Frame2->height());
    Frame2->setTitle(QStringLiteral("Prezzo di vendita"));
    // The second price frame leaves a gap, so everything below moves up by kLightShift and the
    // window loses the same height.
    Frame1->move(Frame1->x(), Frame1->y() - Twips(kLightShift));
    for (QPushButton* button : Command2)
        button->move(button->x(), button->y() - Twips(kLightShift));
    Label2[2]->move(Label2[5]->x(), Label2[2]->y());
    setFixedSize(width(), height() - Twips(kLightShift));
    Msk1[Discount1]->hide();
}

QString FPLU::text(int index) const
{
    // The box of a formatted field may show two decimals of a longer number, so its value is read
    // from typed_. A field that was never written reads as empty.
    if (formats_.contains(index)) {
        const auto typed = typed_.find(index);
        return typed == typed_.end() ? QString() : typed->second;
    }
    const auto it = Msk1.find(index);
    return it == Msk1.end() ? QString() : it->second->Text();
}

void FPLU::setText(int index, const QString& text)
{
    const auto it = Msk1.find(index);
    if (it == Msk1.end())
        return;
    // A plain field reaches Msk1_Change through the box's Change signal, a formatted one through
    // the direct call at the end. Callers can therefore count on the lookups and the calculator in
    // both cases.
    if (!formats_.contains(index)) {
        it->second->setText(text);
        return;
    }
    // A formatted field keeps its own text; the display follows it while the field is not
    // focused. The change runs once, for the text.
    typed_[index] = text;
    displaying_ = true;
    it->second->setText(text);
    displaying_ = false;
    showFormatted(index);
    Msk1_Change(index);
}

void FPLU::showFormatted(int index)
{
    const auto format = formats_.find(index);
    // While the user is in the field its text must not be rewritten under the cursor; the display
    // is brought up to date when the focus leaves.
    if (format == formats_.end() || Msk1.at(index)->hasFocus())
        return;
    const QString typed = text(index);
    const auto number = FieldNumber(typed);
    displaying_ = true;
    // A blank field stays blank rather than turning into a formatted zero, and a text that is no
    // number is shown as typed, so the user can correct it.
    Msk1.at(index)->setText(number && !typed.trimmed().isEmpty()
                                ? basic::Format(basic::Variant(*number), format->second)
                                : typed);
    displaying_ = false;
}

// The text box separates lines with LF alone; the store and the sub-windows receive CR LF.
QString FPLU::description() const { return Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

void FPLU::setLabel2(int index, const QString& text)
{
    const auto it = Label2.find(index);
    if (it == Label2.end())
        return;
    // Label2_Change runs only for a text that differs. Labels 6 and 11 start the calculator, so
    // writing the same VAT percentage again costs no new calculation.
    const bool changed = labelText_[index] != text;
    labelText_[index] = text;
    it->second->setText(text);
    if (changed)
        Label2_Change(index);
}

bool FPLU::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key handlers answer whether the key may pass, and a filter returns true to swallow
        // the event, hence the negation.
        if (watched == Text1)
            return !Text1_KeyPress(key->key());
        if (const auto c = common::KeyPressChar(*key))
            for (const auto& [index, box] : Msk1)
                if (box == watched)
                    return !Msk1_KeyPress(index, *c);
    }
    // The focus events are only noted here and go on to QDialog and the control, which still have
    // to handle them.
    if (watched == ListView1 && event->type() == QEvent::FocusOut)
        InFiltro = false;  // ListView1_LostFocus
    if (watched == Text1 && event->type() == QEvent::FocusOut)
        Text1_Change();  // Text1_LostFocus
    return QDialog::eventFilter(watched, event);
}

// ---- Field changes and the price calculator ----

void FPLU::Msk1_Change(int index)
{
    // Changes count for nothing while a list filter is in progress. ListView1_Click lowers the
    // flag before it writes the chosen code, or the choice would be lost here.
    if (InFiltro)
        return;
    const QString t = text(index);
    const QString department = text(Department);
    switch (index) {
    case Department:
        FieldAbled();
        CheckTracc();
        setLabel2(0, lookups::GetDesRep(t, 0));
        // An article code means nothing outside its department, so the old one is dropped and the
        // form cleared with it. ClearMask starts at index 1 and so leaves the department's own
        // description, just set, in place.
        setText(Article, QString());
        Text1->clear();
        ClearMask();
        Command2[2]->setEnabled(true);
        break;
    case Article:
        if (t.trimmed().isEmpty()) {
            ClearMask();
            break;
        }
        if (valueOf(t) == 0)
            ui::MsgBox(QStringLiteral("Non puo' esistere un codice PLU a 0"), ui::mb::Critical, QStringLiteral("Errore"));
        DesRep(department, t);
        // LoadShs answers with a box position, not with the class: a stored 104 selects entry 3, a
        // missing row entry 0.
        Combo1->setCurrentIndex(LoadShs(department, t));
        break;
    case Group:
        if (!t.trimmed().isEmpty())
            setLabel2(1, lookups::GetDesGM(department, t, 0));
        break;
    case Tare:
        // Emptied first, so the description of the previous tare does not stay when the code or
        // the department is blank or 0.
        setLabel2(2, QString());
        if (valueOf(t) > 0 && valueOf(department) > 0)
            setLabel2(2, lookups::GetDesTara(shortOf(department), shortOf(t)));
        break;
    case Vat1:
    case Vat2:
        // The mask has room for two characters, but a VAT code is one; save() refuses a longer one
        // as well.
        if (t.length() > 1) {
            ui::Beep();
            Msk1[index]->setFocus();
        }
        // A new percentage goes on from here through setLabel2 and Label2_Change to the margins
        // and markups of that price.
        setLabel2(index == Vat1 ? 6 : 11, SingleText(lookups::GetPerIva(t)));
        break;
    // An edited markup computes its price, while an edited price or cost computes the markups.
    // Each writes the other's field, so both go through guarded().
    case Markup1:
    case Markup2:
    case DiscountMarkup1:
    case DiscountMarkup2: guarded(&FPLU::priceFromMarkup, index); break;
    case Price1:
    case Price2:
    case Discount1:
    case Discount2:
    case Cost: guarded(&FPLU::recomputeAll, index); break;
    case TextType: setLabel2(3, lookups::GetDesTes(t)); break;
    case TextCode: setLabel2(4, lookups::GetDesTDesc(shortOf(department), t)); break;
    case PriceType: setLabel2(5, lookups::GetDesPre(t)); break;
    default: break;
    }
    // Values written by code raise the flag as well as typing does. Steps that load or clear the
    // form must therefore lower it after their last setText.
    if (!t.isEmpty())
        dataChanged_ = true;
}

void FPLU::Label2_Change(int index)
{
    // Labels 6 and 11 hold the VAT percentages of the first and the second price. The percentage
    // enters the cost with VAT, so the prices run their change step as if they had been edited;
    // other labels start nothing.
    if (index == 6) {
        Msk1_Change(Price1);
        Msk1_Change(Discount1);
    } else if (index == 11) {
        Msk1_Change(Price2);
        Msk1_Change(Discount2);
    }
}

void FPLU::guarded(void (FPLU::*step)(int), int index)
{
    // A step writes fields whose change brings it back here. Dropping that nested call ends the
    // circle, in which a price would set its markup, the markup the price, and so on.
    if (InCalcolo)
        return;
    InCalcolo = true;
    (this->*step)(index);
    InCalcolo = false;
}

void FPLU::recomputeAll(int)
{
    // The arguments are the price field, the markup field to write, the margin label to write and
    // the label with the VAT percentage. All four rows are computed whichever field changed,
    // because the cost enters each of them.
    const auto row = [this](int price, int markup, int margin, int vatLabel) {
        const float c = CostWithVat(text(Cost), labelText_[vatLabel]);
        // When no margin or markup can be computed, the row keeps what it showed before.
        if (const auto m = MarginText(text(price), c))
            setLabel2(margin, *m);
        if (const auto k = MarkupText(text(price), c))
            setText(markup, *k);
    };
    row(Price1, Markup1, 8, 6);
    row(Discount1, DiscountMarkup1, 10, 6);
    row(Price2, Markup2, 13, 11);
    row(Discount2, DiscountMarkup2, 15, 11);
}

void FPLU::priceFromMarkup(int markupIndex)
{
    struct Row {
        int markup, price, vatLabel, margin;
    };
    // Each row ties a markup to its price, VAT label and margin label. A discounted price shares
    // the VAT label of its full price: 6 for the first, 11 for the second.
    static constexpr Row rows[] = {{Markup1, Price1, 6, 8},
                                   {Markup2, Price2, 11, 13},
                                   {DiscountMarkup1, Discount1, 6, 10},
                                   {DiscountMarkup2, Discount2, 11, 15}};
    for (const Row& r : rows)
        if (r.markup == markupIndex) {
            const float c = CostWithVat(text(Cost), labelText_[r.vatLabel]);
            // The price is written first, because the margin below is read from it. InCalcolo is
            // set meanwhile, so the new price does not recompute the markup and overwrite what the
            // user is typing.
            setText(r.price, PriceFromMarkup(c, text(r.markup)));
            if (const auto m = MarginText(text(r.price), c))
                setLabel2(r.margin, *m);
        }
}

bool FPLU::Msk1_KeyPress(int, QChar key)
{
    if (common::IsPriceKey(key))
        return true;
    ui::Beep();
    return false;
}

void FPLU::Msk1_LostFocus(int index)
{
    // A number field left blank becomes 0, with the calculation that setText brings. Codes outside
    // this range, such as the text type, may stay blank.
    if (((index >= Vat1 && index <= Limit2) || index == Cost) && text(index).trimmed().isEmpty())
        setText(index, QStringLiteral("0"));
    // Undoes the hold that a column click puts on the list, so the next field entered loads its
    // own.
    RicaricaLista = true;
}

void FPLU::CrZero()
{
    // A field the user never entered has had no lost-focus step and may still be blank. save()
    // runs this before its checks, so the store receives "0" for it.
    for (int index = Markup1; index <= Limit2; ++index)
        if (text(index).trimmed().isEmpty()) {
            setText(index, QStringLiteral("0"));
            Msk1_LostFocus(index);
        }
    for (const int index : {Cost, Tare})
        if (text(index).trimmed().isEmpty())
            setText(index, QStringLiteral("0"));
    Msk1_LostFocus(Cost);
}

bool FPLU::CheckObbligatori()
{
    if (text(Group).isEmpty()) {
        ui::MsgBox(QStringLiteral("Inserire il codice del gruppo merceologico"));
        return false;
    }
    if (text(PriceType).isEmpty()) {
        ui::MsgBox(QStringLiteral("Inserire il tipo di prezzo del PLU"));
        return false;
    }
    return true;
}

// Reached from the clicked signal, which setChecked does not emit. Code that selects an option, as
// in ClearMask and showArticle, must set PrezzoModificabile itself.
void FPLU::Option1_Click() { PrezzoModificabile = Option1[0]->isChecked() ? 1 : 0; }

void FPLU::setEntered(int index, bool entered)
{
    (index == Discount1 ? entered13_ : entered14_) = entered;
    // Yellow shows the user that the discounted price counts as entered; input() passes the same
    // flag to the store.
    Msk1[index]->setStyleSheet(entered ? kYellow : QString());
}

// ---- Clearing, enabling and loading ----

void FPLU::ClearMask()
{
    // The box follows the department (CheckTracc); a cleared form holds no minced-beef article.
    Check1->setChecked(false);
    Combo1->setCurrentIndex(0);
    // The indexes have gaps, so each one is looked up first. The field at index 1 keeps its text:
    // whoever wants the article code emptied does it separately.
    for (int index = 1; index <= 99; ++index) {
        if (index > 1 && Msk1.contains(index))
            setText(index, QString());
        if (Label2.contains(index))
            setLabel2(index, QString());
    }
    Command2[0]->setText(QStringLiteral("&Inserisci"));
    // Disabling the frame blocks all its buttons at once, button 0 included, although the loop
    // below does not touch that one.
    Frame1->setEnabled(false);
    for (int i = 1; i <= 4; ++i)
        Command3[i]->setEnabled(false);
    Text1->clear();
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
    Option1[1]->setChecked(true);
    PrezzoModificabile = 0;
    // The same defaults as DesRep uses for a new article. They come after the loop, because their
    // change steps fill description labels that the loop has just emptied.
    setText(Group, QStringLiteral("1"));
    setText(PriceType, QStringLiteral("0"));
    setText(Tare, QStringLiteral("1"));
    for (const int index : {Group, PriceType, Tare})
        Msk1_LostFocus(index);
    setEntered(Discount1, false);
    setEntered(Discount2, false);
    ValoriEuro.fill(0.0);
    // With nothing loaded, save() passes a null pointer in place of the article as loaded.
    loaded_.reset();
}

void FPLU::FieldAbled()
{
    // Only enables fields and disables none; the markups from Markup1 to DiscountMarkup2 are left
    // as they are.
    for (const auto& [index, box] : Msk1)
        if (index >= 1 && index <= 20 && (index < Markup1 || index > DiscountMarkup2))
            box->setEnabled(true);
    Command3[0]->setEnabled(true);
}

void FPLU::CheckTracc()
{
    // Hidden first, so a blank code, a missing row, a Null or a failed query all leave the tick
    // box out of sight.
    Check1->hide();
    const QString code = text(Department).trimmed();
    if (code.isEmpty())
        return;
    try {
        const auto tracc =
            db::SelectField(db::Sql("SELECT * FROM REPARTI WHERE CODREP = %1").number(code), QStringLiteral("TRACC"));
        if (tracc && !tracc->isNull() && tracc->toBool())
            Check1->show();
    } catch (const basic::BasicError&) {
    }
}

void FPLU::setSaveState(bool existing)
{
    Command2[0]->setText(existing ? QStringLiteral("&Modifica") : QStringLiteral("&Inserisci"));
    // For a new article the insert button stays off until Text1_Change finds a description.
    // Deleting and the parameter windows need a stored row.
    Command2[0]->setEnabled(existing);
    Command2[1]->setEnabled(existing);
    if (existing)
        Command2[2]->setEnabled(true);
    Frame1->setEnabled(existing);
    for (int i = 1; i <= 3; ++i)
        Command3[i]->setEnabled(existing);
}

QString FPLU::DesRep(const QString& department, const QString& article)
{
    // Loads the article into the form in layers: it clears the fields, writes the defaults, then
    // lays the stored values over them. A key without a row stops at the defaults and becomes a
    // new article. The returned text is empty in every case.
    ui::HourglassScope hourglass;
    std::optional<db::Recordset> row;
    const bool read = common::ReadOrOfferAgain(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), [&] {
        try {
            db::Recordset rs = db::Select(
                db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
            // The row leaves the lambda only when there is one, so an empty optional after a
            // successful read means a new article.
            if (!rs.eof())
                row = std::move(rs);
        } catch (const basic::BasicError& e) {
            if (!common::PassedOverByLookup(e))  // the connection is gone: nothing to load
                throw;
        }
    });
    if (!read) {
        // An article that could not be read is not shown as a new one: the code stays, nothing
        // can be saved until it is read.
        ClearMask();
        return {};
    }
    Frame1->setEnabled(true);
    for (int i = 1; i <= 4; ++i)
        Command3[i]->setEnabled(true);
    Text1->clear();
    Check1->setChecked(false);  // the tick is the loaded article's alone
    // Starts at 2 to keep the code that brought us here; emptying it would call Msk1_Change for
    // the article again in the middle of the load.
    for (int index = 2; index <= 99; ++index) {
        if (Msk1.contains(index))
            setText(index, QString());
        if (Label2.contains(index))
            setLabel2(index, QString());
    }
    setText(Group, QStringLiteral("1"));
    setText(PriceType, QStringLiteral("0"));
    setText(Tare, QStringLiteral("1"));
    for (const int index : {Group, PriceType, Tare})
        Msk1_LostFocus(index);
    if (row)
        showArticle(*row);
    else
        setSaveState(false);
    setEntered(Discount1, false);
    setEntered(Discount2, false);
    // What was just loaded is no change of the user's.
    dataChanged_ = false;
    loaded_.reset();
    // Taken from the form after all values and calculations, not from the row. A later save thus
    // compares field text with field text, and a price nobody touched is equal to itself.
    if (row)
        loaded_ = input();
    return {};
}

void FPLU::showArticle(const db::Recordset& r)
{
    const bool lire = common::LireMode();
    // Stored lines are parted by '|': "PANE|CASERECCIO" fills two lines of the box.
    Text1->setPlainText(fieldOf(r, "DESPLU").replace(QLatin1Char('|'), QLatin1Char('\n')).trimmed());
    setText(Group, fieldOf(r, "CODGM", QStringLiteral("1")));
    Msk1_LostFocus(Group);
    setText(San, fieldOf(r, "SAN"));
    setText(Tare, fieldOf(r, "CODTARA", QStringLiteral("1")));
    Msk1_LostFocus(Tare);
    setText(PriceType, fieldOf(r, "CODPRE", QStringLiteral("0")));
    using common::ArticlePrice;
    const common::PriceColumns& cost = common::ColumnsOf(ArticlePrice::Cost);
    // The lire column decides whether there is a cost at all, in euro mode too: when it is Null
    // the euro column is not read.
    if (r.field(cost.lire).isNull())
        setText(Cost, QString());
    else if (lire)
        setText(Cost, fieldOf(r, cost.lire));
    else {
        const basic::Variant euro = r.field(cost.euro);
        setText(Cost, euro.isNull() ? QString() : basic::CStr(basic::Variant(basic::Round(euro, 2))));
    }
    setText(Vat1, fieldOf(r, "CODIVA1"));
    // Follows the code on purpose: writing the VAT code looks up its present percentage, which the
    // percentage stored with the article then replaces.
    setLabel2(6, fieldOf(r, "PERIVA1", QStringLiteral("0")));
    setText(Vat2, fieldOf(r, "CODIVA2"));
    setLabel2(11, fieldOf(r, "PERIVA2", QStringLiteral("0")));
    // Each markup written here computes its price from the cost. The stored prices further down
    // replace those results and recompute the markups; with the prices first, a computed price
    // would stand in place of the stored one.
    setText(Markup1, fieldOf(r, "RICCO1"));
    setText(Markup2, fieldOf(r, "RICCO2"));
    setText(DiscountMarkup1, fieldOf(r, "RICAP1"));
    setText(DiscountMarkup2, fieldOf(r, "RICAP2"));
    setText(Price1, fieldOf(r, common::ColumnOf(ArticlePrice::First, lire), QStringLiteral("0")));
    setText(Price2, fieldOf(r, common::ColumnOf(ArticlePrice::Second, lire), QStringLiteral("0")));
    setText(Discount1, fieldOf(r, common::ColumnOf(ArticlePrice::FirstDiscounted, lire), QStringLiteral("0")));
    setText(Discount2, fieldOf(r, common::ColumnOf(ArticlePrice::SecondDiscounted, lire), QStringLiteral("0")));
    setText(TextType, fieldOf(r, "TIPTES"));
    setText(TextCode, fieldOf(r, "CODTES"));
    setText(Limit1, fieldOf(r, "QTALI1"));
    setText(Limit2, fieldOf(r, "QTALI2"));
    const basic::Variant prefis = r.field(QStringLiteral("PREFIS"));
    if (!prefis.isNull()) {
        const bool yes = valueOf(prefis.toString()) == 1;
        Option1[yes ? 0 : 1]->setChecked(true);
        PrezzoModificabile = yes ? 1 : 0;
    }
    // Comes after the description was set, since Text1_Change turns the save button off for an
    // empty text. A stored article without description can thus still be opened for changes.
    setSaveState(true);
    const basic::Variant mac = r.field(QStringLiteral("MAC"));
    if (!mac.isNull())
        Check1->setChecked(valueOf(mac.toString()) != 0);
    for (int i = 0; i < 5; ++i) {  // ValoriEuro in the order of the prices
        const basic::Variant v = r.field(common::ColumnsOf(ArticlePrice(i)).euro);
        if (!v.isNull())
            ValoriEuro[i] = v.toDouble();
    }
}

// Lists the articles as the database now holds them, which is why saving and deleting end with it.
void FPLU::ShowData() { common::FillRows(*ListView1, ArticleListHeaders(), ArticleListRows(text(Department))); }

// ---- Lookup list, filter and description counter ----

void FPLU::Msk1_GotFocus(int index)
{
    ui::SetHourglass(false);
    // Editing works on the text as typed, without the format. showFormatted puts the format back
    // when the focus leaves.
    if (formats_.contains(index)) {
        displaying_ = true;
        Msk1[index]->setText(text(index));
        displaying_ = false;
    }
    if (InFiltro)
        return;
    // CampoLista remembers which field the list serves, and a click on a row writes there. It
    // moves only together with the emptied list, so rows and target field stay matched.
    if (RicaricaLista) {
        CampoLista = index;
        ListView1->clearItems();
        ListView1->clearColumns();
    }
    switch (index) {
    case Department:
        if (RicaricaLista) {
            // ListaCorrente tells the department list ("0") from the article list ("1"). Passing
            // from one to the other drops the filter, whose conditions belong to the other list's
            // columns.
            if (ListaCorrente != QLatin1String("0")) {
                FiltroAbilitato = false;
                ListaCorrente = QStringLiteral("0");
                FiltroLista.clear();
            }
            common::CaricaListaReparti(*ListView1, FiltroLista);
        }
        break;
    case Article:
        // Without a known department there are no articles to list, so the focus goes back to the
        // department.
        if (Label2[0]->text().trimmed().isEmpty()) {
            Msk1[Department]->setFocus();
            return;
        }
        if (text(Department).trimmed().isEmpty())
            return;
        if (RicaricaLista) {
            if (ListaCorrente != QLatin1String("1")) {
                // The article list is the one whose columns can be clicked to filter; the other
                // lists switch this off.
                FiltroAbilitato = true;
                ListaCorrente = QStringLiteral("1");
                FiltroLista.clear();
            }
            fillArticleList();
        }
        break;
    case Group:
    case Tare:
    case Vat1:
    case Vat2:
    case TextType:
    case TextCode:
    case PriceType:
        FiltroAbilitato = false;
        fillLookupList(index);
        break;
    case Discount1:
    // Entering the field is enough to mark the price as entered, even when nothing is typed.
    case Discount2: setEntered(index, true); break;
    default:
        FiltroAbilitato = false;
        // A field that holds 0 is emptied for typing (a 0,50 is no 0: it stays).
        if (FieldNumber(text(index)) == 0.0)
            setText(index, QString());
        break;
    }
}

void FPLU::fillLookupList(int index)
{
    const QString department = text(Department);
    // Groups and tares are listed per department and need its code, and the text codes need one
    // above 0. VAT, text type and price type lists do not depend on it.
    const bool may = (index == Group || index == Tare) ? !department.isEmpty()
                     : index == TextCode                ? valueOf(department) > 0
                                                        : true;
    if (!may)
        return;
    ListView1->clearItems();
    // Set again because GotFocus does so only when the list is to be reloaded, while this list is
    // filled in either case.
    CampoLista = index;
    switch (index) {
    case Group: common::CaricaListaGMerce(*ListView1, shortOf(department)); break;
    case Tare: common::CaricaListaTare(*ListView1, shortOf(department)); break;
    case Vat1:
    case Vat2: common::CaricaListaIva(*ListView1); break;
    case TextType: common::CaricaListaEmissione(*ListView1); break;
    case TextCode: common::CaricaListaTDesc(*ListView1, shortOf(department)); break;
    case PriceType: common::CaricaListaTPrezzi(*ListView1); break;
    default: break;
    }
}

void FPLU::fillArticleList()
{
    common::CaricaListaPlu(*ListView1, shortOf(text(Department)), FiltroLista, &common::FilterImages());
}

void FPLU::ListView1_Click()
{
    InFiltro = false;
    QTreeWidgetItem* item = ListView1->SelectedItem();
    if (!item)
        return;
    // The list may still belong to a field that takes no code from it, such as a price; a click
    // must then write nothing.
    static const std::set<int> writable = {Department, Article, Group, Tare, Vat1, Vat2, TextType, TextCode, PriceType};
    if (!writable.contains(CampoLista))
        return;
    // Runs the whole change step, so choosing an article row loads the article just as typing its
    // code does.
    setText(CampoLista, item->text(0));
    if (CampoLista == Article)
        Command2[0]->setText(QStringLiteral("&Modifica"));
}

void FPLU::ListView1_ColumnClick(int column)
{
    if (!FiltroAbilitato)
        return;
    RicaricaLista = false;
    // Raised before the search box opens: while it is set, the focus and change steps of the
    // fields leave the list and the form alone.
    InFiltro = true;
    const QString t = common::AskTrova(this).trimmed();
    // A cancelled search leaves filter and rows as they were; otherwise the new condition is added
    // to those already in FiltroLista.
    if (t != common::TrovaAnnullato) {
        common::lists::NarrowArticleFilter(FiltroLista, ListView1->columnCaption(column), t);
        fillArticleList();
    }
    ListView1->setFocus();
}

void FPLU::Text1_Change()
{
    const QString t = Text1->toPlainText();
    const int breaks = int(t.count(QLatin1Char('\n')));
    // The old box held each line break as CR LF and the counter charges one more for it.
    const int used = int(t.length()) + 2 * breaks;
    // A break counts as 3, one in the length and two added: "AB", a break and "C" have length 4,
    // so 4 + 2 = 6 are used and 94 are left.
    Label1[7]->setText(QStringLiteral("CARATTERI DISPONIBILI : %1 SU 100").arg(100 - used));
    Command2[0]->setEnabled(!t.trimmed().isEmpty());
}

bool FPLU::Text1_KeyPress(int key)
{
    const QString t = Text1->toPlainText();
    const int breaks = int(t.count(QLatin1Char('\n')));
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Three breaks already make four lines, the most a description may have.
    if (enter && breaks == 3) {
        ui::Beep();
        return false;
    }
    // Only Enter and the character keys lengthen the text. Backspace, Delete and the arrows lie
    // outside this range and still work when the limit is reached.
    const bool typing = enter || (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis);
    // The same count as in Text1_Change: a length of 96 with 2 breaks gives 96 + 4 = 100, and the
    // next character is refused.
    if (typing && int(t.length()) + 2 * breaks >= 100) {
        ui::Beep();
        return false;
    }
    return true;
}

// ---- Buttons ----

ArticleInput FPLU::input() const
{
    ArticleInput a;
    // text() gives the typed values of the formatted fields, so the store never sees the rounded
    // display. An index without a field gives an empty text.
    for (int index = 0; index <= 20; ++index)
        a.msk[index] = text(index);
    a.description = description();
    a.vat1Percent = labelText_.contains(6) ? labelText_.at(6) : QString();
    a.vat2Percent = labelText_.contains(11) ? labelText_.at(11) : QString();
    a.prezzoModificabile = PrezzoModificabile;
    a.minced = Check1->isChecked();
    a.entered13 = entered13_;
    a.entered14 = entered14_;
    return a;
}

void FPLU::takeBack(const ArticleInput& stored)
{
    for (int index = Vat1; index <= Limit2; ++index)
        if (stored.msk[index] != text(index))
            setText(index, stored.msk[index]);
}

ArticleContext FPLU::context() const { return {text(Department), text(Article), Label2.at(0)->text(), description()}; }

void FPLU::Command2_Click(int index)
{
    ui::HourglassScope hourglass;
    switch (index) {
    case 0: save(); break;
    case 1: remove(); break;
    case 2: OpenArticleSubWindow(QStringLiteral("PLUPRT"), this, context()); break;
    case 3: leave(); break;
    case 4:
        setText(Department, QString());
        setText(Article, QString());
        Text1->clear();
        // ClearMask does not reach index 0, so the department's description is emptied here.
        setLabel2(0, QString());
        ListView1->clearItems();
        ClearMask();
        FieldAbled();
        break;
    case 5: transmit(); break;
    default: break;
    }
}

bool FPLU::save()
{
    // Shows the message, moves the focus when a field is given (-1 leaves it where it is) and
    // returns false, so a check can refuse and leave save() in one statement.
    const auto refuse = [this](const char* message, const char* title, int focus) {
        ui::MsgBox(QString::fromUtf8(message), ui::mb::Critical, QString::fromUtf8(title));
        if (focus >= 0)
            Msk1[focus]->setFocus();
        return false;
    };
    // save() returns true only when both the article and its class are stored, and leave() relies
    // on that. Blanks become 0 before the checks, and the form is cleared only after the last
    // statement that can refuse.
    CrZero();
    if (text(Department).trimmed().isEmpty())
        return refuse("Digitare il codice del reparto.", "Messaggio di Servizio", -1);
    if (text(Article).trimmed().isEmpty())
        return refuse("Digitare il codice del PLU.", "Messaggio di Servizio", -1);
    if (description().trimmed().isEmpty())
        return refuse("Digitare la descrizione del PLU.", "Messaggio di Servizio", -1);
    if (text(Group).trimmed().isEmpty())
        return refuse("Digitare il codice del gruppo merceologico", "Messaggio di servizio", Group);
    if (text(Vat1).length() > 1)
        return refuse("Digitare un codice IVA valido", "Messaggio di servizio", Vat1);
    if (text(Vat2).length() > 1)
        return refuse("Digitare un codice IVA valido", "Messaggio di servizio", Vat2);
    if (!CheckObbligatori()) {
        ShowData();
        dataChanged_ = false;
        Msk1[Department]->setFocus();
        return false;
    }
    const QString department = text(Department);
    const QString article = text(Article);
    const int entry = Combo1->currentIndex();

    std::optional<std::pair<bool, bool>> stored;  // whether the stored PREZZO3E and PREZZO4E are Null
    try {
        db::Recordset rs =
            db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
        // Whether the row exists decides between insert and update, not the caption of the button,
        // which may be out of date by now.
        if (!rs.eof())
            stored = std::pair{rs.field(QStringLiteral("PREZZO3E")).isNull(), rs.field(QStringLiteral("PREZZO4E")).isNull()};
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
        return false;
    }
    ArticleInput a = input();
    // Null for an article that was not loaded into this form; the update then has no loaded texts
    // to compare with.
    const ArticleInput* loaded = loaded_ ? &*loaded_ : nullptr;
    const bool lire = common::LireMode();
    // Four ways to store: insert or update, each in lire or euro. Only the updates need to know
    // which discounted euro prices were Null and what the form held when it was loaded.
    const StoreResult result = !stored ? (lire ? SaveData(a) : SaveDataEuro(a))
                                       : (lire ? ModifyData(a, stored->first, stored->second, loaded)
                                               : ModifyDataEuro(a, stored->first, stored->second, loaded));
    takeBack(a);
    if (result != StoreResult::Done)
        return false;  // the fields keep what was typed; nothing was stored
    // The class row follows the stored article, so a refused article leaves no class to send. A
    // class not stored is told and the fields stay, so a second save stores it.
    if (!ShortCodeClassOf(entry).isEmpty()
        && !InsShs(db::SharedConnection(), department, article, text(Group), ShortCodeClassOf(entry))) {
        ui::MsgBox(QStringLiteral("E' accaduto un'errore durante il salvataggio della tracciabilità del PLU"),
                   ui::mb::Critical, QStringLiteral("Errore"));
        return false;
    }
    // A new article stays on the form, now in the state of a stored one, so its parameter windows
    // can be opened at once. A changed article is cleared away for the next code.
    if (!stored) {
        setSaveState(true);
        Command3[3]->setEnabled(true);
    } else {
        const auto rep = int32_t(valueOf(department)), plu = int32_t(valueOf(article));
        commands::MarkEtipluChanged(rep, plu);
        commands::MarkIngredientiChanged(rep, plu);
        commands::MarkShcodeChanged(rep, plu);
        setText(Article, QString());
        Text1->clear();
        ClearMask();
    }
    ShowData();
    // Lowered after the clearing above, whose default codes have raised it again.
    dataChanged_ = false;
    Msk1[Department]->setFocus();
    return true;
}

void FPLU::remove()
{
    const QString department = text(Department);
    const QString article = text(Article);
    if (ui::MsgBox(QStringLiteral("Confermate la cancellazione del PLU ?"), ui::mb::YesNo,
                   QStringLiteral("Messaggio di Servizio"))
        == ui::mb::Yes) {
        const bool confirmed = lookups::ConfirmDeleteOfCode(
            {{QStringLiteral("CODREP"), QStringLiteral("CODPLU")}, {department, article}, 2}, QStringLiteral("PLU"),
            QStringLiteral("reparto/PLU"));
        // The row is deleted only after both questions, and the list is read again only when the
        // deletion succeeded.
        if (confirmed && DeleteData(department, article))
            ShowData();
        // DeleteData's exit step empties the article code.
        Msk1[Article]->blockSignals(true);
        // With signals on, emptying the code would run the article's change step; the form is
        // cleared once, by ClearMask below.
        Msk1[Article]->clear();
        Msk1[Article]->blockSignals(false);
    }
    ClearMask();
    dataChanged_ = false;
    Msk1[Department]->setFocus();
}

void FPLU::leave()
{
    // The order of the conditions matters: the question appears only for an article with unsaved
    // changes, and save() runs only after a yes. On a no the window closes and the changes are
    // dropped.
    if (!text(Article).trimmed().isEmpty() && dataChanged_
        && ui::MsgBox(QStringLiteral("Attenzione. Sono state apportate delle modifiche che non sono state salvate.")
                          + QLatin1Char('\n') + QStringLiteral("Si desidera salvarle?"),
                      ui::mb::YesNo, QStringLiteral("Conferma"))
               == ui::mb::Yes
        && !save())
        return;  // a refused save keeps the window open, with what was typed
    dataChanged_ = false;
    done(0);
}

void FPLU::transmit()
{
    TransmitArticles(this);
}

void FPLU::Command3_Click(int index)
{
    ui::HourglassScope hourglass;
    if (text(Department).trimmed().isEmpty() || text(Article).trimmed().isEmpty())
        return;
    // Indexed by button, in the order of the captions: button 2, "Ing&redienti", opens "INGREDIE".
    // For a name with no registered opener nothing happens.
    static const char* names[5] = {"GLEAMPLU", "ETIPLU", "INGREDIE", "EURO", "PLUCOL"};
    if (index >= 0 && index < 5)
        OpenArticleSubWindow(QString::fromUtf8(names[index]), this, context());
}

void ShowFPLU(QWidget* owner)
{
    // The window lives on the stack, so the modal call has to last until it is closed.
    FPLU window(owner);
    ui::ShowModal(&window);
}

}  // namespace talvero::masters::articles
