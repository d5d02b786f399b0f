// The element values of the answer file: what each start tag resets and each end tag takes from
// the value before it.
#include "answers/sales/SalesFields.h"
#include "answers/xml/XmlReaderState.h"
#include "platform/basic/BasicError.h"

#include <cmath>
#include <optional>

namespace talvero::answers::xml {

namespace {

// Zeros in front up to n characters; a longer value is an error.
QString zeroFilled(const QString& value, int n)
{
    if (value.size() > n)
        basic::raiseError(basic::err::Overflow);
    return value.rightJustified(n, QLatin1Char('0'));
}

// Up to thirteen digits and nothing else: a number of cents whose hundredth the division below
// gives exactly to fifteen digits.
std::optional<qint64> wholeCents(QStringView text)
{
    if (text.size() > 13)
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        cents = cents * 10 + (c.unicode() - u'0');
    }
    return cents;
}

// The hundredth of a whole number of cents as the division writes it: "4.5", "12", "0.05".
QString centsText(qint64 cents)
{
    QString text = QString::number(cents / 100);
    if (const int fraction = int(cents % 100); fraction != 0) {
        text += QLatin1Char('.') + QChar(u'0' + fraction / 10);
        if (fraction % 10 != 0)
            text += QChar(u'0' + fraction % 10);
    }
    return text;
}

// A price in cents converted and divided by 100, "." as decimal separator. An empty price (the
// article has none) stays at the start tag's 0; any other text that is no number is an error.
QString price(const QString& value)
{
    const QStringView trimmed = QStringView(value).trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("0");
    if (const auto cents = wholeCents(trimmed))
        return centsText(*cents);
    bool ok = false;
    const double v = trimmed.toDouble(&ok);
    if (!ok)
        basic::raiseError(basic::err::TypeMismatch);
    return QString::number(v / 100.0, 'g', 15);
}

void add(TagTable& t, const char* tag, TagAction action)
{
    t.insert_or_assign(QString::fromLatin1(tag), std::move(action));
}

// An element whose start tag sets `field` to `reset` and whose end tag sets it by `take`.
void element(TagTable& t, const char* name, QString XmlReaderState::*field, const QString& reset,
             std::function<QString(const QString&)> take)
{
    add(t, QStringLiteral("<%1>").arg(QLatin1String(name)).toLatin1().constData(),
        [field, reset](XmlReaderState& s) { s.*field = reset; });
    add(t, QStringLiteral("</%1>").arg(QLatin1String(name)).toLatin1().constData(),
        [field, take](XmlReaderState& s) { s.*field = take(s.value); });
}

QString asIs(const QString& v) { return v; }
auto filled(int n)
{
    return [n](const QString& v) { return zeroFilled(v, n); };
}

}  // namespace

