/*
 * Describes, column by column, the fixed-width lines that carry code tables, receipt texts, label
 * formats and keyboards to the scales. Each layout is built on the first call of its function,
 * kept in a function-local static and handed out by const reference, so callers share one
 * instance. The header fills columns 1 to 16, so body fields start at 17 and have to run on
 * without a gap up to the declared total. Conversions beyond plain filling sit in custom fields,
 * which run when a row is composed, not when the layout is built.
 */
#include "records/TableLayouts.h"

#include "records/LayoutShorthand.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "common/AnsiText.h"
#include "common/ScaleText.h"
#include "records/RecordFields.h"

namespace talvero::records {

namespace {

using namespace shorthand;

// A text kept as stored (no fill, no cut), with its line breaks and "|" made scale line breaks.
FieldSpec StoredScaleText(int first, int width, const QString& column)
{
    // The column name is captured by value because the function lives on in a static layout after
    // this call has returned. A custom text is neither filled nor cut, so a value shorter or
    // longer than width changes the length of the composed line and would shift any field placed
    // after it.
    return Custom(first, width, column,
                  [column](const FieldSource& row) { return ScaleLines(row(column).toString()); });
}

}  // namespace

const RecordLayout& Layout210Delete()
{
    static const RecordLayout l = make(QStringLiteral("210 delete"), 20, Header(210, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 4, QStringLiteral("CODGM"))});
    return l;
}

const RecordLayout& Layout210Write()
{
    static const RecordLayout l = make(QStringLiteral("210 write"), 44, Header(210, kWrite, QStringLiteral("CODREP")),
                                       {Num(17, 4, QStringLiteral("CODGM")), ScaleTxt(21, 20, QStringLiteral("DESGM")),
                                        Num(41, 4, QStringLiteral("CODCPR"))});
    return l;
}

const RecordLayout& Layout214()
{
    // The description starts at column 20 and is the last field, so its varying length shifts
    // nothing. The line has the declared 32 columns only when the text has exactly 13 characters.
    static const RecordLayout l =
        make(QStringLiteral("214"), 32, Header(214, kWrite, QStringLiteral("CODREP")),
             {Num(17, 2, QStringLiteral("CODEAN")), Fixed(19, QStringLiteral("type"), QStringLiteral("0")),
              StoredScaleText(20, 13, QStringLiteral("DESEAN"))});
    return l;
}

const RecordLayout& Layout215Write()
{
    static const RecordLayout l = make(QStringLiteral("215 write"), 26, Header(215, kWrite, QStringLiteral("CODREP")),
                                       nums(17, {{2, "CODTARA"}, {8, "TARAW"}}));
    return l;
}

const RecordLayout& Layout215DeleteNorva()
{
    static const RecordLayout l = make(QStringLiteral("215 delete"), 18, Header(215, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 2, QStringLiteral("CODTARA"))});
    return l;
}

const RecordLayout& Layout215DeleteWork()
{
    // Sent as a write, not as a delete: the eight zeros in columns 19 to 26 stand exactly where
    // Layout215Write puts TARAW, so both records have 26 columns.
    static const RecordLayout l =
        make(QStringLiteral("215 delete as weight 0"), 26, Header(215, kWrite, QStringLiteral("CODREP")),
             {Num(17, 2, QStringLiteral("CODTARA")), Fixed(19, QStringLiteral("TARAW"), QStringLiteral("00000000"))});
    return l;
}

const RecordLayout& Layout218()
{
    // PERIVA is a custom field and gets no padding here, so FormatPercent has to deliver four
    // characters for the line to reach 22.
    static const RecordLayout l =
        make(QStringLiteral("218"), 22, Header(218, kWrite),
             {Num(17, 2, QStringLiteral("CODIVA")), Custom(19, 4, QStringLiteral("PERIVA"), [](const FieldSource& row) {
                  return FormatPercent(basic::CDbl(row(QStringLiteral("PERIVA"))));
              })});
    return l;
}

QString ReceiptText(const basic::Variant& value)
{
    QString text = value.toString();
    const QString lineBreak = common::AnsiChar(210);
    // CR LF has to be replaced first. Otherwise its two halves would be handled by the next two
    // lines, and "a", CR LF, "b" would get a break followed by a stray blank. Unlike ScaleLines, a
    // lone line feed does not become a break here.
    text.replace(QStringLiteral("\r\n"), lineBreak);
    text.replace(QLatin1Char('\r'), lineBreak);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('|'), lineBreak);
    // Padding comes after the markup conversion, so the 140 characters are counted on the text as
    // it is sent. Layout211 relies on this width because its custom field does no filling itself.
    return PadText(common::ConvertScaleMarkup(text), 140);
}

