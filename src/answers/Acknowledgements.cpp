// The acknowledgement handlers: one LOG.APP sentence per answered record, and the retry mark of
// a refused insert or change.
#include "answers/AnswerLine.h"
#include "answers/AnswerTables.h"
#include "common/TransferLogs.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "records/AnswerKeys.h"
#include "transfer/PendingSql.h"

#include <exception>

namespace talvero::answers {

namespace {

// Picks how `sentence` fills the part between the title and the result texts. DeptScale adds the
// bare department without looking for department 0, so the titles of its rows end in "REPARTO "
// themselves: 201 for department 0012 and scale 03 starts "CFG. BILANCIA:REPARTO 0012 BILANCIA
// 03".
enum class Shape {
    Keyed,  // title + scope + label + key
    Scope,  // title + scope
    DeptScale,  // title + department + " BILANCIA " + scale
    Custom,  // title + what `middle` makes of the line
};

// One row covers all the commands in `codes`. `label`, `keyFirst` and `keyLast` are read for Keyed
// only, `middle` for Custom only. A Custom row must set `middle`, because `sentence` calls it
// unchecked and an empty std::function throws. Each number in `retrySlots` gets its own mark call;
// an empty list means the answer is only logged.
struct AckSpec {
    QList<int> codes;
    QString title;
    Shape shape;
    QString label;
    int keyFirst = 0;
    int keyLast = 0;
    QList<int> retrySlots;
    std::function<QString(const QString& line)> middle = {};
};

// The views point into `line` and must not outlive it; `department` and `scale` give copies for
// building strings.
QStringView departmentOf(const QString& line) { return ColsView(line, 11, 14); }
QStringView scaleOf(const QString& line) { return ColsView(line, 15, 16); }
QString department(const QString& line) { return departmentOf(line).toString(); }
QString scale(const QString& line) { return scaleOf(line).toString(); }

// "REPARTO 0012 " for a department, "RETE GENERALE " for the whole network (department 0),
// added to a text.
void appendScope(QString& text, const QString& line)
{
    // Judged by value, so blanks or letters count as the whole network just as "0000" does. The
    // text keeps the field as received, zeros included, and both branches end in a blank for the
    // label that follows.
    if (LeadingValue(departmentOf(line)) != 0)
        text.append(QLatin1String("REPARTO ")).append(departmentOf(line)).append(QLatin1Char(' '));
    else
        text.append(QLatin1String("RETE GENERALE "));
}

QString scope(const QString& line)
{
    QString text;
    appendScope(text, line);
    return text;
}

// The key is two columns wide for 270 and four for 301 and 1301, which share its row. The command
// is compared as five-column text, so its leading zeros matter.
QString traceTextKey(const QString& line)
{
    return Cols(line, 2, 6) == QLatin1String("00270") ? Cols(line, 17, 18) : Cols(line, 17, 20);
}

// Four key columns for 302 and 1302, three for 287, the remaining command of that row.
QString shortCodeKey(const QString& line)
{
    const QString code = Cols(line, 2, 6);
    return code == QLatin1String("00302") || code == QLatin1String("01302") ? Cols(line, 17, 20) : Cols(line, 17, 19);
}

QString labelNumber(const QString& line) { return QStringLiteral(" ETICHETTA ") + Cols(line, 17, 18); }

const QList<AckSpec>& specs()
{
    using S = Shape;
    // Built once on first use and never changed, which matters because the handlers keep
    // references to its rows. Labels that begin with a blank follow the scope's own closing blank,
    // so the logged text has two there: 215 gives "TARE:REPARTO 0012  TARA 05".
    static const QList<AckSpec> table{
        {{201}, "CFG. BILANCIA:REPARTO ", S::DeptScale, {}, 0, 0, {}},
        {{202}, "CFG. UTENTE:REPARTO ", S::DeptScale, {}, 0, 0, {}},
        {{204}, "OPERATORI:", S::Keyed, "OPERATORE ", 17, 19, {10}},
        {{205}, "GRUPPI A SEGUIRE IL CLIENTE:", S::Keyed, "GRUPPO ", 17, 18, {16}},
        {{206}, "REPARTO:", S::Keyed, "REPARTO ", 17, 20, {5}},
        {{207}, "ARTICOLI:", S::Keyed, "PLU ", 17, 22, {1}},
        {{208}, "DATI ETIC.PLU:", S::Keyed, "PLU ", 17, 22, {4}},
        {{209},
         "INGREDIENTI:",
         S::Custom,
         {},
         0,
         0,
         {2},
         [](const QString& l) {
             return basic::Joined({scope(l), u"PLU ", ColsView(l, 17, 22), u" BLOCCO ", ColsView(l, 23, 23)});
         }},
        {{210}, "GRUPPI MERCEOLOGICI:", S::Keyed, "GRUPPO MERCEOLOGICO ", 17, 20, {8}},
        {{211},
         "TESTI CLIENTE: ",
         S::Custom,
         {},
         0,
         0,
         {},
         [](const QString& l) {
             // A blank or a letter in column 17 reads as 0 too and so gives INIZIO; a digit from 1
             // to 9 gives FINE.
             return scope(l)
                 + (LeadingValue(Cols(l, 17, 17)) == 0 ? QStringLiteral(" TESTO CLIENTE INIZIO ")
                                                       : QStringLiteral(" TESTO CLIENTE FINE "));
         }},
        {{212}, "TESTO CLIENTE ETICHETTA:", S::Scope, {}, 0, 0, {}},
        {{213}, "TESTO PUBBLIC. REPARTO:", S::Scope, {}, 0, 0, {}},
        {{214}, "CODICI EAN REPARTO:", S::Keyed, " CODICE EAN ", 17, 18, {}},
        {{215}, "TARE:", S::Keyed, " TARA ", 17, 18, {9}},
        {{216}, "TASTI FISSI:", S::Keyed, " TASTO ", 17, 19, {}},
        {{217}, "TASTI PITTO:", S::Keyed, " TASTO ", 17, 19, {7}},
        {{218}, "TABELLA IVA:", S::Keyed, " CODICE IVA ", 17, 18, {}},
        {{219}, "TESTI DATA:", S::Keyed, " TESTO ", 17, 18, {13}},
        {{220}, "TESTI PUBBLICITARI:", S::Keyed, " TESTO ", 17, 18, {}},
        {{221}, "MARKUP/DISCOUNT:", S::Keyed, " NUM. ", 17, 17, {17}},
        // The closing record of the mark-ups goes out under 262.
        {{262}, "MARKUP/DISCOUNT:", S::Custom, {}, 0, 0, {17},
         [](const QString& l) { return scope(l) + QStringLiteral("FINE TABELLA"); }},
        {{229}, "TESTI DESC.REPARTO:", S::Keyed, " TESTO ", 17, 20, {18}},
        {{230}, "ETICHETTA W6:", S::Custom, {}, 0, 0, {}, labelNumber},
        {{233}, "TASTIERA OPERATORE:", S::Scope, {}, 0, 0, {}},
        {{235}, "BILANCE BLOCCO/SBLOCCO:", S::Scope, {}, 0, 0, {}},
        {{236}, "PULIZIA TURNO LAVORO:", S::Scope, {}, 0, 0, {}},
        {{238}, "DATA/ORA BILANCE:", S::Scope, {}, 0, 0, {}},
        {{242}, "ETICHETTA W6 PARAMETRI:", S::Custom, {}, 0, 0, {}, labelNumber},
        {{243},
         "DATI ETICHETTA REPARTO:",
         S::Custom,
         {},
         0,
         0,
         {11},
         [](const QString& l) { return department(l) + QStringLiteral(" ETICHETTA ") + Cols(l, 17, 17); }},
        {{260}, "ETICHETTA TOVA:", S::Custom, {}, 0, 0, {}, labelNumber},
        {{261}, "CONF. TASTIERA OPERATORE:REPARTO ", S::DeptScale, {}, 0, 0, {}},
        {{269}, "TRC. ASSOC. PLU/TESTO:", S::Keyed, " PLU ", 17, 22, {14}},
        {{270, 301, 1301},
         "TRC. TESTI: ",
         S::Custom,
         {},
         0,
         0,
         {6, 15},
         [](const QString& l) {
             // Does not use `scope`, whose closing blank would double the one that opens " TESTO
             // ": department 0012 with text 05 under 270 gives "REPARTO 0012 TESTO 05".
             return (LeadingValue(department(l)) != 0 ? QStringLiteral("REPARTO ") + department(l)
                                                      : QStringLiteral("RETE GENERALE"))
                 + QStringLiteral(" TESTO ") + traceTextKey(l);
         }},
        {{274}, "FASE EURO:BILANCIA ", S::Custom, {}, 0, 0, {}, scale},
        {{279}, "CFG. TOVA:REPARTO ", S::DeptScale, {}, 0, 0, {}},
        {{287, 302, 1302}, "CODICI BREVI: CODICE ", S::Custom, {}, 0, 0, {6, 12}, shortCodeKey},
        {{288},
         "TRC. ASSOC.: REP ",
         S::Custom,
         {},
         0,
         0,
         {3},
         [](const QString& l) { return department(l) + QStringLiteral(" PLU ") + Cols(l, 17, 22); }},
    };
    return table;
}

// The sentence of an answered record, put together in one string.
QString sentence(const AckSpec& spec, const QString& line)
{
    QString text;
    text.reserve(128);
    text.append(spec.title);
    switch (spec.shape) {
    case Shape::Keyed:
        appendScope(text, line);
        text.append(spec.label).append(ColsView(line, spec.keyFirst, spec.keyLast));
        break;
    case Shape::Scope: appendScope(text, line); break;
    case Shape::DeptScale:
        text.append(departmentOf(line)).append(QLatin1String(" BILANCIA ")).append(scaleOf(line));
        break;
    case Shape::Custom: text.append(spec.middle(line)); break;
    }
    // The operation text comes before the error text although its column is the later one. A digit
    // without a text adds nothing but its blank stays, so error 0 leaves the sentence ending in a
    // blank: "REPARTO:REPARTO 0012 REPARTO 0003 INSERITO/MODIFICATO ".
    const QStringView error = ColsView(line, 7, 7), operation = ColsView(line, 10, 10);
    return text.append(QLatin1Char(' '))
        .append(AnswerOperationText(operation))
        .append(QLatin1Char(' '))
        .append(AnswerErrorText(error));
}

// The key columns a retry mark reads, by slot and command; none for the slots that only drop
// their deferred SQL.
std::optional<std::pair<int, int>> markKey(int slot, const QString& line)
{
    // Keys start in column 17, so a width of 6 gives columns 17 to 22.
    const auto keyOf = [](int command) { return std::pair{17, 16 + records::AnswerKeyWidth(command)}; };
    // These slots belong to the rows of 207, 208, 209 and 288. All are checked with the key width
    // of 207, whatever command the line carries.
    if (slot >= 1 && slot <= 4)
        return keyOf(207);
    if (slot != 6)
        return std::nullopt;
    // Slot 6 is shared by the text and the short code rows, so here the line's own command decides
    // the width. 302, 1301 and 1302 have no case and take the width of 301.
    const auto command = static_cast<int>(LeadingValue(ColsView(line, 2, 6)));
    switch (command) {
    case 270:
    case 287:
    case 289: return keyOf(command);
    default: return keyOf(301);
    }
}

// A mark goes only by a department and key that are digits: anything else in them is not a
// row of ours and is never put into a statement.
bool markable(int slot, const QString& line)
{
    const auto key = markKey(slot, line);
    if (!key)
        return true;
    // The test is whether a number could be read, not what it is: department 0000 passes, while a
    // blank or signed field does not.
    return basic::DigitsNumber(departmentOf(line)) && basic::DigitsNumber(ColsView(line, key->first, key->second));
}

// Error and operation are handed on unjudged, so accepted answers reach the mark call as well as
// refused ones. A slot that is not markable, or whose call throws a std::exception, is passed
// over: the row of 270 still tries slot 15 after slot 6 fails, and the sentence is logged in every
// such case.
void acknowledge(const AckSpec& spec, const QString& line)
{
    const QString error = Cols(line, 7, 7);
    const QString operation = Cols(line, 10, 10);
    for (int slot : spec.retrySlots) {
        if (!markable(slot, line))
            continue;
        try {
            int32_t s = slot;
            transfer::PendingCmd_MarkLine(s, error, operation, line);
        } catch (const std::exception&) {}
    }
    common::WriteAnswerLog(sentence(spec, line));
}

}  // namespace

// Column 10 is a result here, not an operation digit: nonzero is NEGATIVA, and 0, a blank or a
// letter is POSITIVA.
void Answer809(const QString& line)
{
    common::WriteAnswerLog(
        QStringLiteral("CHIUSURA SERALE:") + scope(line) + QLatin1Char(' ')
        + (LeadingValue(Cols(line, 10, 10)) != 0 ? QStringLiteral(" NEGATIVA") : QStringLiteral(" POSITIVA")));
}

const QHash<int, LineHandler>& AcknowledgementHandlers()
{
    // The lambdas hold references into the table of `specs`. Because that static is completed
    // while this one is being built, it is also destroyed after it, so the references stay good as
    // long as the handlers exist.
    static const QHash<int, LineHandler> handlers = [] {
        QHash<int, LineHandler> h;
        for (const AckSpec& spec : specs())
            for (int code : spec.codes)
                h.insert(code, [&spec](const QString& line) { acknowledge(spec, line); });
        // `insert` replaces an existing entry, so these fixed rows would win over a table row with
        // the same number. The empty handlers of 200 and 239 must be tested before a call.
        h.insert(5, Answer5);
        h.insert(200, LineHandler{});
        h.insert(239, LineHandler{});
        h.insert(809, Answer809);
        return h;
    }();
    return handlers;
}

}  // namespace talvero::answers