void AddValueTags(TagTable& t)
{
    using S = XmlReaderState;
    element(t, "department_no", &S::department, {}, filled(4));
    add(t, "<booking_department_no>", [](S& s) { s.department = QStringLiteral("0000"); });
    add(t, "</booking_department_no>", [](S& s) {
        s.department = zeroFilled(s.value, 4);
        s.bookingDepartment = s.value;
    });
    element(t, "plu_no", &S::article, {}, filled(6));
    element(t, "name", &S::name, {}, asIs);
    element(t, "uan", &S::uan, {}, asIs);
    element(t, "price1", &S::price1, QStringLiteral("0"), price);
    element(t, "price2", &S::price2, QStringLiteral("0"), price);
    element(t, "vat1_no", &S::vat1, {}, asIs);
    element(t, "vat2_no", &S::vat2, {}, asIs);
    element(t, "purchase_price", &S::purchasePrice, QStringLiteral("0"), price);
    element(t, "article_group_no", &S::group, QStringLiteral("null"), filled(4));
    element(t, "tare_no", &S::tare, QStringLiteral("null"), filled(4));
    element(t, "operator_no", &S::operatorNo, {}, filled(4));
    element(t, "text_no", &S::textNo, {}, filled(4));
    element(t, "text_type", &S::textType, {}, filled(2));
    element(t, "barcode_no", &S::barcodeNo, {}, filled(2));
    element(t, "barcode_type", &S::barcodeType, {}, filled(2));
    element(t, "label_template", &S::label, {}, asIs);
    element(t, "proof_of_origin_type", &S::lotType, {}, asIs);
    add(t, "<lot_id>", [](S& s) { s.lotId.clear(); });
    add(t, "</lot_id>", [](S& s) {
        s.lotId = s.value;
        const qsizetype colon = s.value.indexOf(QLatin1Char(':'));
        s.lotText = colon < 0 ? s.value : zeroFilled(s.value.mid(colon + 1), 2);
        s.lotNumber = QString::number(static_cast<qint64>(ReadsAs(s.lotText)));
    });
    element(t, "sequence_no", &S::sequence, QStringLiteral("0"), filled(11));
    element(t, "device_no", &S::scale, QStringLiteral("00"),
            [](const QString& v) { return v.size() < 2 ? v.rightJustified(2, QLatin1Char('0')) : v; });
    element(t, "receipt_no", &S::receipt, QStringLiteral("0000"),
            [](const QString& v) { return v.size() > 4 ? v.right(4) : v.rightJustified(4, QLatin1Char('0')); });
    for (const char* name : {"error_no", "error"})
        element(t, name, &S::errorNumber, {}, asIs);
    element(t, "error_info", &S::errorInfo, {}, asIs);
    add(t, "<void_state>", [](S& s) { s.voidState.clear(); });
    add(t, "</void_state>", [](S& s) {
        s.voidState = s.value;
        if (ReadsAs(s.value) > 1)
            s.lineVoid = QStringLiteral("1");
    });
    add(t, "<linevoid_state>", [](S& s) { s.lineVoid.clear(); });
    add(t, "</linevoid_state>", [](S& s) {
        if (ReadsAs(s.voidState) == 0)
            s.lineVoid = ReadsAs(s.value) > 1 ? QStringLiteral("1") : s.value;
        else
            s.lineVoid = QStringLiteral("1");
    });
    // The sales lines number the type the other way round; an article read back keeps it as the
    // article command sends it.
    add(t, "<plu_type>", [](S& s) { s.articleType = s.pluType = QStringLiteral("0"); });
    add(t, "</plu_type>", [](S& s) {
        const double n = ReadsAs(s.value);
        s.articleType = n == 0 ? QStringLiteral("0") : n == 1 ? QStringLiteral("2") : n == 2 ? QStringLiteral("1") : s.value;
        s.pluType = s.value;
    });
    element(t, "sales_type", &S::salesType, {},
            [](const QString& v) { return ReadsAs(v) >= 4 ? QStringLiteral("001") : QStringLiteral("000"); });
    add(t, "<price_flag>", [](S& s) { s.priceCode = QStringLiteral("0"); });
    add(t, "</price_flag>", [](S& s) {
        const double n = ReadsAs(s.value);
        if (n == 0 || n == 1)
            s.priceCode = s.value;
    });
    add(t, "<price_origin_type>", [](S& s) { s.priceCode = QStringLiteral("0"); });
    add(t, "</price_origin_type>", [](S& s) {
        const double n = ReadsAs(s.value);
        if (n == 1 || n == 2)
            s.priceCode = QStringLiteral("6");
        else if (n == 0)
            s.priceCode = QStringLiteral("0");
    });
    add(t, "<amount>", [](S& s) { s.amount = QString(11, QLatin1Char('0')); });
    add(t, "</amount>", [](S& s) {
        QString a = zeroFilled(s.value, 11);
        const qsizetype minus = a.indexOf(QLatin1Char('-'));
        if (ReadsAs(s.weight) == 0 && minus >= 0) {
            a[minus] = QLatin1Char('0');
            a.prepend(QLatin1Char('-'));
        }
        s.amount = a;
    });
    element(t, "number_of_items", &S::items, QString(11, QLatin1Char('0')), filled(11));
    element(t, "weight", &S::weight, {}, filled(11));
    element(t, "network_state", &S::networkState, QStringLiteral("0"), asIs);
    add(t, "</key_no>", [](S& s) { s.key = zeroFilled(s.value, 3); });
    element(t, "key_shift_state", &S::shift, {}, asIs);
    element(t, "keyboard_no", &S::keyboard, {}, [](const QString& v) { return (QStringLiteral("000") + v).right(3); });
    add(t, "<rewrap>", [](S& s) { s.rewrap = false; });
    add(t, "</rewrap>", [](S& s) {
        bool ok = false;
        const double v = s.value.trimmed().toDouble(&ok);
        if (!ok)
            basic::raiseError(basic::err::TypeMismatch);
        s.rewrap = std::llround(v) == 1;
    });
}

// Chains a further action behind a tag's own (the value is taken first).
void Chain(TagTable& t, const QString& tag, TagAction action)
{
    const auto it = t.find(tag);
    if (it == t.end()) {
        t.emplace(tag, std::move(action));
        return;
    }
    it->second = [first = it->second, then = std::move(action)](XmlReaderState& s) {
        first(s);
        then(s);
    };
}

}  // namespace talvero::answers::xml