const RecordLayout& Layout211(bool footer)
{
    // Builds either variant: column 17 holds "1" for the footer and "0" for the header, and the
    // text takes columns 18 to 157. The first call builds both variants, whichever one is asked
    // for.
    static const auto layout = [](bool foot) {
        const QString column = foot ? QStringLiteral("FOOTER") : QStringLiteral("HEADER");
        return make(QStringLiteral("211 ") + column.toLower(), 157, Header(211, kWrite, QStringLiteral("CODREP")),
                    {Fixed(17, QStringLiteral("line"), foot ? QStringLiteral("1") : QStringLiteral("0")),
                     Custom(18, 140, column, [column](const FieldSource& row) { return ReceiptText(row(column)); })});
    };
    static const RecordLayout header = layout(false);
    static const RecordLayout foot = layout(true);
    return footer ? foot : header;
}

const RecordLayout& Layout212()
{
    static const RecordLayout l =
        make(QStringLiteral("212"), 88, Header(212, kWrite),
             {Num(17, 2, QStringLiteral("CODCOM")), ScaleTxt(19, 70, QStringLiteral("DESCOM"))});
    return l;
}

const RecordLayout& Layout213Delete()
{
    // The body is empty: the 16 header columns with the department are the whole record.
    static const RecordLayout l =
        make(QStringLiteral("213 delete"), 16, Header(213, kDelete, QStringLiteral("CODREP")), {});
    return l;
}

const RecordLayout& Layout213Write()
{
    static const RecordLayout l = make(QStringLiteral("213 write"), 116, Header(213, kWrite, QStringLiteral("CODREP")),
                                       {ScaleTxt(17, 100, QStringLiteral("DESSCO1"))});
    return l;
}

const RecordLayout& Layout219Delete()
{
    static const RecordLayout l =
        make(QStringLiteral("219 delete"), 18, Header(219, kDelete), {Num(17, 2, QStringLiteral("CODDESC"))});
    return l;
}

const RecordLayout& Layout219Write()
{
    static const RecordLayout l =
        make(QStringLiteral("219 write"), 48, Header(219, kWrite),
             {Num(17, 2, QStringLiteral("CODDESC")), ScaleTxt(19, 30, QStringLiteral("DESCRIZIONE"))});
    return l;
}

const RecordLayout& Layout220()
{
    // The department goes in the body with two digits, and the header keeps "0000". A number field
    // keeps the first characters of a longer value, so a CODREP of 123 would be sent as "12".
    static const RecordLayout l =
        make(QStringLiteral("220"), 78, Header(220, kWrite),
             {Num(17, 2, QStringLiteral("CODREP")), ScaleTxt(19, 60, QStringLiteral("DESMER"))});
    return l;
}

const RecordLayout& Layout229Delete()
{
    static const RecordLayout l = make(QStringLiteral("229 delete"), 20, Header(229, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 4, QStringLiteral("CODTES"))});
    return l;
}

const RecordLayout& Layout229Write()
{
    static const RecordLayout l =
        make(QStringLiteral("229 write"), 120, Header(229, kWrite, QStringLiteral("CODREP")),
             {Num(17, 4, QStringLiteral("CODTES")), ScaleTxt(21, 100, QStringLiteral("DESCR1"))});
    return l;
}

namespace {

// Commands 230 and 260 differ only in their number. ETIDATA runs from column 19 to 647, which
// gives its 629 characters.
RecordLayout labelFormat(int command)
{
    return make(QString::number(command), 647, Header(command, kWrite),
                {Num(17, 2, QStringLiteral("ETINUM")), ScaleTxt(19, 629, QStringLiteral("ETIDATA"))});
}

}  // namespace

const RecordLayout& Layout230()
{
    static const RecordLayout l = labelFormat(230);
    return l;
}

const RecordLayout& Layout242()
{
    static const RecordLayout l =
        make(QStringLiteral("242"), 24, Header(242, kWrite), nums(17, {{2, "ETINUM"}, {6, "ETIDATA"}}));
    return l;
}

const RecordLayout& Layout260()
{
    static const RecordLayout l = labelFormat(260);
    return l;
}

const RecordLayout& Layout216()
{
    // The body widths 3 + 4 + 6 + 4 + 6 make 23, which with the header gives 39.
    static const RecordLayout l = make(
        QStringLiteral("216"), 39, Header(216, kWrite, QStringLiteral("CODREPARTO"), QStringLiteral("CODBILANCIA")),
        nums(17, {{3, "COD"}, {4, "CODREP1"}, {6, "CODPLU1"}, {4, "CODREP2"}, {6, "CODPLU2"}}));
    return l;
}

// Keys are taken in runs of six that go in turn to the first half (1 to 72) and the second half
// (73 to 144). Keys 1 to 6 give 1 to 6, keys 7 to 12 give 73 to 78, key 13 gives 7 and key 144
// gives 144. The range is not checked here; key 145 would give 73, the place of key 7.
int Tova144Position(int key)
{
    const int run = (key - 1) / 6;
    const int place = (key - 1) % 6;
    return run % 2 == 0 ? 3 * run + place + 1 : 72 + 3 * (run - 1) + place + 1;
}

