/*
 * Builds the text records that ask the scales for their stored data and queues them in a batch.
 * Each numbered function hands its tables, record layout and body to request, which fills a
 * ReceiveRequest; queue then notes the tables in ReceiveTablesToEmpty, has recordsOf build the
 * text and writes it to the sink. EmptyReceivedTable later works on that same shared list: it
 * takes a name out and deletes that table's rows, so it does nothing for a table whose name is not
 * listed.
 */
#include "transfer/ReceiveRequests.h"

#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/StepRunner.h"
#include "state/ReceiveState.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "transfer/CommandSink.h"
#include "records/RecordFields.h"

#include <QRegularExpression>

namespace talvero::transfer {

namespace {
constexpr int16_t kBothCopies = 4095;
const QString kCrLf = QStringLiteral("\r\n");

// How a request makes its records.
enum class Records { One, Two, PerScale, PerDepartment, FirstLLScale };

struct ReceiveRequest {
    int16_t number;  // the request, and the code it queues with
    int16_t recordNumber;  // the command in its records (217 asks with 216)
    // An empty list, as in 207, adds no name for EmptyReceivedTable to find.
    QStringList tables;  // the tables its answers replace
    Records records;
    QString body;  // for Two: the first record's; the second has "1"
};

// Ten characters: 206 gives "0" + "00206" + "0007". Department (4) and scale (2) must follow to
// complete the 16-character header.
QString prefix(int16_t command) { return QStringLiteral("0") + records::PadZero(command, 5) + QStringLiteral("0007"); }

bool isLLScale(const basic::Variant& firmware)
{
    // A Null FIRMWARE counts as LL, an empty text does not; the match is case-sensitive.
    return firmware.isNull() || basic::CStr(firmware).startsWith(QStringLiteral("LL"));
}

// One record per department for its first LL scale and one, scale 00, for its other scales;
// scales listed in BILREP but missing from BILANCE are left out.
QString firstLLScaleRequests(const QString& pre, const QString& body)
{
    QString records;
    auto& db = db::DbConnection();
    db::Recordset departments = db.openRecordset(QStringLiteral("SELECT * FROM REPARTI"));
    for (; !departments.eof(); departments.moveNext()) {
        const basic::Variant department = departments[QStringLiteral("CODREP")];
        // Both start false for each department, which limits a department to two records.
        bool llSeen = false, otherSeen = false;
        db::Recordset served =
            db.openRecordset(QStringLiteral("SELECT * FROM BILREP WHERE CODREP = ?"), false, {department});
        for (; !served.eof(); served.moveNext()) {
            const basic::Variant scale = served[QStringLiteral("CODBIL")];
            db::Recordset found =
                db.openRecordset(QStringLiteral("SELECT * FROM BILANCE WHERE CODBIL = ?"), false, {scale});
            // Skipping here leaves both flags alone, so a later scale of the department can still
            // give the record.
            if (found.eof())
                continue;
            const bool ll = isLLScale(found[QStringLiteral("FIRMWARE")]);
            // Department 3 with LL scales 1 and 2 and other scales 5 and 6 gives two records, with
            // "000301" and "000300" after the prefix; scales 2 and 6 find their flag already set.
            if (ll && !llSeen)
                records += pre + records::PadZero(department, 4) + records::PadZero(scale, 2) + body + QLatin1Char('|');
            else if (!ll && !otherSeen)
                records += pre + records::PadZero(department, 4) + QStringLiteral("00") + body + QLatin1Char('|');
            (ll ? llSeen : otherSeen) = true;
        }
    }
    return records;
}

QString recordsOf(const ReceiveRequest& r)
{
    const QString pre = prefix(r.recordNumber);
    switch (r.records) {
    case Records::One: return pre + QStringLiteral("000000") + r.body + QLatin1Char('|');
    case Records::Two:
        // The closing "0000001|" is department 0000, scale 00 and the body "1".
        return pre + QStringLiteral("000000") + r.body + QLatin1Char('|') + pre + QStringLiteral("0000001|");
    case Records::PerScale: return BuildScaleRequests(pre, r.body);
    case Records::PerDepartment: return BuildDepartmentRequests(pre, r.body);
    case Records::FirstLLScale: return firstLLScaleRequests(pre, r.body);
    }
    // Reached only by a value outside the enumeration, since each case returns.
    return {};
}

void queue(CommandSink& batch, const ReceiveRequest& r)
{
    CurrentCommand = 0;
    // A table named by two requests is listed once. A second entry would let EmptyReceivedTable
    // delete again, and with it the rows stored since the first delete. The comparison ignores
    // case, as the lookup there does.
    for (const QString& table : r.tables)
        if (!ReceiveTablesToEmpty.contains(table, Qt::CaseInsensitive))
            ReceiveTablesToEmpty.append(table);
    basic::StepRunner steps;
    QString records;
    // Building and writing are separate steps: when the build fails, `records` is still empty and
    // WriteCommand is called with that. The tables stay listed either way.
    steps.run([&] { records = recordsOf(r); });
    steps.run([&] { batch.WriteCommand(r.number, records, kBothCopies); });
}

void request(CommandSink& batch, int16_t number, QStringList tables, Records records, const QString& body = {},
             int16_t recordNumber = 0)
{
    // A recordNumber of 0 stands for "same as number"; only a request whose records carry another
    // command passes one.
    queue(batch, {number, recordNumber ? recordNumber : number, std::move(tables), records, body});
}

QString departmentOf(const QString& jobText)
{
    const auto at = jobText.indexOf(QStringLiteral("REP="));
    if (at < 0)
        return QStringLiteral("0");
    // Only the digits that follow the marker: the text goes into the XML request.
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    // "REP=12;A" gives "12", while "REP=A" and a text ending in "REP=" capture nothing and fall
    // back to "0". The 4 skips the marker itself.
    const QString found = digits.match(jobText.mid(at + 4)).captured();
    return found.isEmpty() ? QStringLiteral("0") : found;
}

QString readAllXml(const QString& group, const QString& element, const QString& department)
{
    // The element is nested in its group, one tag per line. The join puts line ends only between
    // the six lines, so the last one is added after it and two such texts can follow each other.
    return QStringList{QStringLiteral("<%1>").arg(group),
                       QStringLiteral("<%1 mode=\"readall\">").arg(element),
                       QStringLiteral("<department_no>%1</department_no>").arg(department),
                       QStringLiteral("<plu_no>0</plu_no>"),
                       QStringLiteral("</%1>").arg(element),
                       QStringLiteral("</%1>").arg(group)}
               .join(kCrLf)
        + kCrLf;
}

QString scaleRecords(const QString& select, const QString& pre, const QString& body, bool withScale)
{
    QString records;
    db::Recordset rs = db::DbConnection().openRecordset(select);
    // CODREP 3 and CODBIL 7 give "000307" after the prefix, or "000300" without the scale. CODBIL
    // is read only when `withScale` is true, which lets the same loop serve REPARTI.
    for (; !rs.eof(); rs.moveNext())
        records += pre + records::PadZero(rs[QStringLiteral("CODREP")], 4)
            + (withScale ? records::PadZero(rs[QStringLiteral("CODBIL")], 2) : QStringLiteral("00")) + body + QLatin1Char('|');
    return records;
}
}  // namespace

QString BuildScaleRequests(const QString& pre, const QString& body)
{
    return scaleRecords(QStringLiteral("SELECT * FROM BILREP ORDER BY CODREP,CODBIL ASC"), pre, body, true);
}

QString BuildDepartmentRequests(const QString& pre, const QString& body)
{
    return scaleRecords(QStringLiteral("SELECT * FROM REPARTI ORDER BY CODREP ASC"), pre, body, false);
}

bool EmptyReceivedTable(const QString& table, const QString& kept)
{
    // The anchors demand the whole name, so BILANCE does not match BILANCE_COM or BILANCE_TOVA,
    // which other requests list. Escaping keeps the name literal within the pattern.
    const auto at = ReceiveTablesToEmpty.indexOf(QRegularExpression(
        QStringLiteral("^%1$").arg(QRegularExpression::escape(table)), QRegularExpression::CaseInsensitiveOption));
    if (at < 0)
        return false;
    // The table names come from the requests' own list, never from an answer.
    const QString name = ReceiveTablesToEmpty.takeAt(at);
    // The name has already left the list, so after a failing delete a second call returns false
    // and does not try again. `kept` goes into the statement as written and must be a complete SQL
    // condition: "CODREP = 3" gives WHERE NOT (CODREP = 3). Rows for which it yields NULL stay as
    // well.
    db::DbConnection().execute(QStringLiteral("DELETE FROM ") + name
                               + (kept.isEmpty() ? QString() : QStringLiteral(" WHERE NOT (") + kept + QLatin1Char(')')));
    return true;
}

void Request200(CommandSink& b) { request(b, 200, {"BILANCE", "BILREP"}, Records::One, "00"); }
void Request201(CommandSink& b) { request(b, 201, {"SCALECONF"}, Records::One); }
void Request202(CommandSink& b) { request(b, 202, {"USER_CONF"}, Records::One); }
void Request204(CommandSink& b) { request(b, 204, {"OPER"}, Records::One, "000"); }
void Request206(CommandSink& b) { request(b, 206, {"REPARTI"}, Records::One, "0000"); }

void Request207(CommandSink& b, const QString& jobText)
{
    // This record is queued whatever the RX5 setting; its body is 19 zeros and 10 spaces, 29
    // characters.
    request(b, 207, {}, Records::One, QString(19, QLatin1Char('0')) + QString(10, QLatin1Char(' ')));
    if (settings::setup().RX5 != 1)
        return;
    const QString department = departmentOf(jobText);
    basic::StepRunner steps;
    QString articles = readAllXml(QStringLiteral("articles"), QStringLiteral("article"), department);
    // Articles and prices are separate steps, so a failure with the first still lets the second be
    // queued.
    steps.run([&] { b.WriteXMLCommand(207, articles); });
    QString prices =
        readAllXml(QStringLiteral("quantity_dependent_prices"), QStringLiteral("quantity_dependent_price"), department);
    steps.run([&] { b.WriteXMLCommand(207, prices); });
}

void Request208(CommandSink& b) { request(b, 208, {}, Records::One, "000000"); }
void Request209(CommandSink& b) { request(b, 209, {}, Records::One, "0000000"); }
void Request210(CommandSink& b) { request(b, 210, {"GMERCE"}, Records::One, "0000"); }
void Request211(CommandSink& b) { request(b, 211, {"TESTOSCO"}, Records::Two, "0"); }
void Request212(CommandSink& b) { request(b, 212, {"COMPANY"}, Records::One, "00"); }
// With no body, a record is just the 16-character header and "|".
void Request213(CommandSink& b) { request(b, 213, {}, Records::PerScale); }
void Request214(CommandSink& b) { request(b, 214, {"CODICIEAN"}, Records::PerScale, "00"); }
void Request215(CommandSink& b) { request(b, 215, {"TARA"}, Records::FirstLLScale, "00"); }
void Request216(CommandSink& b) { request(b, 216, {"FISSI"}, Records::PerScale, "000"); }
// For department 3 and scale 7 the record is "0002160007000307144|", yet it is queued under 217.
void Request217(CommandSink& b) { request(b, 217, {"PITTOGRAMMI"}, Records::PerScale, "144", 216); }
void Request218(CommandSink& b) { request(b, 218, {"IVA"}, Records::One, "00"); }
void Request219(CommandSink& b) { request(b, 219, {"DATETXT"}, Records::One, "00"); }
void Request229(CommandSink& b) { request(b, 229, {"TDESC"}, Records::PerDepartment, "0000"); }
void Request230(CommandSink& b) { request(b, 230, {"ETIW6"}, Records::One, "00"); }
// Both names are listed separately, so each table is emptied by its own EmptyReceivedTable call.
void Request233(CommandSink& b) { request(b, 233, {"RKEY", "RKEYDEF"}, Records::PerScale); }
void Request239(CommandSink& b) { request(b, 239, {"BILANCE_COM"}, Records::Two, "0"); }
void Request242(CommandSink& b) { request(b, 242, {"ETIW6PAR"}, Records::One, "00"); }
void Request243(CommandSink& b) { request(b, 243, {}, Records::FirstLLScale, "0"); }
void Request260(CommandSink& b) { request(b, 260, {"ETITOVA"}, Records::One, "00"); }
void Request261(CommandSink& b) { request(b, 261, {}, Records::One); }
void Request269(CommandSink& b) { request(b, 269, {"PLUTRC"}, Records::One, "000000"); }
void Request277(CommandSink& b) { request(b, 277, {"BILANCE_TOVA2"}, Records::One); }
void Request279(CommandSink& b) { request(b, 279, {"BILANCE_TOVA"}, Records::One); }

}  // namespace talvero::transfer
