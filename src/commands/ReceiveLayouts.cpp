/*
 * Describes, field by field, the records of the receive commands. Each accessor builds its layout
 * through make on the first call, keeps it in a function-local static and returns a reference to
 * that one object, so callers share it and never own it. make puts the common header before the
 * body, and each body here starts at position 17. AllReceiveLayouts gathers the same objects for
 * code that has to go through them all.
 */
#include "commands/ReceiveLayouts.h"

namespace talvero::commands {

namespace {

// Layouts are built on first use, not at program start, so this string exists by then. A static
// initialiser in another source file that asked for a layout could run before it.
const QString kWrite = QStringLiteral("0000");

// department and scale are the field names handed to Header; an empty one means the layout names
// no such field. Body positions count from 1 and include the header, so a fixed length equals the
// last field's start plus its width minus 1: for command 210 that is 41 + 4 - 1 = 44. Adding or
// widening a field means moving the later positions and the length with it.
RecordLayout make(int command, int length, const QString& department, const QString& scale,
                  const QList<FieldSpec>& body)
{
    QList<FieldSpec> fields = Header(command, kWrite, department, scale);
    fields.append(body);
    return RecordLayout(QString::number(command), length, std::move(fields));
}

}  // namespace

const RecordLayout& ReceiveLayout200()
{
    // The one-character SCTYPE at position 102 closes the record, which gives the length 102. The
    // field named unused holds positions 19 and 20, so leaving it out would need no shift but
    // would leave a gap before count.
    static const RecordLayout l = make(200, 102, {}, QStringLiteral("scale"),
                                       {Num(17, 2, QStringLiteral("CODBIL")), Num(19, 2, QStringLiteral("unused")),
                                        Num(21, 2, QStringLiteral("count")), Txt(23, 64, QStringLiteral("departments")),
                                        Num(87, 1, QStringLiteral("CODNET")), Num(88, 2, QStringLiteral("CODROV")),
                                        Num(90, 1, QStringLiteral("CODCIR")), Txt(91, 11, QStringLiteral("FIRMWARE")),
                                        Txt(102, 1, QStringLiteral("SCTYPE"))});
    return l;
}

const RecordLayout& ReceiveLayout210()
{
    static const RecordLayout l = make(210, 44, QStringLiteral("CODREP"), {},
                                       {Num(17, 4, QStringLiteral("CODGM")), ScaleTxt(21, 20, QStringLiteral("DESGM")),
                                        Num(41, 4, QStringLiteral("CODCPR"))});
    return l;
}

const RecordLayout& ReceiveLayout211()
{
    // The one-digit kind stands before the text, which fills the remaining 140 characters,
    // positions 18 to 157.
    static const RecordLayout l = make(211, 157, QStringLiteral("CODREP"), {},
                                       {Num(17, 1, QStringLiteral("kind")), Txt(18, 140, QStringLiteral("text"))});
    return l;
}

const RecordLayout& ReceiveLayout212()
{
    static const RecordLayout l =
        make(212, 88, {}, {}, {Txt(17, 2, QStringLiteral("CODCOM")), ScaleTxt(19, 70, QStringLiteral("DESCOM"))});
    return l;
}

const RecordLayout& ReceiveLayout213()
{
    static const RecordLayout l = make(213, 116, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {ScaleTxt(17, 100, QStringLiteral("DESSCO1"))});
    return l;
}

const RecordLayout& ReceiveLayout214()
{
    static const RecordLayout l = make(214, 32, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Txt(17, 2, QStringLiteral("CODEAN")), Num(19, 1, QStringLiteral("type")),
                                        Txt(20, 13, QStringLiteral("DESEAN"))});
    return l;
}

const RecordLayout& ReceiveLayout215()
{
    static const RecordLayout l = make(215, 26, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Num(17, 2, QStringLiteral("CODTARA")), Num(19, 8, QStringLiteral("TARAW"))});
    return l;
}

const RecordLayout& ReceiveLayout216()
{
    // The header names here are CODREPARTO and CODBILANCIA, not the CODREP and CODBIL of most
    // neighbours. Code that looks fields up by name has to use the names of the layout at hand.
    // The body holds two pairs of a four-digit and a six-digit number, at 20 and at 30.
    static const RecordLayout l = make(216, 39, QStringLiteral("CODREPARTO"), QStringLiteral("CODBILANCIA"),
                                       {Num(17, 3, QStringLiteral("COD")), Num(20, 4, QStringLiteral("CODREP1")),
                                        Num(24, 6, QStringLiteral("CODPLU1")), Num(30, 4, QStringLiteral("CODREP2")),
                                        Num(34, 6, QStringLiteral("CODPLU2"))});
    return l;
}

const RecordLayout& ReceiveLayout217()
{
    // The scale field is called BILANCIA here, as in layout 233. KEYREP in the body is a field of
    // its own beside the header's CODREP.
    static const RecordLayout l = make(217, 29, QStringLiteral("CODREP"), QStringLiteral("BILANCIA"),
                                       {Num(17, 3, QStringLiteral("KEYNUM")), Num(20, 4, QStringLiteral("KEYREP")),
                                        Num(24, 6, QStringLiteral("KEYPLU"))});
    return l;
}

const RecordLayout& ReceiveLayout218()
{
    // The value is split over two fields of two digits, without a decimal sign: 22 in whole and 50
    // in hundredths stand for 22.50.
    static const RecordLayout l = make(218, 22, {}, {},
                                       {Num(17, 2, QStringLiteral("CODIVA")), Num(19, 2, QStringLiteral("whole")),
                                        Num(21, 2, QStringLiteral("hundredths"))});
    return l;
}

