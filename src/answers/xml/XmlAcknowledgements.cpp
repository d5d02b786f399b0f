// The answers to sent elements: the group tags open the section of their table, the element end
// tags write their LOG.APP line, a refused element marks its row, the network map gives the
// device states.
#include "answers/xml/XmlReaderState.h"
#include "db/Sql.h"
#include "state/NetworkState.h"
#include "state/TransferState.h"
#include "transfer/PendingSql.h"

namespace talvero::answers::xml {

namespace {

QString scopeOf(const XmlReaderState& s)
{
    return ReadsAs(s.department) == 0 ? QStringLiteral("RETE GENERALE ")
                                      : QStringLiteral("REPARTO ") + s.department + QLatin1Char(' ');
}

// Every refused element of a group marks its row: the reader's section stays open for the next.
void retryMark(XmlReaderState& s)
{
    if (s.mode == Mode::Delete)
        return;
    int32_t section = s.section;
    transfer::PendingCmd_MarkKey(section, s.errorNumber, s.department, s.article, s.lotNumber);
}

void deviceState(XmlReaderState& s)
{
    const double n = ReadsAs(s.networkState);
    s.silentScale = s.silentScale || n == 2;
    const QString state = n == 1 ? QStringLiteral("ATTIVA") : (n == 2 || n == 0) ? QStringLiteral("NON ATTIVA")
                                                                                 : s.networkState;
    QString description;
    db::Recordset rs = db::Select(db::Sql("SELECT DESBIL FROM BILANCE WHERE CODBIL = %1 AND CODTIP = '%2'")
                                      .number(static_cast<qint64>(ReadsAs(s.scale)))
                                      .text(transfer::CurrentNetworkCode));
    if (!rs.eof()) {
        const auto v = rs.field(QStringLiteral("DESBIL"));
        description = v.isNull() ? QString() : v.toString();
    }
    const QString scale = s.scale.size() < 2 ? s.scale.rightJustified(2, QLatin1Char('0')) : s.scale;
    const QString named = description.isEmpty() ? QString() : QStringLiteral(" - ") + description;
    s.logText = QStringLiteral("STATO BILANCIA ") + scale + named + QLatin1Char(' ') + state;
    transfer::NetworkStatusList.append({transfer::CurrentNetworkCode, (QStringLiteral("BILANCIA ") + scale + named).left(50),
                                        state == QLatin1String("ATTIVA") ? QStringLiteral("S") : QStringLiteral("N")});
    WriteLogLine(s);
    s.logText.clear();
}

void line(TagTable& t, const char* tag, std::function<QString(const XmlReaderState&)> text)
{
    Chain(t, QString::fromLatin1(tag), [text = std::move(text)](XmlReaderState& s) {
        s.logText += text(s);
        WriteLogLine(s);
    });
}

}  // namespace

void AddAcknowledgementTags(TagTable& t)
{
    using S = XmlReaderState;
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
    for (const auto& [name, section] : groups) {
        const QString n = QLatin1String(name);
        Chain(t, QLatin1Char('<') + n + QLatin1Char('>'), [section](S& s) { s.section = section; });
        Chain(t, QStringLiteral("</") + n + QLatin1Char('>'), [](S& s) { s.section = 0; });
    }
    Chain(t, QStringLiteral("<article_groups>"), [](S& s) { s.group.clear(); });
    Chain(t, QStringLiteral("<texts>"), [](S& s) { s.inTexts = true; });
    Chain(t, QStringLiteral("</texts>"), [](S& s) {
        s.section = 0;
        s.inTexts = false;
    });
    Chain(t, QStringLiteral("</text_type>"), [](S& s) {
        if (s.inTexts)
            s.section = ReadsAs(s.textType) == 2 ? 13 : 0;
    });
    Chain(t, QStringLiteral("<quantity_dependent_prices>"), [](S& s) { s.section = 19; });
    for (const char* quiet :
         {"<barcodes>", "<article_ingredients>", "<proof_of_origin_type_definitions>",
          "</proof_of_origin_type_definitions>", "</taf_vat>", "</taf>", "</quantity_price_chain>",
          "<weight_origin_type>", "</weight_origin_type>", "<device_map>", "<keyboard_layout_configuration>",
          "<selfservice_keyboard_layout_configuration>"})
        Chain(t, QString::fromLatin1(quiet), [](S&) {});

    Chain(t, QStringLiteral("</article>"), [](S& s) {
        s.logText = scopeOf(s) + QStringLiteral("PLU ") + s.article + QLatin1Char(' ') + s.operationText;
        WriteLogLine(s);
    });
    const auto op = [](const S& s) { return QLatin1Char(' ') + s.operationText; };
    line(t, "</department>", [op](const S& s) { return QStringLiteral("REPARTO ") + s.department + op(s); });
    line(t, "</article_group>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" GRUPPO ") + s.group + op(s);
    });
    line(t, "</barcode>", [op](const S& s) {
        return QStringLiteral("BARCODE ") + s.barcodeNo + QStringLiteral(" TIPO ") + s.barcodeType + op(s);
    });
    line(t, "</tare>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" TARA ") + s.tare + op(s);
    });
    line(t, "</text>", [op](const S& s) {
        return QStringLiteral("TESTO ") + s.textNo + QStringLiteral(" TIPO ") + s.textType + op(s);
    });
    line(t, "</department_specific_label>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" ETICHETTA ") + s.label + op(s);
    });
    line(t, "</article_specific_label>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" PLU ") + s.article
            + QStringLiteral(" ETICHETTA ") + s.label + op(s);
    });
    line(t, "</ingredients>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" PLU ") + s.article
            + QStringLiteral(" INGREDIENTI") + op(s);
    });
    line(t, "</article_proof_of_origin_assignment>", [op](const S& s) {
        return QStringLiteral("REPARTO ") + s.department + QStringLiteral(" PLU ") + s.article
            + QStringLiteral(" ASSEGN. TRACCIABILITA'") + op(s);
    });
    line(t, "</proof_of_origin_lot>", [op](const S& s) {
        return QStringLiteral("LOTTI TRACCIABILITA' ") + s.lotId + QStringLiteral(" TIPO ") + s.lotType + op(s);
    });
    line(t, "</operator_no>", [op](const S& s) { return QStringLiteral("OPERATORE ") + s.operatorNo + op(s); });
    line(t, "</keyboard_layout_configuration>", [op](const S& s) {
        return QStringLiteral("TASTI FISSI: REPARTO ") + s.keyboard + QStringLiteral(" TASTO ") + s.key
            + (ReadsAs(s.shift) != 0 ? QStringLiteral(" SHIFT ") : QString()) + op(s);
    });
    line(t, "</selfservice_keyboard_layout_configuration>", [op](const S& s) {
        return QStringLiteral("TASTI PITTO: REPARTO ") + s.keyboard + QStringLiteral(" TASTO ") + s.key + op(s);
    });
    line(t, "</date_time>", [](const S&) { return QStringLiteral("DATA/ORA BILANCE AGGIORNATA"); });
    Chain(t, QStringLiteral("</device_map>"), deviceState);
    Chain(t, QStringLiteral("</error_no>"), retryMark);
    Chain(t, QStringLiteral("</error>"), retryMark);
}

}  // namespace talvero::answers::xml
