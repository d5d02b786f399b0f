/*
 * Describes, column by column, the fixed-format records of the commands defined here, and finds
 * the layout that fits a given line. Columns count from 1: the header fills 1 to 16 and the body
 * starts at 17. Each layout is a function-local static, built on first use and then shared, so
 * anything that may change between records is read inside a field's lambda when a row is filled.
 * AllCommandLayouts gathers these layouts with the table ones, and LayoutFor indexes that list by
 * command and operation. A new layout has to join the list to be found, and must not share its key
 * with another unless LayoutFor tells the two apart.
 */
#include "records/CommandLayouts.h"

#include "records/ArticleFields.h"
#include "common/TransferLogs.h"
#include "records/ConvFont.h"
#include "records/HexWord.h"
#include "records/LayoutShorthand.h"
#include "records/RecordFields.h"
#include "records/TableLayouts.h"
#include "common/ArticlePrices.h"
#include "state/TransferState.h"
#include "state/ProgramState.h"

#include <QHash>

namespace talvero::records {

namespace {

using namespace shorthand;
// The operation of the writing and configuration records; deletes of a single row pass 0001
// instead, and the delete of all articles 0008.
const QString kRead = QStringLiteral("0000");

// A number field whose Null value ends the builder (the scale of a configuration row).
FieldSpec NumNotNull(int first, int width, const QString& column)
{
    return Custom(first, width, column, [column, width](const FieldSource& row) {
        // The text is taken here, before the padding, so that a Null stops the record instead of
        // going out as zeros.
        const basic::Variant v = row(column);
        return PadZero(v.toString(), width);
    });
}

// An article price: the lire column as stored in lire mode, else the euro column in cents. The
// field is named after the euro column in both modes.
FieldSpec Price(int first, common::ArticlePrice price)
{
    return Custom(first, 8, common::ColumnsOf(price).euro, [price](const FieldSource& row) {
        // The mode is read for each row and not when the layout is built, because the layout
        // outlives a change of mode. In euro mode 12.5 goes out as 00001250.
        const bool lire = common::LireMode();
        return NumField(row(common::ColumnOf(price, lire)), common::RecordFactor(lire), 8, QStringLiteral("0"));
    });
}

// The fallback serves empty or unreadable values only; Null still gives zeros, as NumField does.
FieldSpec Numbered(int first, int width, const QString& column, const QString& fallback)
{
    return Custom(first, width, column, [column, width, fallback](const FieldSource& row) {
        return NumField(row(column), 1, width, fallback);
    });
}

// A label font through the B map; a Null or out-of-range font goes as "00" and is logged.
FieldSpec FontB(int first, const QString& column)
{
    return Custom(first, 2, column, [column](const FieldSource& row) {
        const auto font = Font16(row(column));
        // The record still goes out, with two digits in place, so the columns after the font do
        // not shift. The log entry reads CODREP and CODPLU from the same row, so a row used with
        // this field needs both columns.
        if (!font) {
            common::LogBadRow(transfer::CurrentCommand,
                      QStringLiteral("REPARTO %1 PLU %2: %3 NON VALIDO, INVIATO 00")
                          .arg(Plain(row(QStringLiteral("CODREP"))), Plain(row(QStringLiteral("CODPLU"))), column));
            return QStringLiteral("00");
        }
        return ConvFontB(*font);
    });
}

// A label flag word: four hex digits, zero-padded on the left (an older 16-bit-character word
// packed first).
FieldSpec FlagField(int first, const QString& column)
{
    // The column name is captured by value because the lambda stays in the static layout long
    // after this call has returned.
    return Custom(first, 4, column,
                  [column](const FieldSource& row) { return PadZero(FlagWord(row(column)), 4); });
}

}  // namespace

// Splits the 16 columns that open every record: 1 + 5 + 4 + 4 + 2. Its command and operation are
// plain text fields with no fixed value, so it fits any command, and LayoutFor leaves it out of
// its index.
const RecordLayout& HeaderLayout()
{
    static const RecordLayout l(QStringLiteral("header"), 16,
                                {Fixed(1, QStringLiteral("prefix"), QStringLiteral("0")),
                                 Txt(2, 5, QStringLiteral("command")), Txt(7, 4, QStringLiteral("operation")),
                                 Txt(11, 4, QStringLiteral("department")), Txt(15, 2, QStringLiteral("scale"))});
    return l;
}

// The header is spelled out here instead of using Header, because the scale number must refuse
// Null. The ten body fields add up to 29 columns, 17 to 45.
const RecordLayout& Layout201()
{
    static const RecordLayout l = make(
        QStringLiteral("201"), 45,
        {Fixed(1, QStringLiteral("prefix"), QStringLiteral("0")),
         Fixed(2, QStringLiteral("command"), QStringLiteral("00201")), Fixed(7, QStringLiteral("operation"), kRead),
         Num(11, 4, QStringLiteral("CODREP")), NumNotNull(15, 2, QStringLiteral("CODBIL"))},
        nums(17,
             {{4, "NPLU"},
              {3, "NARTG"},
              {1, "NSALLV"},
              {3, "NCHKS"},
              {3, "NCOLS"},
              {4, "NCST"},
              {2, "NSPO"},
              {2, "NPCH"},
              {3, "NPTX"},
              {4, "CNFFLG"}}));
    return l;
}

// Seven body fields fill columns 17 to 32. Columns 17, 18, 19 and 24 are single characters, so a
// longer value there would reach into its neighbour.
const RecordLayout& Layout202()
{
    static const RecordLayout l =
        make(QStringLiteral("202"), 32, Header(202, kRead, QStringLiteral("CODREP"), QStringLiteral("CODBIL")),
             {Stored(17, 1, QStringLiteral("USMODE")), Stored(18, 1, QStringLiteral("NSYMBOL")),
              Stored(19, 1, QStringLiteral("PRINTOUT")), Num(20, 4, QStringLiteral("DEFREP")),
              Stored(24, 1, QStringLiteral("TLUPRINT")), Stored(25, 4, QStringLiteral("USRCFG1")),
              Stored(29, 4, QStringLiteral("USRCFG2"))});
    return l;
}

// Refuses a Null scale number just as 201 does. The filler of six zeros takes columns 43 to 48 and
// brings the record to its full length.
const RecordLayout& Layout279()
{
    static const RecordLayout l = make(
        QStringLiteral("279"), 48,
        {Fixed(1, QStringLiteral("prefix"), QStringLiteral("0")),
         Fixed(2, QStringLiteral("command"), QStringLiteral("00279")), Fixed(7, QStringLiteral("operation"), kRead),
         Num(11, 4, QStringLiteral("CODREP")), NumNotNull(15, 2, QStringLiteral("CODBIL"))},
        {Num(17, 4, QStringLiteral("NODELC")), Num(21, 4, QStringLiteral("NODELE")),
         Stored(25, 4, QStringLiteral("FLAG")), Num(29, 4, QStringLiteral("INGLEN")),
         Num(33, 3, QStringLiteral("DTLINES")), Num(36, 2, QStringLiteral("DTCOLS")),
         Num(38, 2, QStringLiteral("DTLLEN")), Num(40, 3, QStringLiteral("NSHORT")),
         Fixed(43, QStringLiteral("filler"), QStringLiteral("000000"))});
    return l;
}

// A delete carries the key alone, in the same columns as the write record; the operation 0001 is
// what tells the two apart.
const RecordLayout& Layout204Delete()
{
    static const RecordLayout l = make(QStringLiteral("204 delete"), 19, Header(204, QStringLiteral("0001")),
                                       {Num(17, 3, QStringLiteral("CODOPE"))});
    return l;
}

// The key comes first in the body because AnswerKeyWidth takes its width from that position: 3
// columns here. A field put before it would change how answers are read.
const RecordLayout& Layout204Write()
{
    static const RecordLayout l =
        make(QStringLiteral("204 write"), 39, Header(204, kRead),
             {Num(17, 3, QStringLiteral("CODOPE")), ScaleTxt(20, 20, QStringLiteral("DESOPE"))});
    return l;
}

const RecordLayout& Layout205Delete()
{
    static const RecordLayout l = make(QStringLiteral("205 delete"), 18, Header(205, QStringLiteral("0001")),
                                       {Num(17, 2, QStringLiteral("CDGROUP"))});
    return l;
}

// A key of 2 columns and a text of 20 end the record at column 38.
const RecordLayout& Layout205Write()
{
    static const RecordLayout l =
        make(QStringLiteral("205 write"), 38, Header(205, kRead),
             {Num(17, 2, QStringLiteral("CDGROUP")), ScaleTxt(19, 20, QStringLiteral("DSGROUP"))});
    return l;
}

const RecordLayout& Layout206Delete()
{
    static const RecordLayout l = make(QStringLiteral("206 delete"), 20, Header(206, QStringLiteral("0001")),
                                       {Num(17, 4, QStringLiteral("CODREP"))});
    return l;
}

// Here the department is the row being written, so CODREP is the key in the body and the header is
// built without a department column. The fields run 17 to 20, 21 to 40, 41 to 44 and 45 to 46.
const RecordLayout& Layout206Write()
{
    static const RecordLayout l =
        make(QStringLiteral("206 write"), 46, Header(206, kRead),
             {Num(17, 4, QStringLiteral("CODREP")), ScaleTxt(21, 20, QStringLiteral("DESREP")),
              Num(41, 4, QStringLiteral("REPPRI")), Num(45, 2, QStringLiteral("EANSCO"))});
    return l;
}

const RecordLayout& Layout221Delete()
{
    static const RecordLayout l = make(QStringLiteral("221 delete"), 17, Header(221, QStringLiteral("0001")),
                                       {Num(17, 1, QStringLiteral("CODMRK"))});
    return l;
}

// The key is a single digit, followed by two texts of 20 columns each, 18 to 37 and 38 to 57.
const RecordLayout& Layout221Write()
{
    static const RecordLayout l =
        make(QStringLiteral("221 write"), 62, Header(221, kRead),
             {Num(17, 1, QStringLiteral("CODMRK")), ScaleTxt(18, 20, QStringLiteral("TXTDSP")),
              ScaleTxt(38, 20, QStringLiteral("TXTPRN")), Stored(58, 1, QStringLiteral("MYSIGN")),
              Custom(59, 4, QStringLiteral("MRKDSC"), [](const FieldSource& row) {
                  // Everything but digits is dropped before the padding, so a separator in the
                  // stored text cannot take up one of the four columns.
                  return PadZero(DigitsOnly(row(QStringLiteral("MRKDSC")).toString()), 4);
              })});
    return l;
}

// Despite its name this record goes out as command 262, so LayoutFor finds it under 002620000 and
// not under 221.
const RecordLayout& Layout221Closing()
{
    static const RecordLayout l = make(QStringLiteral("221 closing"), 20, Header(262, kRead),
                                       {Fixed(17, QStringLiteral("closing"), QStringLiteral("0001"))});
    return l;
}

// Shares command and operation with the lock record; only column 17 differs, 0 here and 1 there.
// The text has 17 characters and is padded to 20, so both records end at column 37.
const RecordLayout& Layout235Unlock()
{
    static const RecordLayout l =
        make(QStringLiteral("235 unlock"), 37, Header(235, kRead),
             {Fixed(17, QStringLiteral("lock"), QStringLiteral("0")),
              Fixed(18, QStringLiteral("text"), PadText(QStringLiteral("Bilance Sbloccate"), 20))});
    return l;
}

const RecordLayout& Layout235Lock()
{
    static const RecordLayout l =
        make(QStringLiteral("235 lock"), 37, Header(235, kRead),
             {Fixed(17, QStringLiteral("lock"), QStringLiteral("1")),
              Fixed(18, QStringLiteral("text"), PadText(QStringLiteral("Bilance Bloccate"), 20))});
    return l;
}

// The index picks the operation: 0 to 3 give 0000, 0400, 0800 and 0C00. A value outside that range
// is not allowed, since the list is read without a check. All four carry the same eleven zeros in
// columns 17 to 27.
const RecordLayout& Layout236(int record)
{
    static const QList<RecordLayout> layouts = [] {
        QList<RecordLayout> out;
        for (const char* op : {"0000", "0400", "0800", "0C00"})
            out.append(make(QStringLiteral("236 ") + QLatin1String(op), 27, Header(236, QLatin1String(op)),
                            {Fixed(17, QStringLiteral("zeros"), QStringLiteral("00000000000"))}));
        return out;
    }();
    return layouts.at(record);
}

// Six fields of two digits fill columns 17 to 28, so the year has room for its last two digits
// only.
const RecordLayout& Layout238()
{
    static const RecordLayout l =
        make(QStringLiteral("238"), 28, Header(238, kRead),
             nums(17, {{2, "day"}, {2, "month"}, {2, "year"}, {2, "hours"}, {2, "minutes"}, {2, "seconds"}}));
    return l;
}

// Article and SAN identify the row, and the department goes in the header. Ten blanks fill columns
// 36 to 45.
const RecordLayout& Layout207Delete()
{
    static const RecordLayout l =
        make(QStringLiteral("207 delete"), 45, Header(207, QStringLiteral("0001"), QStringLiteral("CODREP")),
             {Num(17, 6, QStringLiteral("CODPLU")), Numbered(23, 13, QStringLiteral("SAN"), QStringLiteral("0")),
              Fixed(36, QStringLiteral("filler"), QString(10, QLatin1Char(' ')))});
    return l;
}

// The longest record here, with 200 body columns. The start columns are written by hand, so
// widening one field means moving every later one and the total of 216. CODGM is the one number
// whose empty value becomes 1 instead of 0.
const RecordLayout& Layout207Write()
{
    static const RecordLayout l =
        make(QStringLiteral("207 write"), 216, Header(207, kRead, QStringLiteral("CODREP")),
             {Num(17, 6, QStringLiteral("CODPLU")), Num(23, 13, QStringLiteral("SAN")),
              ScaleTxt(36, 100, QStringLiteral("DESPLU"), true),
              Price(136, common::ArticlePrice::First),
              Price(144, common::ArticlePrice::Second),
              Numbered(152, 1, QStringLiteral("CODIVA1"), QStringLiteral("0")),
              Numbered(153, 1, QStringLiteral("CODIVA2"), QStringLiteral("0")),
              Price(154, common::ArticlePrice::Cost),
              Fixed(162, QStringLiteral("filler1"), QStringLiteral("0000")),
              Price(166, common::ArticlePrice::FirstDiscounted),
              Price(174, common::ArticlePrice::SecondDiscounted),
              Numbered(182, 8, QStringLiteral("QTALI1"), QStringLiteral("0")),
              Numbered(190, 8, QStringLiteral("QTALI2"), QStringLiteral("0")),
              Numbered(198, 4, QStringLiteral("CODGM"), QStringLiteral("1")),
              Numbered(202, 2, QStringLiteral("CODTARA"), QStringLiteral("0")),
              Custom(204, 4, QStringLiteral("options"),
                     [](const FieldSource& row) {
                         // Three columns feed this one field, so its name is not a column of the
                         // row.
                         return OptionWord(row(QStringLiteral("TIPTES")), row(QStringLiteral("PREFIS")),
                                           row(QStringLiteral("CODPRE")));
                     }),
              Fixed(208, QStringLiteral("filler2"), QStringLiteral("000000")),
              Numbered(214, 3, QStringLiteral("CODTES"), QStringLiteral("0"))});
    return l;
}

// Article 000000 with operation 0008 stands for every article, so no row is needed for the body.
// The 23 blanks keep the length of 45 that the delete of one article has.
const RecordLayout& Layout207DeleteAll()
{
    static const RecordLayout l = make(QStringLiteral("207 delete all"), 45, Header(207, QStringLiteral("0008")),
                                       {Fixed(17, QStringLiteral("CODPLU"), QStringLiteral("000000")),
                                        Fixed(23, QStringLiteral("filler"), QString(23, QLatin1Char(' ')))});
    return l;
}

const RecordLayout& Layout208()
{
    static const RecordLayout l = [] {
        // The body is put together in steps because its numbers, mapped fonts and flag words
        // alternate. Each run of numbers starts at a column given by hand, which has to follow on
        // from the field before: the fonts end at 38, so the next run starts at 39.
        F body{Num(17, 6, QStringLiteral("CODPLU")), Num(23, 2, QStringLiteral("LABELN")),
               Num(25, 4, QStringLiteral("LFLAG")),  FontB(29, QStringLiteral("TF1")),
               FontB(31, QStringLiteral("TF2")),     FontB(33, QStringLiteral("TF3")),
               FontB(35, QStringLiteral("TF4")),     FontB(37, QStringLiteral("INGFONT"))};
        body.append(nums(39, {{2, "ORGTEXT"}, {2, "ADVTEXT"}, {2, "PCKTEXT"}, {2, "SELTEXT"}, {2, "USETEXT"}}));
        body.append({FlagField(49, QStringLiteral("DFLAGS")), FlagField(53, QStringLiteral("DSFLAG"))});
        body.append(Fixed(57, QStringLiteral("filler"), QStringLiteral("0000")));
        // These ten fields add up to 70 columns, 61 to 130, which matches the record length given
        // below.
        body.append(nums(61,
                         {{5, "NUTRI"},
                          {3, "SELOFF"},
                          {3, "USEOFF"},
                          {11, "FIXWHT"},
                          {11, "PLSWHT"},
                          {11, "MI1WHT"},
                          {11, "MI2WHT"},
                          {5, "AVELEN"},
                          {5, "SPLEN"},
                          {5, "LBLPOS"}}));
        return make(QStringLiteral("208"), 130, Header(208, kRead, QStringLiteral("CODREP")), body);
    }();
    return l;
}

namespace {

// Builds both halves of an ingredient record, which differ in the part digit at column 23 and in
// the piece of text they carry. The total of 0 and the width of -1 go with a text of varying
// length that runs from column 24 to the end of the line.
RecordLayout ingredientPart(const QString& part, bool first)
{
    return make(QStringLiteral("209 part ") + part, 0, Header(209, kRead, QStringLiteral("CODREP")),
                {Num(17, 6, QStringLiteral("CODPLU")), Fixed(23, QStringLiteral("part"), part),
                 Custom(24, -1, QStringLiteral("LISTA"), [first](const FieldSource& row) {
                     // Each part prepares the whole text again before cutting, so both count from
                     // the same characters and none is lost or sent twice at the cut.
                     const QString text = PreparedIngredients(row(QStringLiteral("LISTA")));
                     // A text of 1000 characters is split into 450 and 550; one of 450 or fewer
                     // leaves the second part empty.
                     return first ? text.left(450) : text.mid(450);
                 })});
}

}  // namespace

const RecordLayout& Layout209First()
{
    static const RecordLayout l = ingredientPart(QStringLiteral("0"), true);
    return l;
}

const RecordLayout& Layout209Rest()
{
    static const RecordLayout l = ingredientPart(QStringLiteral("1"), false);
    return l;
}

const RecordLayout& Layout243Delete()
{
    static const RecordLayout l =
        make(QStringLiteral("243 delete"), 17, Header(243, QStringLiteral("0001"), QStringLiteral("CODREP")),
             {Num(17, 1, QStringLiteral("LABELT"))});
    return l;
}

// Unlike 208, the fonts here are written as plain numbers and do not go through the B map or its
// log. The first run ends at column 43, where the flag words take over.
const RecordLayout& Layout243Write()
{
    static const RecordLayout l =
        make(QStringLiteral("243 write"), 57, Header(243, kRead, QStringLiteral("CODREP")),
             nums(17,
                  {{1, "LABELT"},
                   {2, "LABELN"},
                   {4, "LFLAG"},
                   {2, "TF1"},
                   {2, "TF2"},
                   {2, "TF3"},
                   {2, "TF4"},
                   {2, "INGFONT"},
                   {2, "ORGTEXT"},
                   {2, "ADVTEXT"},
                   {2, "PCKTEXT"},
                   {2, "SELTEXT"},
                   {2, "USETEXT"}})
                 + F{FlagField(44, QStringLiteral("DFLAGS")), FlagField(48, QStringLiteral("DSFLAG")),
                     Num(52, 3, QStringLiteral("SELOFF")), Num(55, 3, QStringLiteral("USEOFF"))});
    return l;
}

// The pointers stay valid for the whole run, since they lead to static layouts. Calling this
// builds every layout in the list.
QList<const RecordLayout*> AllCommandLayouts()
{
    QList<const RecordLayout*> all{&HeaderLayout(),     &Layout201(),       &Layout202(),          &Layout279(),
                                   &Layout204Delete(),  &Layout204Write(),  &Layout205Delete(),    &Layout205Write(),
                                   &Layout206Delete(),  &Layout206Write(),  &Layout221Delete(),    &Layout221Write(),
                                   &Layout221Closing(), &Layout235Unlock(), &Layout235Lock(),      &Layout236(0),
                                   &Layout236(1),       &Layout236(2),      &Layout236(3),         &Layout238(),
                                   &Layout207Delete(),  &Layout207Write(),  &Layout207DeleteAll(), &Layout208(),
                                   &Layout209First(),   &Layout209Rest(),   &Layout243Delete(),    &Layout243Write()};
    all.append(TableCommandLayouts());
    return all;
}

const RecordLayout* LayoutFor(const QString& line)
{
    // The index is built once, at the first lookup.
    static const QHash<QString, const RecordLayout*> byKey = [] {
        QHash<QString, const RecordLayout*> m;
        for (const RecordLayout* l : AllCommandLayouts()) {
            // Part 1 of 209 and the lock record of 235 have the same key as their siblings and
            // come later in the list, so inserting them would replace those; the code below
            // chooses between them by a column of the line.
            if (l == &HeaderLayout() || l == &Layout209Rest() || l == &Layout235Lock() || l == &Layout211(true)
                || l == &Layout215DeleteWork())
                continue;
            // Relies on the second and third fields being the fixed command and operation, so
            // every indexed layout must keep that order. The delete of all articles, for example,
            // gets the key 002070008.
            const auto f = l->fields();
            m.insert(f.at(1).fixed + f.at(2).fixed, l);
        }
        return m;
    }();
    // Columns 2 to 10 hold the command and the operation, without the leading 0. A line too short
    // for them gives a shorter key that matches nothing.
    const QString key = line.mid(1, 9);
    // The part digit stands in column 23, after the six digits of the article; anything but 1
    // counts as the first part.
    if (key == QLatin1String("002090000"))
        return line.mid(22, 1) == QLatin1String("1") ? &Layout209Rest() : &Layout209First();
    if (key == QLatin1String("002110000"))
        return &Layout211(line.mid(16, 1) == QLatin1String("1"));
    // Column 17 is the lock digit, and anything but 1 is taken as unlock.
    if (key == QLatin1String("002350000"))
        return line.mid(16, 1) == QLatin1String("1") ? &Layout235Lock() : &Layout235Unlock();
    // An unknown command or operation gives null, which the caller has to test for before using
    // the layout.
    return byKey.value(key, nullptr);
}

}  // namespace talvero::records