const RecordLayout& ReceiveLayout219()
{
    static const RecordLayout l =
        make(219, 48, {}, {}, {Num(17, 2, QStringLiteral("CODDESC")), ScaleTxt(19, 30, QStringLiteral("DESCRIZIONE"))});
    return l;
}

const RecordLayout& ReceiveLayout229()
{
    static const RecordLayout l =
        make(229, 120, QStringLiteral("CODREP"), {},
             {Num(17, 4, QStringLiteral("CODTES")), ScaleTxt(21, 100, QStringLiteral("DESCR1"))});
    return l;
}

// The three label commands share one field list and differ in the command number their header
// carries. Any command other than 242 and 260 gets the layout of 230, with no error for an unknown
// number. The first call builds all three, whichever is asked for.
const RecordLayout& ReceiveLayoutLabelData(int command)
{
    // ETIDATA has width -1 and the layout has length 0, as this data has no fixed size. In this
    // file the two values go together, and such a field comes last, since no later position could
    // be fixed.
    static const RecordLayout w6 =
        make(230, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    static const RecordLayout w6Settings =
        make(242, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    static const RecordLayout tova =
        make(260, 0, {}, {}, {Num(17, 2, QStringLiteral("ETINUM")), Stored(19, -1, QStringLiteral("ETIDATA"))});
    return command == 242 ? w6Settings : command == 260 ? tova : w6;
}

const RecordLayout& ReceiveLayout233()
{
    // The part up to position 99 is fixed, ending with the four characters of FKEY at 96; keys
    // takes what follows from position 100, so the whole record has no set length.
    static const RecordLayout l = make(233, 0, QStringLiteral("CODREP"), QStringLiteral("BILANCIA"),
                                       {Num(17, 3, QStringLiteral("KEYBOARD")), Num(20, 3, QStringLiteral("NUMFIX")),
                                        Num(23, 3, QStringLiteral("NUMOPE")), Num(26, 3, QStringLiteral("NUMTAR")),
                                        Num(29, 3, QStringLiteral("NUMDEP")), Txt(32, 64, QStringLiteral("CODDEP")),
                                        Txt(96, 4, QStringLiteral("FKEY")), Stored(100, -1, QStringLiteral("keys"))});
    return l;
}

const RecordLayout& ReceiveLayout239()
{
    // Three strings of 31 characters start at 31, 62 and 93, so the record ends at 93 + 31 - 1 =
    // 123.
    static const RecordLayout l =
        make(239, 123, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
             {Num(17, 1, QStringLiteral("COMPORT")), Num(18, 3, QStringLiteral("METHOD")),
              Txt(21, 4, QStringLiteral("PRFLAG")), Num(25, 3, QStringLiteral("TIMEOUT")),
              Num(28, 3, QStringLiteral("WAITTIME")), Txt(31, 31, QStringLiteral("string1")),
              Txt(62, 31, QStringLiteral("string2")), Txt(93, 31, QStringLiteral("string3"))});
    return l;
}

const RecordLayout& ReceiveLayout269()
{
    static const RecordLayout l = make(269, 42, QStringLiteral("CODREP"), {},
                                       {Num(17, 6, QStringLiteral("CODPLU")), Txt(23, 20, QStringLiteral("TRCDIR"))});
    return l;
}

const RecordLayout& ReceiveLayout277()
{
    static const RecordLayout l = make(277, 22, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Txt(17, 4, QStringLiteral("FLAGBIL")), Num(21, 2, QStringLiteral("REFCOL"))});
    return l;
}

const RecordLayout& ReceiveLayout279Answer()
{
    // FLAG is a Stored field like the label data, but with a set width of 4, so the fields after
    // it keep fixed positions and the length 43 holds.
    static const RecordLayout l = make(279, 43, QStringLiteral("CODREP"), QStringLiteral("CODBIL"),
                                       {Num(17, 4, QStringLiteral("NODELC")), Num(21, 4, QStringLiteral("NODELE")),
                                        Stored(25, 4, QStringLiteral("FLAG")), Num(29, 4, QStringLiteral("INGLEN")),
                                        Num(33, 3, QStringLiteral("DTLINES")), Num(36, 2, QStringLiteral("DTCOLS")),
                                        Num(38, 3, QStringLiteral("DTLLEN")), Num(41, 3, QStringLiteral("NSHORT"))});
    return l;
}

QList<const RecordLayout*> AllReceiveLayouts()
{
    // The pointers refer to the function-local statics, so they stay valid until program exit and
    // must not be deleted. Calling this builds every layout not built yet. The list is kept by
    // hand: a new accessor has to be added here, and a new label command needs its own entry with
    // its number, or it is missed by code that walks the list.
    return {&ReceiveLayout200(),          &ReceiveLayout210(),          &ReceiveLayout211(),
            &ReceiveLayout212(),          &ReceiveLayout213(),          &ReceiveLayout214(),
            &ReceiveLayout215(),          &ReceiveLayout216(),          &ReceiveLayout217(),
            &ReceiveLayout218(),          &ReceiveLayout219(),          &ReceiveLayout229(),
            &ReceiveLayoutLabelData(230), &ReceiveLayoutLabelData(242), &ReceiveLayoutLabelData(260),
            &ReceiveLayout233(),          &ReceiveLayout239(),          &ReceiveLayout269(),
            &ReceiveLayout277(),          &ReceiveLayout279Answer()};
}

}  // namespace talvero::commands
