/*
 * Answers a file of command records as the scale network would. RunTextNetwork loads the
 * configuration, reads the commands and writes the answers; AnswerTextRecords does the work
 * between, and the serial peer calls it too. Each record is split into fields and sent down one
 * branch: answered from the configuration, from the sales or lot code or from the stored rows, or
 * else applied to the memory and acknowledged. The configured faults are added around this, as
 * refusals, lost-link lines, delay or a cut answer.
 */
#include "TextNetwork.h"

#include "LotRecords.h"
#include "ReadAllAnswer.h"
#include "ScaleRecordFields.h"
#include "SaleGenerator.h"
#include "ScaleClock.h"
#include "ScaleMemory.h"
#include "SimConfig.h"

#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QThread>

namespace talvero::scalesim {

namespace {
// Pads with zeros but never cuts: number(7, 2) is "07", number(123, 2) is "123". Callers must keep
// values within the width, or later columns shift.
QString number(int value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

// Always 16 characters when the operation has 4, the department 4 and the scale 2: header(200,
// "0007", "0000", "02") gives "0002000007000002".
QString header(int command, const QString& operation, const QString& department, const QString& scale)
{
    return QLatin1Char('0') + number(command, 5) + operation + department + scale;
}

// Outcome 0000, the count of scales and one entry (number, state digit) per scale.
QString networkState(const SimConfig& config)
{
    QString entries;
    // At most 22 entries of 3 characters fill the 66-character field exactly. Scales 1, 2 and an
    // inactive 3 give "010020031", and zeros follow.
    for (const SimScale& s : config.scales.mid(0, 22))
        entries += number(s.number, 2) + (s.active ? QLatin1Char('0') : QLatin1Char('1'));
    return header(5, QStringLiteral("0000"), QStringLiteral("0000"), QStringLiteral("00"))
        + number(static_cast<int>(config.scales.size()), 2) + entries.leftJustified(66, QLatin1Char('0'));
}

// One record per scale: number, its departments, network mode 1, roving 00, network type 4, the
// firmware text and the scale type.
QStringList scaleRegistry(const SimConfig& config)
{
    QStringList lines;
    for (const SimScale& s : config.scales) {
        QString departments;
        // 16 departments of 4 digits fill the 64 characters below; the count written before them
        // is held to the same 16.
        for (int d : config.departments.mid(0, 16))
            departments += number(d, 4);
        lines << header(200, QStringLiteral("0007"), QStringLiteral("0000"), number(s.number, 2)) + number(s.number, 2)
                + QStringLiteral("00") + number(static_cast<int>(qMin<qsizetype>(config.departments.size(), 16)), 2)
                + departments.leftJustified(64, QLatin1Char('0')) + QStringLiteral("1004")
                + QStringLiteral("ST SIM 1.0").leftJustified(11, QLatin1Char(' ')) + QLatin1Char('0');
    }
    return lines;
}

// The totals and receipts requests, answered by the sale generator.
bool isSalesRequest(int command) { return command == 289 || (command >= 400 && command <= 512); }

QStringList readAll(const RecordFields& f, const SimConfig& config, const ScaleMemory& memory)
{
    // The registry comes from the configuration, not from stored rows.
    if (f.command == 200)
        return scaleRegistry(config);
    return StoredRowsAnswer(f, memory);
}

QString linkError(const QString& ip) { return QStringLiteral("Bilancia IP %1 Errore di collegamento").arg(ip); }

// Echoes the header with column 7, the first of the operation, replaced by the outcome digit, then
// the key. Operation "0000" refused with "1" comes back as "1000". Only one error character is
// used, so the columns after it keep their place.
QString acknowledgement(const QString& record, const RecordFields& f, const QString& error)
{
    return record.left(6) + (error.isEmpty() ? QStringLiteral("0") : error.left(1)) + record.mid(7, 9) + f.key;
}
}  // namespace

QStringList AnswerTextRecords(const QStringList& records, const SimConfig& config, ScaleMemory& memory)
{
    QStringList answer;
    bool sent = false;  // a record stored or deleted on the scales
    // One transaction for the whole list: if a record throws, the commit is never reached, and
    // closing the connection rolls back what was written.
    memory.begin();
    for (const QString& record : records) {
        if (record.trimmed().isEmpty())
            continue;
        const RecordFields f = ReadRecordFields(record);
        const QString error = config.refusalOf(config.refusals, QString::number(f.command), f.department + f.key);
        // Comes before the refusal test, so the network state is reported even when a refusal
        // matches it.
        if (f.command == 5) {
            answer << networkState(config);
        } else if (!error.isEmpty()) {
            // The branches below are not reached, so a refused record changes nothing and does not
            // count as sent.
            answer << acknowledgement(record, f, error);
        } else if (IsLotRequest(f)) {
            answer << AnswerLotRequest(record, f, config, memory);
        } else if (isSalesRequest(f.command)) {
            answer << SalesAnswer(f, memory, config.sales);
        } else if (f.isReadAll()) {
            // Must precede the clear and the store: a 236 record with the read-all operation is
            // only read, and clears nothing.
            answer << readAll(f, config, memory);
        } else if (f.command == 236) {
            sent = true;
            // The day comes from the stored clock setting, so a 238 earlier in the same list
            // already counts.
            memory.clearSales(ScalesDay(memory));
            answer << acknowledgement(record, f, {});
        } else {
            sent = true;
            // Any operation other than delete, delete all and read all is taken as a store.
            if (f.isDelete())
                memory.remove(f.command, f.department, f.scale, f.key);
            else if (f.isDeleteAll())
                memory.removeAll(f.command, f.department);
            else
                memory.store({f.command, f.department, f.scale, f.key, f.command == 238 ? KeptClockRecord(f.body) : f.body});
            answer << acknowledgement(record, f, {});
        }
    }
    // Done before the answer is returned, so what the acknowledgements confirm is already in the
    // database when the caller passes them on.
    memory.commit();
    if (!config.linkErrorIp.isEmpty())
        answer << linkError(config.linkErrorIp);
    // A scale that does not answer a send is reported by the network as a lost link, after the
    // records the others took.
    for (const SimScale& s : config.scales)
        if (!s.active && sent)
            answer << linkError(SilentScaleIp(s.number));
    return answer;
}

int16_t RunTextNetwork(const QString& folder, const QString& commandFile, const QString& answerFile)
{
    const SimConfig config = LoadSimConfig(folder);
    if (config.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(config.delayMs));
    // Returns before the commands are read, so this fault also leaves the memory untouched; the
    // delay above still applies.
    if (config.noAnswer)
        return config.code;
    QStringList records;
    // Without a command file the list stays empty, and an answer file is written all the same.
    const QString input = files::FindFileNoCase(folder, commandFile);
    if (!input.isEmpty())
        records = files::ReadLines(input);
    ScaleMemory memory(folder);
    // The cut comes last and counts every line, so it can also remove the lost-link lines at the
    // end.
    files::WriteLines(QDir(folder).filePath(answerFile), config.written(AnswerTextRecords(records, config, memory)));
    return config.code;
}

}  // namespace talvero::scalesim
