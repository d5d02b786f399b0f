/*
 * Fixes where each field stands in a line or record of two article file formats and holds no other
 * logic. A 4PLU-SEQ line is described in two layers: the frame gives article, kind and data, and
 * the sheet of that kind divides the data part, whose positions start again at 1. Each function
 * builds its layout on the first call and returns that same object afterwards. Fields keeps only a
 * pointer to it, so the layouts have to stay static. Writers ask for fields by name, so a name
 * changed here must change there too, or the field reads empty.
 */
#include "importer/shell/PluSeqLayouts.h"

namespace talvero::importer {

using records::RecordLayout;
using records::Txt;

// Length -1 lets Data run to the line's end, so one frame serves data parts of different lengths.
// Twelve characters stand before Data, so data position n is line position n + 12: a Delete mark
// at data position 116 is at 128 in the line.
const RecordLayout& PluSeqFrame()
{
    static const RecordLayout layout(QStringLiteral("PluSeq"), 0,
                                     {Txt(1, 4, QStringLiteral("CodRep")), Txt(5, 6, QStringLiteral("CodPlu")),
                                      Txt(11, 2, QStringLiteral("Kind")), Txt(13, -1, QStringLiteral("Data"))});
    return layout;
}

// The fields join without a gap: 100 + 4 + 1 + 1 + 1 + 1 + 7 + 1 = 116, the length given to the
// layout. Widening one moves the start of every field after it.
const RecordLayout& PluSeqArticle()
{
    static const RecordLayout layout(QStringLiteral("PluSeq01"), 116,
                                     {Txt(1, 100, QStringLiteral("DesPlu")), Txt(101, 4, QStringLiteral("CodGm")),
                                      Txt(105, 1, QStringLiteral("CodPre")), Txt(106, 1, QStringLiteral("CodIva1")),
                                      Txt(107, 1, QStringLiteral("CodIva2")), Txt(108, 1, QStringLiteral("Prefis")),
                                      Txt(109, 7, QStringLiteral("Gleam")), Txt(116, 1, QStringLiteral("Delete"))});
    return layout;
}

// Price5 stands apart from the other four prices, at 75 behind Unused1 (64 + 11), so a price's
// start does not follow from its number. Unused2 fills 83 to 115 and keeps Delete at 116.
const RecordLayout& PluSeqPrices()
{
    static const RecordLayout layout(QStringLiteral("PluSeq02"), 116,
                                     {Txt(1, 13, QStringLiteral("San")), Txt(14, 2, QStringLiteral("CodTara")),
                                      Txt(16, 8, QStringLiteral("Price1")), Txt(24, 8, QStringLiteral("Price2")),
                                      Txt(32, 8, QStringLiteral("Price3")), Txt(40, 8, QStringLiteral("Price4")),
                                      Txt(48, 8, QStringLiteral("QtaLi1")), Txt(56, 8, QStringLiteral("QtaLi2")),
                                      Txt(64, 11, QStringLiteral("Unused1")), Txt(75, 8, QStringLiteral("Price5")),
                                      Txt(83, 33, QStringLiteral("Unused2")), Txt(116, 1, QStringLiteral("Delete"))});
    return layout;
}

// This data part ends at 37 with DateCode3 and has no Delete field, unlike kinds 01, 02 and 07.
const RecordLayout& PluSeqLabel()
{
    static const RecordLayout layout(
        QStringLiteral("PluSeq05"), 37,
        {Txt(1, 2, QStringLiteral("LABELN")), Txt(3, 1, QStringLiteral("LFLAG")), Txt(4, 2, QStringLiteral("TF1")),
         Txt(6, 2, QStringLiteral("TF2")), Txt(8, 2, QStringLiteral("TF3")), Txt(10, 2, QStringLiteral("INGFONT")),
         Txt(12, 2, QStringLiteral("ORGTEXT")), Txt(14, 2, QStringLiteral("ADVTEXT")),
         Txt(16, 2, QStringLiteral("PCKTEXT")), Txt(18, 2, QStringLiteral("SELTEXT")),
         Txt(20, 2, QStringLiteral("USETEXT")), Txt(22, 5, QStringLiteral("NUTRI")),
         Txt(27, 3, QStringLiteral("SELOFF")), Txt(30, 3, QStringLiteral("USEOFF")), Txt(33, 2, QStringLiteral("TF4")),
         Txt(35, 1, QStringLiteral("DateCode1")), Txt(36, 1, QStringLiteral("DateCode2")),
         Txt(37, 1, QStringLiteral("DateCode3"))});
    return layout;
}

const RecordLayout& PluSeqTraceability()
{
    static const RecordLayout layout(QStringLiteral("PluSeq06"), 23,
                                     {Txt(1, 20, QStringLiteral("TrcDir")), Txt(21, 3, QStringLiteral("TrcType"))});
    return layout;
}

// IMGNAME takes 40 to 115, which leaves 116 for Delete; InsPKey compares that one character with
// "A".
const RecordLayout& PluSeqPictureKey()
{
    static const RecordLayout layout(QStringLiteral("PluSeq07"), 116,
                                     {Txt(1, 2, QStringLiteral("BILANCIA")), Txt(3, 3, QStringLiteral("KEYNUM")),
                                      Txt(6, 1, QStringLiteral("CATEG")), Txt(7, 1, QStringLiteral("DISABLED")),
                                      Txt(8, 30, QStringLiteral("SHORTTEXT")), Txt(38, 2, QStringLiteral("SHELF_NO")),
                                      Txt(40, 76, QStringLiteral("IMGNAME")), Txt(116, 1, QStringLiteral("Delete"))});
    return layout;
}

const RecordLayout& PluSeqDateText()
{
    static const RecordLayout layout(QStringLiteral("PluSeq20"), 32,
                                     {Txt(1, 2, QStringLiteral("CodDesc")), Txt(3, 30, QStringLiteral("Descrizione"))});
    return layout;
}

// Starts count from 0 here but from 1 in the Txt sheets above: CodPlu at offset 2 begins with the
// third character. End covers offsets 66 and 67, where FixedRecordEnds expects the CR LF.
const RecordLayout& PluCorl()
{
    static const RecordLayout layout = RecordLayout::fromOffsets(QStringLiteral("PluCorl"), 68,
                                                                 {{QStringLiteral("CodRep"), 0, 2},
                                                                  {QStringLiteral("CodPlu"), 2, 3},
                                                                  {QStringLiteral("SAN"), 5, 6},
                                                                  {QStringLiteral("DesPLU1"), 11, 20},
                                                                  {QStringLiteral("DesPLU2"), 31, 20},
                                                                  {QStringLiteral("PriceCode"), 51, 1},
                                                                  {QStringLiteral("ShortCodeFlag"), 52, 1},
                                                                  {QStringLiteral("CodGm"), 53, 3},
                                                                  {QStringLiteral("Price"), 56, 6},
                                                                  {QStringLiteral("CodTara"), 62, 4},
                                                                  {QStringLiteral("End"), 66, 2}});
    return layout;
}

}  // namespace talvero::importer
