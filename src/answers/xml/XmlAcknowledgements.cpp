// The answers to sent elements: the group tags open the section of their table, the element end
// tags write their LOG.APP line, a refused element marks its row, the network map gives the
// device states.
#include "answers/xml/XmlReaderState.h"
#include "db/Sql.h"
#include "platform/basic/Strings.h"
#include "state/NetworkState.h"
#include "state/TransferState.h"
#include "transfer/PendingSql.h"

#include <utility>
#include <vector>

namespace talvero::answers::xml {

using basic::Joined;

namespace {

// Both forms end in a blank, so the caller can append the next word directly. Department 0 stands
// for the whole network.
QString scopeOf(const XmlReaderState& s)
{
    return ReadsAs(s.department) == 0 ? QStringLiteral("RETE GENERALE ") : Joined({u"REPARTO ", s.department, u" "});
}

// Every refused element of a group marks its row: the reader's section stays open for the next.
void retryMark(XmlReaderState& s)
{
    // A refused deletion leaves its row unmarked.
    if (s.mode == Mode::Delete)
        return;
    // The call works on a copy, so whatever it does with the variable leaves the reader's section
    // as it was.
    int32_t section = s.section;
    transfer::PendingCmd_MarkKey(section, s.errorNumber, s.department, s.article, s.lotNumber);
}

void deviceState(XmlReaderState& s)
{
    const double n = ReadsAs(s.networkState);
    // Once one scale has reported state 2 the flag stays set, whatever the following scales
    // report.
    s.silentScale = s.silentScale || n == 2;
    // A state other than 0, 1 and 2 is shown as received.
    const QString state = n == 1 ? QStringLiteral("ATTIVA") : (n == 2 || n == 0) ? QStringLiteral("NON ATTIVA")
                                                                                 : s.networkState;
    QString description;
    db::Recordset rs = db::Select(db::Sql("SELECT DESBIL FROM BILANCE WHERE CODBIL = %1 AND CODTIP = '%2'")
                                      .number(static_cast<qint64>(ReadsAs(s.scale)))
                                      .text(transfer::CurrentNetworkCode));
    // A scale that is not in BILANCE is still reported, only without its name.
    if (!rs.eof()) {
        const auto v = rs.field(QStringLiteral("DESBIL"));
        description = v.isNull() ? QString() : v.toString();
    }
    // Scale 7 is shown as 07; longer numbers stay as they are.
    const QString scale = s.scale.size() < 2 ? s.scale.rightJustified(2, QLatin1Char('0')) : s.scale;
    const QString named = description.isEmpty() ? QString() : QStringLiteral(" - ") + description;
    s.logText = QStringLiteral("STATO BILANCIA ") + scale + named + QLatin1Char(' ') + state;
    // The name is cut to 50 characters for the list but not for the log. The flag is S for state 1
    // and N for the others, unknown ones included.
    transfer::NetworkStatusList.append({transfer::CurrentNetworkCode, (QStringLiteral("BILANCIA ") + scale + named).left(50),
                                        state == QLatin1String("ATTIVA") ? QStringLiteral("S") : QStringLiteral("N")});
    WriteLogLine(s);
    // line() appends to logText, so text left here would stand in front of the next sentence.
    s.logText.clear();
}

// Text already collected in logText stays in front, because the sentence is appended and not
// assigned.
void line(TagTable& t, const char* tag, std::function<QString(const XmlReaderState&)> text)
{
    Chain(t, QString::fromLatin1(tag), [text = std::move(text)](XmlReaderState& s) {
        s.logText += text(s);
        WriteLogLine(s);
    });
}

// The sentence of an element: each label followed by its value, the tail, then the operation.
struct Sentence {
    const char* tag;
    // Pointers to members keep the table free of any one reader: the values are fetched when the
    // end tag arrives, so they are those of the element just read.
    std::vector<std::pair<const char16_t*, QString XmlReaderState::*>> words;
    const char16_t* tail = u"";
};

// Static because the handlers hold references to its entries for as long as the tag table is used;
// a local table would leave them dangling.
const std::vector<Sentence>& sentences()
{
    using S = XmlReaderState;
    static const std::vector<Sentence> table{
        {"</department>", {{u"REPARTO ", &S::department}}},
        {"</article_group>", {{u"REPARTO ", &S::department}, {u" GRUPPO ", &S::group}}},
        {"</barcode>", {{u"BARCODE ", &S::barcodeNo}, {u" TIPO ", &S::barcodeType}}},
        {"</tare>", {{u"REPARTO ", &S::department}, {u" TARA ", &S::tare}}},
        {"</text>", {{u"TESTO ", &S::textNo}, {u" TIPO ", &S::textType}}},
        {"</department_specific_label>", {{u"REPARTO ", &S::department}, {u" ETICHETTA ", &S::label}}},
        {"</article_specific_label>",
         {{u"REPARTO ", &S::department}, {u" PLU ", &S::article}, {u" ETICHETTA ", &S::label}}},
        {"</ingredients>", {{u"REPARTO ", &S::department}, {u" PLU ", &S::article}}, u" INGREDIENTI"},
        {"</article_proof_of_origin_assignment>",
         {{u"REPARTO ", &S::department}, {u" PLU ", &S::article}},
         u" ASSEGN. TRACCIABILITA'"},
        {"</proof_of_origin_lot>", {{u"LOTTI TRACCIABILITA' ", &S::lotId}, {u" TIPO ", &S::lotType}}},
        {"</operator_no>", {{u"OPERATORE ", &S::operatorNo}}},
        {"</selfservice_keyboard_layout_configuration>",
         {{u"TASTI PITTO: REPARTO ", &S::keyboard}, {u" TASTO ", &S::key}}},
    };
    return table;
}

// For the tare entry with department 1 and tare 3 the result is "REPARTO 1 TARA 3 " followed by
// the operation text. The labels bring their own blanks; only the one before the operation is
// added here.
QString sentenceOf(const XmlReaderState& s, const Sentence& sentence)
{
    QString text;
    text.reserve(96);
    for (const auto& [label, field] : sentence.words)
        text.append(QStringView(label)).append(s.*field);
    return text.append(QStringView(sentence.tail)).append(QLatin1Char(' ')).append(s.operationText);
}

}  // namespace

void AddAcknowledgementTags(TagTable& t)
{
    using S = XmlReaderState;
    // The section number tells retryMark which table a refused element belongs to. Images, screen
    // layouts and self-service keys share section 7.
    static const std::pair<const char*, int> groups[] = {
        {"articles", 1},
        {"articles_ingredients", 2},
        {"article_proof_of_origin_assignments", 3},
        {"article_specific_labels", 4},
        {"departments", 5},
        {"proof_of_origin_lots", 6},
        {"images", 7},
        {"screen_layout_assignments", 7},
        {"selfservice_keyboard_layout_configurations", 7},
        {"article_groups", 8},
        {"tares", 9},
        {"operators", 10},
        {"department_specific_labels", 11},
    };
    // The opening tag sets the section and the closing tag puts it back to 0, so a refusal outside
    // any group is not marked against the group before it.
    for (const auto& [name, section] : groups) {
        const QString n = QLatin1String(name);
        Chain(t, QLatin1Char('<') + n + QLatin1Char('>'), [section](S& s) { s.section = section; });
        Chain(t, QStringLiteral("</") + n + QLatin1Char('>'), [](S& s) { s.section = 0; });
    }
    // The loop above has already given this tag its section; here the group of an earlier element
    // is dropped as well.
    Chain(t, QStringLiteral("<article_groups>"), [](S& s) { s.group.clear(); });
    // No section is set yet, because it depends on the type of each text.
    Chain(t, QStringLiteral("<texts>"), [](S& s) { s.inTexts = true; });
    Chain(t, QStringLiteral("</texts>"), [](S& s) {
        s.section = 0;
        s.inTexts = false;
    });
    Chain(t, QStringLiteral("</text_type>"), [](S& s) {
        // Only texts of type 2 have a section, 13; other types set 0 again, so a type 2 text does
        // not leave its section to the next one. The flag keeps a text_type outside the texts
        // group from changing the section.
        if (s.inTexts)
            s.section = ReadsAs(s.textType) == 2 ? 13 : 0;
    });
    Chain(t, QStringLiteral("<quantity_dependent_prices>"), [](S& s) { s.section = 19; });
    // These tags get a step that does nothing, so they have an entry in the table without touching
    // the state.
    for (const char* quiet :
         {"<barcodes>", "<article_ingredients>", "<proof_of_origin_type_definitions>",
          "</proof_of_origin_type_definitions>", "</taf_vat>", "</taf>", "</quantity_price_chain>",
          "<weight_origin_type>", "</weight_origin_type>", "<device_map>", "<keyboard_layout_configuration>",
          "<selfservice_keyboard_layout_configuration>"})
        Chain(t, QString::fromLatin1(quiet), [](S&) {});

    Chain(t, QStringLiteral("</article>"), [](S& s) {
        // Assigned rather than appended, so anything collected before is replaced.
        s.logText = Joined({scopeOf(s), u"PLU ", s.article, u" ", s.operationText});
        WriteLogLine(s);
    });
    // The reference is captured, not a copy; it stays valid because sentences() returns a static
    // table that is never changed.
    for (const Sentence& sentence : sentences())
        line(t, sentence.tag, [&sentence](const S& s) { return sentenceOf(s, sentence); });
    // Not part of the table because the word SHIFT appears only when the shift value is not 0,
    // which a fixed list of labels cannot express.
    line(t, "</keyboard_layout_configuration>", [](const S& s) {
        return Joined({u"TASTI FISSI: REPARTO ", s.keyboard, u" TASTO ", s.key,
                       QStringView(ReadsAs(s.shift) != 0 ? u" SHIFT " : u""), u" ", s.operationText});
    });
    line(t, "</date_time>", [](const S&) { return QStringLiteral("DATA/ORA BILANCE AGGIORNATA"); });
    Chain(t, QStringLiteral("</device_map>"), deviceState);
    Chain(t, QStringLiteral("</error_no>"), retryMark);
    Chain(t, QStringLiteral("</error>"), retryMark);
}

}  // namespace talvero::answers::xml
