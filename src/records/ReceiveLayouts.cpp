/*
 * Describes answer lines as column tables which the shared RecordLayout code uses both to cut a
 * line into named fields and to compose one. Each layout is a function-local static, built on the
 * first call and handed out by reference, so callers may keep the reference but do not own it.
 * Body fields start at column 17, right after the 16-character header, and must follow one another
 * without gaps up to the declared length.
 */
#include "records/ReceiveLayouts.h"

#include "records/LayoutShorthand.h"

namespace talvero::records {

namespace {

using namespace shorthand;

// Hides the shorthand function of the same name and puts the "0000" operation header in front of
// the body. An empty department or scale name makes that header field fixed zeros, and cutting
// then returns it under "department" or "scale" instead of a column name.
RecordLayout make(int command, int length, const QString& department, const QString& scale,
                  const QList<FieldSpec>& body)
{
    return shorthand::make(QString::number(command), length, Header(command, kWrite, department, scale), body);
}

}  // namespace

// No builder writes 200.
const RecordLayout& ReceiveLayout200()
{
    // The "unused" field keeps columns 19 and 20 occupied, so that "count" starts at 21 as the
    // contiguity check expects.
    static const RecordLayout l = make(200, 102, {}, QStringLiteral("scale"),
                                       {Num(17, 2, QStringLiteral("CODBIL")), Num(19, 2, QStringLiteral("unused")),
                                        Num(21, 2, QStringLiteral("count")), Txt(23, 64, QStringLiteral("departments")),
                                        Num(87, 1, QStringLiteral("CODNET")), Num(88, 2, QStringLiteral("CODROV")),
                                        Num(90, 1, QStringLiteral("CODCIR")), Txt(91, 11, QStringLiteral("FIRMWARE")),
                                        Txt(102, 1, QStringLiteral("SCTYPE"))});
    return l;
}

// The answer carries the key's own department (KEYREP); the builder writes the record's there.
const RecordLayout& ReceiveLayout217()
{
    // CODREP (columns 11 to 14) and KEYREP (20 to 23) need different names, since a cut record is
    // keyed by field name and one would replace the other.
    static const RecordLayout l = make(217, 29, QStringLiteral("CODREP"), QStringLiteral("BILANCIA"),
                                       {Num(17, 3, QStringLiteral("KEYNUM")), Num(20, 4, QStringLiteral("KEYREP")),
                                        Num(24, 6, QStringLiteral("KEYPLU"))});
    return l;
}

// The answer's label data is the rest of the line, of any length; the builders write fixed widths.
const RecordLayout& ReceiveLayoutLabelData(int command)
{
    // Width -1 marks a field open to the end of the line; it has to be the last one, and the
    // declared length has to be 0. The three layouts differ only in the command number of their
    // header.
    static const RecordLayout w6 =
        make(230, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    static const RecordLayout w6Settings =
        make(242, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    static const RecordLayout tova =
        make(260, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    // 230 and any number other than 242 and 260 get the first layout.
    return command == 242 ? w6Settings : command == 260 ? tova : w6;
}

// One layout reads both keyboard answers: CODDEP at 32, where the 233 builder writes zeros.
const RecordLayout& ReceiveLayout233()
{
    // The fixed part ends at column 99 (96 + 4 - 1), so the open "keys" field starts at 100.
    static const RecordLayout l = make(233, 0, QStringLiteral("CODREP"), QStringLiteral("BILANCIA"),
                                       {Num(17, 3, QStringLiteral("KEYBOARD")), Num(20, 3, QStringLiteral("NUMFIX")),
                                        Num(23, 3, QStringLiteral("NUMOPE")), Num(26, 3, QStringLiteral("NUMTAR")),
                                        Num(29, 3, QStringLiteral("NUMDEP")), Txt(32, 64, QStringLiteral("CODDEP")),
                                        Txt(96, 4, QStringLiteral("FKEY")), Stored(100, -1, QStringLiteral("keys"))});
    return l;
}

// No builder writes 239.
const RecordLayout& ReceiveLayout239()
{
    static const RecordLayout l =
        make(239, 123, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
             {Num(17, 1, QStringLiteral("COMPORT")), Num(18, 3, QStringLiteral("METHOD")),
              Txt(21, 4, QStringLiteral("PRFLAG")), Num(25, 3, QStringLiteral("TIMEOUT")),
              Num(28, 3, QStringLiteral("WAITTIME")), Txt(31, 31, QStringLiteral("string1")),
              Txt(62, 31, QStringLiteral("string2")), Txt(93, 31, QStringLiteral("string3"))});
    return l;
}

// No builder writes 277.
const RecordLayout& ReceiveLayout277()
{
    static const RecordLayout l = make(277, 22, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Txt(17, 4, QStringLiteral("FLAGBIL")), Num(21, 2, QStringLiteral("REFCOL"))});
    return l;
}

// The 279 answer reads other columns than the 279 command writes.
const RecordLayout& ReceiveLayout279Answer()
{
    // FLAG is a Stored field: cutting takes its four columns, but composing appends the value
    // without padding. A value of another length would shift INGLEN and all fields after it.
    static const RecordLayout l = make(279, 43, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Num(17, 4, QStringLiteral("NODELC")), Num(21, 4, QStringLiteral("NODELE")),
                                        Stored(25, 4, QStringLiteral("FLAG")), Num(29, 4, QStringLiteral("INGLEN")),
                                        Num(33, 3, QStringLiteral("DTLINES")), Num(36, 2, QStringLiteral("DTCOLS")),
                                        Num(38, 3, QStringLiteral("DTLLEN")), Num(41, 3, QStringLiteral("NSHORT"))});
    return l;
}

// The list is kept by hand: a new layout is covered by callers that walk it only once it is added
// here. Label data appears three times because each command has its own object.
QList<const RecordLayout*> AllReceiveLayouts()
{
    return {&ReceiveLayout200(),          &ReceiveLayout217(),          &ReceiveLayoutLabelData(230),
            &ReceiveLayoutLabelData(242), &ReceiveLayoutLabelData(260), &ReceiveLayout233(),
            &ReceiveLayout239(),          &ReceiveLayout277(),          &ReceiveLayout279Answer()};
}

}  // namespace talvero::records
