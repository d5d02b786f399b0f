/*
 * Detects lots and labels entered twice. A lot is looked up in RTRC by place and by the checksum
 * of what is on screen; a label is looked up in TRCREAD, where SalvaLettura records the accepted
 * ones. CheckExist and SalvaLettura both pass the label through StoredLabelText, so a long label
 * is compared in the form it was stored in. Both lookups let a busy database raise instead of
 * answering "not found".
 */
#include "lots/LotDuplicates.h"

#include "common/RowValues.h"
#include "common/lookups/LookupQuery.h"
#include "db/ErrorMap.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "state/Setup.h"
#include "lots/LotChecksums.h"

namespace talvero::lots {

namespace {

constexpr int16_t kLabelWidth = 250;

// A blank row field has the value 0 too, so it also counts as row 0.
bool rowIsZero(const LotEntry& entry) { return basic::Val(entry.row) == 0; }

qint64 today() { return basic::DayNumber(clock::Today()); }

// With IngresVincoloData set, a label recorded yesterday is not found today and may be acquired
// again; with it off, one record blocks the label whatever its day.
db::Sql labelQuery(const QString& text)
{
    if (settings::setup().IngresVincoloData != 0)
        return db::Sql("SELECT * FROM TRCREAD WHERE DATANR = %1 AND RDTEXT = '%2'")
            .number(today())
            .text(text, kLabelWidth);
    return db::Sql("SELECT * FROM TRCREAD WHERE RDTEXT = '%1'").text(text, kLabelWidth);
}

}  // namespace

// The whole trimmed text must be a base-10 number that fits: " 12 " gives 12, while "", "1.5" and
// "12a" give nullopt. Parsing it here means that the SQL receives numbers and not the typed text.
std::optional<long> PlaceNumber(const QString& text)
{
    bool ok = false;
    const long value = basic::Trim(text).toLong(&ok);
    return ok ? std::optional<long>(value) : std::nullopt;
}

QString LotPlaceCondition(const LotEntry& entry)
{
    const auto department = PlaceNumber(entry.department);
    const auto group = PlaceNumber(entry.group);
    if (!department || !group)
        throw basic::BasicError(basic::err::TypeMismatch, basic::errorDescription(basic::err::TypeMismatch));
    return db::Sql("CODREP = %1 AND CODGM = %2").number(qint64(*department)).number(qint64(*group));
}

bool CheckExistRTRC(const LotEntry& entry, db::Recordset& rs, int32_t serialNumber)
{
    if (rowIsZero(entry))
        return false;
    const auto department = PlaceNumber(entry.department);
    const auto group = PlaceNumber(entry.group);
    if (!department || !group) {
        rs.close();
        return false;
    }
    // With IngresVincoloData set, today's date is part of the checksum, so a lot stored with an
    // earlier loading day has a different one and normally does not match, even with equal
    // columns.
    const QString checksum =
        CalcChecksum32(entry, entry.department, entry.group, entry.pqc ? QStringLiteral("1") : QStringLiteral("0"),
                       common::DayFirstDate(clock::Today()));
    try {
        // The conditions on place and checksum below also hold for a given serial, so that lot is
        // found just as long as its stored checksum still agrees with the screen.
        const db::Sql which = serialNumber != 0 ? db::Sql("SERIALNUMBER = %1").number(qint64(serialNumber))
                                                : db::Sql(db::FlagLive() + QStringLiteral(" AND STATUS < 10"));
        rs = db::Select(
            db::Sql("SELECT * FROM RTRC WHERE RIGA > 0 AND %1 AND CODREP = %2 AND CODGM = %3 AND CHECKSUM = '%4' "
                    "ORDER BY SERIALNUMBER DESC")
                .part(which)
                .number(qint64(*department))
                .number(qint64(*group))
                .text(checksum));
        if (!rs.eof())
            return true;
    } catch (const basic::BasicError& error) {
        if (db::IsBusyError(error))  // held by another station: "not found" would let a duplicate in
            throw;
    }
    // Reached by an empty result and by an error other than busy, so the caller gets a closed set
    // in both cases.
    rs.close();
    return false;
}

// Trimmed before the cut, so leading blanks take up none of the 250 places.
QString StoredLabelText(const QString& label) { return basic::Trim(label).left(kLabelWidth); }

bool CheckExist(const LotEntry& entry, const QString& label)
{
    if (rowIsZero(entry))
        return false;
    const QString text = StoredLabelText(label);
    if (text.isEmpty())
        return false;
    // Held by another station it raises: "not found" would let a label acquired twice in.
    return lookups::lookup<bool>(
        lookups::Pointer::Busy, false, [&] { return !db::Select(labelQuery(text)).eof(); });
}

void SalvaLettura(const QString& label)
{
    const QString text = StoredLabelText(label);
    if (text.isEmpty())
        return;
    try {
        // The day is stored whatever IngresVincoloData says, so labels recorded with the setting
        // off can be matched by day once it is on.
        db::Execute(
            db::Sql("INSERT INTO TRCREAD (DATANR, RDTEXT) VALUES (%1, '%2')").number(today()).text(text, kLabelWidth));
    } catch (const basic::BasicError&) {
        // A label that cannot be stored is simply not recorded.
    }
}

}  // namespace talvero::lots
