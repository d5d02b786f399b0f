// The scale registry read back (command 200) and the euro-phase answer (274).
#include "answers/AnswerLine.h"
#include "answers/ReceiveFrame.h"
#include "answers/ReceiveTable.h"

#include "records/HexWord.h"
#include "records/ReceiveLayouts.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"

#include <exception>

namespace talvero::answers {

namespace {

// The model letter the firmware text of a W6 scale carries in its second place.
constexpr char16_t kW6ModelLetter = u'W';

QString networkModeText(qint64 mode)
{
    switch (mode) {
    case 0: return QStringLiteral("Stand Alone");
    case 1: return QStringLiteral("Network");
    case 2: return QStringLiteral("A seguire il cliente");
    default: return {};
    }
}

QString networkTypeText(qint64 type)
{
    switch (type) {
    case 0: return QStringLiteral("Rete W6");
    case 1: return QStringLiteral("Rete W6 con TOVA o Dravona");
    case 4: return QStringLiteral("Rete TOVA");
    case 9: return QStringLiteral("Rete Dravona");
    default: return {};
    }
}

// The department's name for the registry, looked up without the logged-in user's department
// list: the registry rows are shared by every user of the shop.
QString departmentName(qint64 department, const QString& digits)
{
    QString name;
    try {
        db::Recordset rs = db::DbConnection().openRecordset(
            QStringLiteral("SELECT DESREP FROM REPARTI WHERE CODREP = ?"), false, {basic::Variant(department)});
        if (!rs.eof() && !rs[QStringLiteral("DESREP")].isNull())
            name = rs[QStringLiteral("DESREP")].toString();
    } catch (const std::exception&) {}
    return basic::Trim(name).isEmpty() ? QStringLiteral("REPARTO NR.") + digits : name;
}

}  // namespace

void Receive200(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::ReceiveLayout200());
    const QString firmware = f.text(QStringLiteral("FIRMWARE"));
    const qint64 scale = f.number(QStringLiteral("CODBIL"));
    if (f.ok() && (basic::Trim(firmware).isEmpty() || scale <= 0))
        return;  // no scale in this record
    const qint64 count = f.number(QStringLiteral("count"));
    const qint64 mode = f.number(QStringLiteral("CODNET"));
    const qint64 type = f.number(QStringLiteral("CODCIR"));
    const bool w6 = firmware.size() > 1 && firmware.at(1) == QChar(kW6ModelLetter);

    ReceivedRow scaleRow{QStringLiteral("BILANCE"), {}, {}};
    scaleRow.set(QStringLiteral("CODBIL"), scale)
        .set(QStringLiteral("DESBIL"), QStringLiteral("BILANCIA ") + f.raw(QStringLiteral("CODBIL")))
        .set(QStringLiteral("CODTIP"), w6 ? QStringLiteral("W6") : firmware.mid(1, 1))
        .set(QStringLiteral("DESTIP"), w6 ? QStringLiteral("TIPO W6") : QStringLiteral("TIPO TOVA"))
        .set(QStringLiteral("CODNET"), mode)
        .set(QStringLiteral("DESNET"), networkModeText(mode))
        .set(QStringLiteral("CODROV"), f.number(QStringLiteral("CODROV")))
        .set(QStringLiteral("DESROV"), QString())
        .set(QStringLiteral("CODCIR"), type)
        .set(QStringLiteral("DESCIR"), networkTypeText(type))
        .set(QStringLiteral("FIRMWARE"), firmware)
        .set(QStringLiteral("SCTYPE"), f.text(QStringLiteral("SCTYPE")));
    QList<ReceivedRow> rows{scaleRow};
    // A department that is no number (a group past the sixteen of the field is empty) cannot be
    // stored: the scale and its other departments are, and each such department gets its box.
    int failed = 0;
    const QString departments = f.text(QStringLiteral("departments"));
    for (qint64 n = 0; f.ok() && n < count; ++n) {
        const QString digits = departments.mid(static_cast<int>(4 * n), 4);
        const auto department = basic::DigitsNumber(digits);
        if (!department) {
            ++failed;
            continue;
        }
        rows << ReceivedRow{QStringLiteral("BILREP"), {}, {}}
                    .set(QStringLiteral("CODBIL"), scale)
                    .set(QStringLiteral("CONTAT"), 1)
                    .set(QStringLiteral("CODREP"), *department)
                    .set(QStringLiteral("DESREP"), departmentName(*department, digits));
    }
    if (!StoreReceived(f, rows, {QStringLiteral("BILANCE"), QStringLiteral("BILREP")}, true))
        return;
    for (int i = 0; i < failed; ++i)
        ReceiveErrorBox(basic::BasicError(basic::err::TypeMismatch, basic::errorDescription(basic::err::TypeMismatch)));
}

void Receive274(const QString& line)
{
    const QString bits = records::HexToNibble(Cols(line, 28, 28));
    QString phase;
    if (bits.size() == 4) {
        if (bits.at(3) == QLatin1Char('1'))
            phase = QStringLiteral("FASE 1");
        if (bits.at(2) == QLatin1Char('1'))
            phase = QStringLiteral("FASE 2");
        if (bits.at(2) == QLatin1Char('1') && bits.at(3) == QLatin1Char('1'))
            phase = QStringLiteral("FASE 3");
    }
    common::WriteAnswerLog(QStringLiteral("FASE EURO:BILANCIA ") + Cols(line, 15, 16) + QStringLiteral(" EURO ") + phase);
}

}  // namespace talvero::answers
