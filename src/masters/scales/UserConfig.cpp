/*
 * Moves the user configuration between USER_CONF and a UserConfigRecord, packing the check boxes
 * and the variant into two hexadecimal option words. Loading and packing share the same position
 * table, so a change of positions must serve both directions. Loading reports its own errors,
 * while saving only returns false and leaves the message to the caller.
 */
#include "masters/scales/UserConfig.h"

#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "masters/frame/OptionWord.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::scales {

namespace {

// Positions in USRCFG2 of Check2(0) ... Check2(13); the pair of Option4 is 13 and 14.
constexpr int kPositions2[kParameters2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16};
// These two positions are the gap in kPositions2 between 12 and 15, so the variant and the check
// boxes never write over each other.
constexpr int kVariantPair = 13;
constexpr long kControlArrayElementMissing = 340;

// Turns a Null into an error, which ends the load in the catch of LoadUserConfig instead of
// passing an empty value on.
basic::Variant Required(const db::Recordset& rs, const char* column)
{
    const basic::Variant value = rs.field(QString::fromLatin1(column));
    if (value.isNull())
        basic::raiseError(basic::err::InvalidUseOfNull);
    return value;
}

// The index of the button a stored number selects; a number beyond the buttons fails as the
// old control array did.
int Choice(const db::Recordset& rs, const char* column, int buttons)
{
    // Text that is no whole number becomes 0 here and selects the first button. The range check
    // then applies to the number: with three buttons 0 to 2 pass, and 3 raises the error.
    const long index = Required(rs, column).toString().trimmed().toLong();
    if (index < 0 || index >= buttons)
        throw basic::BasicError(kControlArrayElementMissing,
                                QStringLiteral("L'elemento '%1' della matrice di controlli non esiste").arg(index));
    return int(index);
}

}  // namespace

QString PackUserConfig1(const UserConfigRecord& record)
{
    masters::OptionWord word;
    // Word positions count from 1 and the array from 0, hence the shift by one.
    for (int i = 0; i < kParameters1; ++i)
        word.set(i + 1, record.parameters1[i]);
    return word.toHex();
}

QString PackUserConfig2(const UserConfigRecord& record)
{
    masters::OptionWord word;
    for (int i = 0; i < kParameters2; ++i)
        word.set(kPositions2[i], record.parameters2[i]);
    // The high bit of the variant goes to position 13 and the low bit to 14. Variant 2 sets 13 and
    // clears 14; variant 3 sets both. LoadUserConfig adds them up again as 2 and 1.
    word.set(kVariantPair, (record.variant & 2) != 0);
    word.set(kVariantPair + 1, (record.variant & 1) != 0);
    return word.toHex();
}

bool LoadUserConfig(const QString& department, const QString& scale, UserConfigRecord& record)
{
    try {
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM USER_CONF WHERE CODREP = %1 AND CODBIL = %2").number(department).number(scale));
        if (rs.eof())
            return true;
        record.usmode = Choice(rs, "USMODE", 2);
        record.nsymbol = Choice(rs, "NSYMBOL", 3);
        record.printout = Choice(rs, "PRINTOUT", 7);
        record.defrep = Required(rs, "DEFREP").toString();
        record.tluprint = Required(rs, "TLUPRINT").toString();
        // Both words are read before any check box is assigned, so a Null in either one leaves
        // both parameter arrays as they were.
        const masters::OptionWord first = masters::OptionWord::fromHex(Required(rs, "USRCFG1").toString());
        const masters::OptionWord second = masters::OptionWord::fromHex(Required(rs, "USRCFG2").toString());
        for (int i = 0; i < kParameters1; ++i)
            record.parameters1[i] = first.at(i + 1);
        for (int i = 0; i < kParameters2; ++i)
            record.parameters2[i] = second.at(kPositions2[i]);
        record.variant = (second.at(kVariantPair) ? 2 : 0) + (second.at(kVariantPair + 1) ? 1 : 0);
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Plain(), QString(), e);
        return false;
    }
}

bool SaveUserConfig(const QString& department, const QString& scale, const UserConfigRecord& record)
{
    try {
        // The whole row is built before ReplaceRow is called, so an error while building it comes
        // before the stored row is touched.
        db::SqlRow row(QStringLiteral("USER_CONF"));
        row.number(QStringLiteral("CODREP"), department)
            .number(QStringLiteral("CODBIL"), scale)
            .number(QStringLiteral("USMODE"), record.usmode)
            .number(QStringLiteral("NSYMBOL"), record.nsymbol)
            .number(QStringLiteral("PRINTOUT"), record.printout)
            .number(QStringLiteral("DEFREP"), record.defrep)
            .number(QStringLiteral("TLUPRINT"), record.tluprint)
            .text(QStringLiteral("USRCFG1"), PackUserConfig1(record))
            .text(QStringLiteral("USRCFG2"), PackUserConfig2(record));
        db::ReplaceRow(
            db::Sql("DELETE FROM USER_CONF WHERE CODREP = %1 AND CODBIL = %2").number(department).number(scale),
            row.insert());
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace talvero::scales
