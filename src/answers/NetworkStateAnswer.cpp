// The network state answer (command 5): one LOG.APP line and one status-list row per scale.
#include "answers/AnswerLine.h"
#include "answers/AnswerTables.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "state/NetworkState.h"
#include "state/TransferState.h"

#include <exception>

namespace talvero::answers {

namespace {

// Entries are three characters wide from offset 18, so the last one, n = 21, starts at offset 81
// and ends with the 84th character of the line.
constexpr int kEntries = 22;

QString scaleDescription(qint64 scale)
{
    // The description only decorates the report. A scale without a row, a Null DESBIL and a failed
    // query all give an empty text, and the scale is still reported by its number.
    try {
        db::Recordset rs = db::DbConnection().openRecordset(
            QStringLiteral("SELECT DESBIL FROM BILANCE WHERE CODBIL = ? AND CODTIP = ?"), false,
            {basic::Variant(static_cast<int32_t>(scale)), basic::Variant(transfer::CurrentNetworkCode)});
        if (rs.eof() || rs[QStringLiteral("DESBIL")].isNull())
            return {};
        return rs[QStringLiteral("DESBIL")].toString();
    } catch (const std::exception&) {
        return {};
    }
}

QString outcomeLine(qint64 outcome)
{
    switch (outcome) {
    case 1: return QStringLiteral("RICHIESTA STATO: RETE NON ATTIVA");
    case 2: return QStringLiteral("RICHIESTA STATO: MAPPA DI RETE PERSA");
    case 3: return QStringLiteral("RICHIESTA STATO: FUNZIONE NON DISPONIBILE");
    case 4: return QStringLiteral("RICHIESTA STATO: REPARTO SCONOSCIUTO");
    case 5: return QStringLiteral("RICHIESTA STATO: BILANCIA SCONOSCIUTA");
    // An outcome outside 1 to 5 has no text, and Answer5 then logs nothing for it.
    default: return {};
    }
}

// Takes an entry Answer5 has already accepted as a three-character number, which is why the
// conversions are dereferenced unchecked. "051" is scale 05 with state 1, logged as "BILANCIA 05",
// its description if it has one, and " NON ATTIVA".
void reportEntry(const QString& entry)
{
    const QString number = entry.left(2);
    const QString description = scaleDescription(*basic::DigitsNumber(number));
    const QString scaleText = QStringLiteral("BILANCIA ") + number
        + (description.isEmpty() ? QString() : QStringLiteral(" - ") + description);
    const qint64 state = *basic::DigitsNumber(entry.mid(2, 1));
    const QString status = state == 0 ? QStringLiteral(" ATTIVA")
        : state == 1                  ? QStringLiteral(" NON ATTIVA")
                                      : QStringLiteral(" DISABILITATA");
    common::WriteAnswerLog(QStringLiteral("RICHIESTA STATO: ") + scaleText + status);
    // The list knows only S and N: state 0 gives S, while inactive and disabled scales both give N
    // and differ only in the log line.
    transfer::NetworkStatusList.append({transfer::CurrentNetworkCode.left(50), scaleText.left(50),
                                        state == 0 ? QStringLiteral("S") : QStringLiteral("N")});
}

}  // namespace

void Answer5(const QString& line)
{
    const qint64 outcome = LeadingValue(Cols(line, 7, 10));
    if (outcome != 0) {
        if (const QString text = outcomeLine(outcome); !text.isEmpty())
            common::WriteAnswerLog(text);
        return;
    }
    // The value here is only tested for zero; it does not bound the loop below.
    if (LeadingValue(Cols(line, 17, 18)) == 0)
        return;
    // Every one of the 22 entries is looked at: the scale numbers need not follow each other.
    for (int n = 0; n < kEntries; ++n) {
        const QString entry = line.mid(18 + 3 * n, 3);
        const auto value = basic::DigitsNumber(entry);
        // On a short line mid() returns fewer than three characters, so the entries past its end
        // are skipped, as are "000" and anything not numeric.
        if (entry.size() != 3 || !value || *value == 0)
            continue;
        reportEntry(entry);
    }
}

}  // namespace talvero::answers
