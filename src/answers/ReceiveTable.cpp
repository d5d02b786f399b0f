/*
 * Takes a received line to its database row by the number of its command. ReceiveHandlers gives
 * the handler of a command: either a closure that runs ReceiveBySpec on an entry of ReceiveSpecs,
 * or one of the Receive functions for lines that a single spec cannot describe. ReceiveBySpec
 * drops lines that report an error, cuts the rest with the spec's layout, lets RowOf build the row
 * and hands both to StoreReceived. The two tables are built on first use and then kept unchanged,
 * which the closures need because they refer to the specs by reference.
 */
#include "answers/ReceiveTable.h"

#include "answers/AnswerLine.h"
#include "answers/AnswerTables.h"
#include "answers/ReadBackRows.h"
#include "records/CommandLayouts.h"
#include "records/ReceiveLayouts.h"
#include "records/TableLayouts.h"
#include "platform/basic/Strings.h"

namespace talvero::answers {

using records::RecordLayout;

// Anything other than "0" counts as no row, a blank or missing digit included.
bool CarriesRow(const QString& line) { return Cols(line, 7, 7) == QLatin1String("0"); }

// Columns are read in the order of the spec, so the failure noted is that of the first bad column.
// The row is returned even after a failure; the caller must look at fields.ok() or pass the fields
// on to StoreReceived.
ReceivedRow RowOf(const ReceiveSpec& spec, ReceivedFields& fields)
{
    ReceivedRow row{spec.table, {}, spec.deleteKey};
    for (const ColumnMap& c : spec.columns) {
        switch (c.take) {
        case Take::Number: row.set(c.column, basic::Variant(fields.number(c.field))); break;
        case Take::Text: row.set(c.column, fields.text(c.field)); break;
        case Take::Trimmed: row.set(c.column, basic::Trim(fields.text(c.field))); break;
        // A constant reads nothing from the line and so cannot fail it.
        case Take::Fixed: row.set(c.column, c.fixed); break;
        }
    }
    return row;
}

void ReceiveBySpec(const ReceiveSpec& spec, const QString& line)
{
    if (!CarriesRow(line))
        return;
    // The fields keep a reference to the layout, so layout() has to return one that outlives this
    // call.
    ReceivedFields fields(line, spec.layout());
    ReceivedRow row = RowOf(spec, fields);
    // ok() is tested first, so the key is looked up only with values that held. A line with a bad
    // field skips this test and goes on to StoreReceived, which logs it.
    if (spec.keepsUnsent && fields.ok() && !ReadBackByKey(row))
        return;
    // An empty refilled list stands for the spec's own table. Command 216 has to name its tables,
    // since its read refills FISSI as well as the FISSI2 its rows go to.
    StoreReceived(fields, {row}, spec.refilled.isEmpty() ? QStringList{spec.table} : spec.refilled, spec.reportFailure);
}

namespace {

// Without a field name the layout's field has the name of the column: num("CODREP") reads the
// field CODREP into the column CODREP.
ColumnMap num(const QString& column, const QString& field = {})
{
    return {column, field.isEmpty() ? column : field, Take::Number};
}
ColumnMap txt(const QString& column, const QString& field = {})
{
    return {column, field.isEmpty() ? column : field, Take::Text};
}
ColumnMap trimmed(const QString& column, const QString& field = {})
{
    return {column, field.isEmpty() ? column : field, Take::Trimmed};
}
// The field name stays empty because RowOf does not look at it for a constant.
ColumnMap fixed(const QString& column, const basic::Variant& value) { return {column, {}, Take::Fixed, value}; }

// Returns a list so that runs of number columns can be joined with + to other kinds while the
// order of the columns is kept.
QList<ColumnMap> nums(const QStringList& columns)
{
    QList<ColumnMap> out;
    for (const QString& c : columns)
        out << num(c);
    return out;
}

}  // namespace

// The entries are filled by position: after the columns come deleteKey, refilled, reportFailure
// and keepsUnsent. A lone true after two lists, as in 239, asks for the error box; false, true, as
// in 208, keeps unsent rows instead. An empty deleteKey means insert only. A key may include a
// constant column: 217 has CATEG fixed to 0, so it replaces only PKEY rows of that CATEG.
const QList<ReceiveSpec>& ReceiveSpecs()
{
    static const QList<ReceiveSpec> specs{
        {201,
         records::Layout201,
         "SCALECONF",
         nums({"CODREP", "CODBIL", "NPLU", "NARTG", "NSALLV", "NCHKS", "NCOLS", "NCST", "NSPO", "NPCH", "NPTX"})
             + QList{txt("CNFFLG")},
         {"CODREP", "CODBIL"},
         {}},
        {202,
         records::Layout202,
         "USER_CONF",
         nums({"CODREP", "CODBIL", "USMODE", "NSYMBOL", "PRINTOUT", "DEFREP", "TLUPRINT"})
             + QList{txt("USRCFG1"), txt("USRCFG2")},
         {},
         {}},
        {204, records::Layout204Write, "OPER", {num("CODOPE"), txt("DESOPE"), fixed("FLAG", 0)}, {}, {}},
        {239,
         records::ReceiveLayout239,
         "BILANCE_COM",
         nums({"CODREP", "CODBIL", "COMPORT", "METHOD"})
             + QList{txt("PRFLAG"), num("TIMEOUT"), num("WAITTIME"), fixed("INSTRING", QString()),
                     fixed("HPSTRING", QString()), fixed("CNSTRING", QString())},
         {},
         {},
         true},
        {277,
         records::ReceiveLayout277,
         "BILANCE_TOVA2",
         {num("CODREP"), num("CODBIL"), txt("FLAGBIL"), num("REFCOL"), fixed("FLAG", 0)},
         {},
         {},
         true},
        {279,
         records::ReceiveLayout279Answer,
         "BILANCE_TOVA",
         nums({"CODREP", "CODBIL", "NODELC", "NODELE"}) + QList{txt("FLAG")}
             + nums({"INGLEN", "DTLINES", "DTCOLS", "DTLLEN", "NSHORT"}),
         {},
         {},
         true},
        {206,
         records::Layout206Write,
         "REPARTI",
         {num("CODREP"), trimmed("DESREP"), num("REPPRI"), num("EANSCO"), fixed("FLAG", 0)},
         {},
         {}},
        {210,
         records::Layout210Write,
         "GMERCE",
         {num("CODREP"), num("CODGM"), txt("DESGM"), fixed("CODCPR", 0), fixed("FLAG", 0)},
         {},
         {}},
        {212, records::Layout212, "COMPANY", {txt("CODCOM"), txt("DESCOM")}, {}, {}},
        {219, records::Layout219Write, "DATETXT", {num("CODDESC"), txt("DESCRIZIONE"), fixed("FLAG", 0)}, {}, {}},
        {229,
         records::Layout229Write,
         "TDESC",
         {num("CODREP"), num("CODTES"), trimmed("DESCR1"), fixed("FLAG", 0)},
         {},
         {}},
        {208,
         records::Layout208,
         "ETIPLU",
         nums({"CODREP", "CODPLU", "LABELN"}) + QList{txt("LFLAG")}
             + nums({"TF1", "TF2", "TF3", "TF4", "INGFONT", "ORGTEXT", "ADVTEXT", "PCKTEXT", "SELTEXT", "USETEXT"})
             + QList{txt("DFLAGS"), txt("DSFLAG")}
             + nums({"NUTRI", "SELOFF", "USEOFF", "FIXWHT", "PLSWHT", "MI1WHT", "MI2WHT", "AVELEN", "SPLEN", "LBLPOS"})
             + QList{fixed("FLAG", 0)},
         {"CODREP", "CODPLU"},
         {},
         false,
         true},
        // Replaced by its label type, the key of the command's own delete record.
        {243,
         records::Layout243Write,
         "ETIREP",
         nums({"CODREP", "LABELT", "LABELN"}) + QList{txt("LFLAG")}
             + nums({"TF1", "TF2", "TF3", "TF4", "INGFONT", "ORGTEXT", "ADVTEXT", "PCKTEXT", "SELTEXT", "USETEXT"})
             + QList{txt("DFLAGS"), txt("DSFLAG"), num("SELOFF"), num("USEOFF"), fixed("FLAG", 0)},
         {"CODREP", "LABELT"},
         {},
         false,
         true},
        {216,
         records::Layout216,
         "FISSI2",
         nums({"CODREPARTO", "CODBILANCIA", "COD", "CODREP1", "CODPLU1", "CODREP2", "CODPLU2"})
             + QList{fixed("TIPOFUNZIONE", QStringLiteral("0"))},
         {"CODREPARTO", "CODBILANCIA", "COD"},
         {"FISSI", "FISSI2"}},
        // Replaced by department, scale and key number, so a second read does not add the keys again.
        {217,
         records::ReceiveLayout217,
         "PKEY",
         nums({"CODREP", "BILANCIA", "KEYNUM", "KEYREP", "KEYPLU"}) + QList{fixed("CATEG", 0), fixed("FLAG", 0)},
         {"CODREP", "BILANCIA", "KEYNUM", "CATEG"},
         {"PITTOGRAMMI", "PKEY"},
         false,
         true},
    };
    return specs;
}

const QHash<int, LineHandler>& ReceiveHandlers()
{
    // Each closure holds a reference to an element of the static spec list, so that list must not
    // change once this table is built.
    static const QHash<int, LineHandler> handlers = [] {
        QHash<int, LineHandler> h;
        for (const ReceiveSpec& spec : ReceiveSpecs())
            h.insert(spec.code, [&spec](const QString& line) { ReceiveBySpec(spec, line); });
        // insert() overwrites, so a code listed here and in ReceiveSpecs would lose its spec; at
        // present no code is in both.
        h.insert(200, Receive200);
        h.insert(207, Receive207);
        h.insert(209, Receive209);
        h.insert(211, Receive211);
        h.insert(213, Receive213);
        h.insert(214, Receive214);
        h.insert(215, Receive215);
        h.insert(218, Receive218);
        // 220 is a known code with an empty handler: a lookup finds it, but there is nothing to
        // call, so test the handler before calling it.
        h.insert(220, LineHandler{});
        h.insert(230, Receive230);
        h.insert(233, Receive233);
        h.insert(242, Receive242);
        h.insert(260, Receive260);
        // 261 is cut with the layout of 233 and fills the same two tables.
        h.insert(261, Receive233);
        h.insert(269, Receive269);
        h.insert(270, Receive270);
        h.insert(274, Receive274);
        return h;
    }();
    return handlers;
}

}  // namespace talvero::answers