QString KeyPosition(const basic::Variant& keynum)
{
    // The setting is read for each record composed, so a change takes effect although the layouts
    // themselves are static.
    if (settings::setup().Tova144Pitto != 1)
        return PadZero(keynum, 3);
    const int32_t key = basic::CLng(keynum);
    if (key < 1 || key > 144)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    return PadZero(QString::number(Tova144Position(key)), 3);
}

namespace {

FieldSpec KeyNumber()
{
    return Custom(17, 3, QStringLiteral("KEYNUM"),
                  [](const FieldSource& row) { return KeyPosition(row(QStringLiteral("KEYNUM"))); });
}

}  // namespace

const RecordLayout& Layout217Delete()
{
    static const RecordLayout l =
        make(QStringLiteral("217 delete"), 19,
             Header(217, kDelete, QStringLiteral("CODREP"), QStringLiteral("BILANCIA")), {KeyNumber()});
    return l;
}

const RecordLayout& Layout217Write()
{
    // CODREP is used twice, in the header and again in columns 20 to 23.
    static const RecordLayout l =
        make(QStringLiteral("217 write"), 29, Header(217, kWrite, QStringLiteral("CODREP"), QStringLiteral("BILANCIA")),
             {KeyNumber(), Num(20, 4, QStringLiteral("CODREP")), Num(24, 6, QStringLiteral("KEYPLU"))});
    return l;
}

QString KeyFunctionCode(const basic::Variant& keytxt)
{
    // Null is turned into an empty text before Val sees it, so a key without a text gives "0000".
    // A text such as "12AB" gives "0012".
    const QString code = basic::CStr(basic::Val(keytxt.isNull() ? basic::Variant(QString()) : keytxt)).trimmed();
    // Checked before padding, because PadZero would silently cut 12345 to "1234", the code of a
    // different function.
    if (code.size() > 4)
        basic::raiseError(basic::err::Overflow);
    return PadZero(code, 4);
}

namespace {

// Commands 233 and 261 share all columns. They differ in columns 32 to 95 and in the tail after
// the keys. The declared length is 0 because KEYS takes the rest of the line.
RecordLayout keyboard(int command)
{
    F body = nums(17, {{3, "KEYBOARD"}, {3, "NUMFIX"}, {3, "NUMOPE"}, {3, "NUMTAR"}, {3, "NUMDEP"}});
    if (command == 233) {
        body.append(Fixed(32, QStringLiteral("filler"), QString(64, QLatin1Char('0'))));
    } else {
        // A short CODDEP is filled with zeros on the right, unlike a number field: "12" becomes
        // "12" and 62 zeros. The cut to 64 comes first because leftJustified does not shorten a
        // longer text by default.
        body.append(Custom(32, 64, QStringLiteral("CODDEP"), [](const FieldSource& row) {
            return row(QStringLiteral("CODDEP")).toString().left(64).leftJustified(64, QLatin1Char('0'));
        }));
    }
    // FKEY is sent as stored, so it has to hold exactly four characters for KEYS to start at
    // column 100.
    body.append(Stored(96, 4, QStringLiteral("FKEY")));
    body.append(Custom(100, -1, QStringLiteral("KEYS"), [command](const FieldSource& row) {
        return row(QStringLiteral("KEYS")).toString() + (command == 261 ? QStringLiteral("00000000") : QString());
    }));
    return make(QString::number(command), 0,
                Header(command, kWrite, QStringLiteral("CODREP"), QStringLiteral("BILANCIA")), body);
}

}  // namespace

const RecordLayout& Layout233()
{
    static const RecordLayout l = keyboard(233);
    return l;
}

const RecordLayout& Layout261()
{
    static const RecordLayout l = keyboard(261);
    return l;
}

QList<const RecordLayout*> TableCommandLayouts()
{
    // Layouts that come in two variants are listed once for each. The pointers refer to the static
    // instances, so the caller must not delete them.
    return {&Layout210Delete(),     &Layout210Write(),  &Layout214(),       &Layout215Write(), &Layout215DeleteNorva(),
            &Layout215DeleteWork(), &Layout218(),       &Layout211(false),  &Layout211(true),  &Layout212(),
            &Layout213Delete(),     &Layout213Write(),  &Layout219Delete(), &Layout219Write(), &Layout220(),
            &Layout229Delete(),     &Layout229Write(),  &Layout230(),       &Layout242(),      &Layout260(),
            &Layout216(),           &Layout217Delete(), &Layout217Write(),  &Layout233(),      &Layout261()};
}

}  // namespace talvero::records
