/*
 * Describes the fixed-width lines of the traceability commands: direct texts, lot rows, shortcodes
 * and weight limits. Each layout is a function-local static built on first use and returned by
 * const reference. Blocks of columns that recur, such as the ten texts or the weight limit, come
 * from small helpers that take their first column, so the same block can stand at different
 * places. Row numbers are cut in two ways, by Last or by Num, and the choice decides which digits
 * of a too long number survive.
 */
#include "records/TraceLayouts.h"

#include "records/LayoutShorthand.h"
#include "records/RecordFields.h"

namespace talvero::records {

namespace {

using namespace shorthand;

// The last `width` characters of the zero-prefixed value: a lot row wider than its field keeps
// its last digits.
FieldSpec Last(int first, int width, const QString& column)
{
    // Num keeps the first characters of a value that is too long, this field the last. For row
    // 1234 in three columns Num gives "123" and this gives "234". Column and width are captured by
    // value because the function outlives the call.
    return Custom(first, width, column,
                  [column, width](const FieldSource& row) { return LastDigits(row(column), width); });
}

// The ten texts take 200 columns from first on: 19 to 218 after a two-digit row, 21 to 220 after a
// four-digit one. The last argument makes a Null text blank instead of raising error 94.
F lotTexts(int first)
{
    F body;
    for (int c = 0; c < 10; ++c)
        body.append(ScaleTxt(first + 20 * c, 20, TextColumn(c), true));
    return body;
}

// The block is 15 columns wide: with first = 25 it has "01" at 25, LIMITE at 27 to 33, zeros at 34
// to 37 and the flag at 38 and 39. LIMITE and FLAGLIMITE are sent unpadded, so the row has to
// supply exactly seven and two characters, or every later column shifts.
F weightLimit(int first)
{
    return {Fixed(first, QStringLiteral("uno"), QStringLiteral("01")), Stored(first + 2, 7, QStringLiteral("LIMITE")),
            Fixed(first + 9, QStringLiteral("zeri"), QStringLiteral("0000")),
            Stored(first + 13, 2, QStringLiteral("FLAGLIMITE"))};
}

}  // namespace

const RecordLayout& Layout289Delete()
{
    static const RecordLayout l = make(QStringLiteral("289 delete"), 19, Header(289, kDelete, QStringLiteral("CODREP")),
                                       {Last(17, 3, QStringLiteral("RIGA"))});
    return l;
}

const RecordLayout& Layout289Request()
{
    static const RecordLayout l = make(QStringLiteral("289 request"), 19,
                                       Header(289, QStringLiteral("0002"), QStringLiteral("CODREP")),
                                       {Num(17, 3, QStringLiteral("RIGA"))});
    return l;
}

const RecordLayout& Layout270Lot()
{
    // The columns match those of Layout270Text, but a row number over two digits keeps its end:
    // row 123 is sent as "23", where Layout270Text would send "12".
    static const RecordLayout l = [] {
        F body{Last(17, 2, QStringLiteral("RIGA"))};
        body.append(lotTexts(19));
        return make(QStringLiteral("270 lot"), 218, Header(270, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout301Short()
{
    static const RecordLayout l = [] {
        F body{Last(17, 4, QStringLiteral("RIGA"))};
        body.append(lotTexts(21));
        return make(QStringLiteral("301 short"), 220, Header(301, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout301Long()
{
    // Has the columns of Layout301Short, but with the 200 text characters as one piece. SLICE is a
    // plain text field, so line breaks and "|" in it are not converted and have to be dealt with
    // before the row gets here.
    static const RecordLayout l = make(QStringLiteral("301 long"), 220, Header(301, kWrite, QStringLiteral("CODREP")),
                                       {Last(17, 4, QStringLiteral("NUMERO")), Txt(21, 200, QStringLiteral("SLICE"), true)});
    return l;
}

const RecordLayout& Layout1301()
{
    // The weight limit ends at column 39 and the three zero fields take 40 to 54, so TESTI starts
    // at 55. TESTI has width -1 and the length is declared as 0, because the line ends wherever
    // the texts end.
    static const RecordLayout l = [] {
        F body{Last(17, 4, QStringLiteral("RIGA")), Num(21, 4, QStringLiteral("CODGM"))};
        body.append(weightLimit(25));
        body.append({Fixed(40, QStringLiteral("zeri6a"), QStringLiteral("000000")),
                     Fixed(46, QStringLiteral("zeri6b"), QStringLiteral("000000")),
                     Fixed(52, QStringLiteral("zeri3"), QStringLiteral("000")),
                     Stored(55, -1, QStringLiteral("TESTI"))});
        return make(QStringLiteral("1301"), 0, Header(1301, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& LayoutLotShortcode(bool wide)
{
    static const auto build = [](bool w) {
        // The wide form has four digits for the row and for each REF, the narrow form three and
        // two.
        const int code = w ? 4 : 3, ref = w ? 4 : 2;
        F body{Num(17, code, QStringLiteral("RIGA")), ScaleTxt(17 + code, 20, QStringLiteral("DESSHS"), true)};
        // The first column after DESSHS: 17 + code + 20. The loop moves it past each REF, so
        // afterwards it is the column of LIMITE. Narrow: 40, then 60, with the last zeros ending
        // at 73. Wide: 41, then 81, ending at 94.
        int at = 37 + code;
        for (int k = 1; k <= 10; ++k, at += ref)
            body.append(Stored(at, ref, QStringLiteral("REF") + QString::number(k)));
        body.append({Stored(at, 7, QStringLiteral("LIMITE")), Fixed(at + 7, QStringLiteral("pezzi"), QStringLiteral("0000000"))});
        return make(w ? QStringLiteral("302 lot") : QStringLiteral("287 lot"), w ? 94 : 73,
                    Header(w ? 302 : 287, kWrite, QStringLiteral("CODREP")), body);
    };
    // Both forms are built on the first call, whichever is asked for.
    static const RecordLayout narrow = build(false), wideLayout = build(true);
    return wide ? wideLayout : narrow;
}

const RecordLayout& LayoutLotShortcodeDelete(bool wide)
{
    static const RecordLayout narrow = make(QStringLiteral("287 lot delete"), 19,
                                            Header(287, kDelete, QStringLiteral("CODREP")), {Num(17, 3, QStringLiteral("RIGA"))});
    static const RecordLayout wideLayout = make(QStringLiteral("302 lot delete"), 20,
                                                Header(302, kDelete, QStringLiteral("CODREP")),
                                                {Num(17, 4, QStringLiteral("RIGA"))});
    return wide ? wideLayout : narrow;
}

const RecordLayout& Layout1302Delete()
{
    static const RecordLayout l = make(QStringLiteral("1302 delete"), 24, Header(1302, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 4, QStringLiteral("RIGA")), Num(21, 4, QStringLiteral("CODGM"))});
    return l;
}

const RecordLayout& Layout1302Limit()
{
    // The sum 16 + 4 + 4 + 15 for header, row, CODGM and limit block gives the declared 39.
    static const RecordLayout l = [] {
        F body{Num(17, 4, QStringLiteral("RIGA")), Num(21, 4, QStringLiteral("CODGM"))};
        body.append(weightLimit(25));
        return make(QStringLiteral("1302 limit"), 39, Header(1302, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

// The lot and direct-text layouts both take their column names from here, so a row source has to
// use the same names, TESTO0 to TESTO9, counted from 0.
QString TextColumn(int c) { return QStringLiteral("TESTO") + QString::number(c); }

const RecordLayout& Layout269Delete()
{
    static const RecordLayout l = make(QStringLiteral("269 delete"), 22, Header(269, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU"))});
    return l;
}

const RecordLayout& Layout269Write()
{
    static const RecordLayout l = make(QStringLiteral("269 write"), 42, Header(269, kWrite, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU")), Num(23, 20, QStringLiteral("TRCDIR"))});
    return l;
}

const RecordLayout& Layout270Text()
{
    static const RecordLayout l = [] {
        QList<FieldSpec> body{Num(17, 2, QStringLiteral("RIGA"))};
        for (int c = 0; c < 10; ++c)
            body.append(ScaleTxt(19 + 20 * c, 20, TextColumn(c), true));
        return make(QStringLiteral("270 text"), 218, Header(270, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout287Delete()
{
    static const RecordLayout l = make(QStringLiteral("287 delete"), 19, Header(287, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 3, QStringLiteral("CODSHS"))});
    return l;
}

const RecordLayout& Layout287Write()
{
    // COL1 to COL10 are counted from 1, so 38 + 2 * n puts them at 40, 42 and so on to 58. The
    // columns are those of the narrow lot shortcode, but here the codes and limits are zero-filled
    // numbers, and LIMIT2 stands where the lot record has constant zeros.
    static const RecordLayout l = [] {
        QList<FieldSpec> body{Num(17, 3, QStringLiteral("CODSHS")), ScaleTxt(20, 20, QStringLiteral("DESSHS"), true)};
        for (int n = 1; n <= 10; ++n)
            body.append(Num(38 + 2 * n, 2, QStringLiteral("COL") + QString::number(n)));
        body.append({Num(60, 7, QStringLiteral("LIMIT1")), Num(67, 7, QStringLiteral("LIMIT2"))});
        return make(QStringLiteral("287 write"), 73, Header(287, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout288()
{
    static const RecordLayout l = make(QStringLiteral("288"), 29, Header(288, kWrite, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU")), Num(23, 3, QStringLiteral("SHCODE")),
                                        Fixed(26, QStringLiteral("filler"), QStringLiteral("0000"))});
    return l;
}

QList<const RecordLayout*> AllTraceLayouts()
{
    // The layouts with a wide switch appear once for each width. The pointers refer to static
    // instances that the caller does not own.
    return {&Layout269Delete(),       &Layout269Write(),        &Layout270Text(),          &Layout287Delete(),
            &Layout287Write(),        &Layout288(),             &Layout289Delete(),        &Layout289Request(),
            &Layout270Lot(),          &Layout301Short(),        &Layout301Long(),          &Layout1301(),
            &LayoutLotShortcode(false), &LayoutLotShortcode(true), &LayoutLotShortcodeDelete(false),
            &LayoutLotShortcodeDelete(true), &Layout1302Delete(), &Layout1302Limit()};
}

}  // namespace talvero::records
