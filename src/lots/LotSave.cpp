/*
 * Decides what a save of the lot window becomes and carries it out: a refusal, a weight added to a
 * lot already there, a row marked again, a new lot, a corrected lot, a new row 0 or a withdrawal.
 * SaveData checks the row and the place, then hands over to withdraw or storeEntry; the latter
 * searches for lots with the same data, asks the user where needed and ends in addWeight or store.
 * The entry and the row number are passed by reference and may point to another lot afterwards.
 * Helpers returning an optional use nullopt for "go on" and a value for "the save ends with this
 * result".
 */
#include "lots/LotSave.h"

#include "common/ErrorBox.h"
#include "common/RowValues.h"
#include "common/SettingDerived.h"
#include "common/TraceLog.h"
#include "common/TransferLogs.h"
#include "db/ErrorMap.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "platform/draw/ConfirmationCode.h"
#include "platform/ui/Ui.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "lots/LotChecksums.h"
#include "lots/LotDuplicates.h"
#include "lots/LotLoading.h"
#include "lots/LotNumbering.h"
#include "lots/LotRegister.h"
#include "lots/LotRow.h"
#include "lots/LotRowWrites.h"
#include "lots/LotUpkeep.h"
#include "lots/LotWeights.h"
#include "lots/TraceLookups.h"

#include <optional>

namespace talvero::lots {

namespace {

const QString CR = QStringLiteral("\r");
const QString kErrore = QStringLiteral("Errore");
constexpr int kError = ui::mb::OKOnly | ui::mb::Critical;
// Cancel is the default button, so a hasty Enter stores nothing.
constexpr int kQuestion = ui::mb::OKCancel | ui::mb::Information | ui::mb::DefaultButton2;

// How store writes the row. RowZero replaces the place's row 0; NewLot closes the open lots of the
// short code and takes the next serial number; Correction deletes the lot in hand with its
// weighings and inserts it again under the same serial number.
enum class Kind { RowZero, NewLot, Correction };

QString num(qint64 n) { return QString::number(n); }

int16_t refuse(const QString& text)
{
    ui::MsgBox(text, kError, kErrore);
    return save::Refused;
}

// Anything but OK counts as a no, closing the box included.
bool asked(const QString& text, const QString& title) { return ui::MsgBox(text, kQuestion, title) == ui::mb::OK; }

// Reads the current record, so the set must stand on one.
LotRowKey keyOf(const db::Recordset& rs)
{
    return {common::LongOr(rs, QStringLiteral("RIGA")), common::LongOr(rs, QStringLiteral("SERIALNUMBER")),
            common::TextOr(rs, QStringLiteral("IDKEY"), QStringLiteral("0")), common::LongOr(rs, QStringLiteral("PQCCOL"))};
}

// FLAG of the row, a Null one read as 1.
int32_t flagOf(const db::Recordset& rs) { return common::LongOr(rs, QStringLiteral("FLAG"), 1); }

// Touches FLAG alone: no weighing is registered, and dates and state stay as they are.
void markForSending(int32_t serial)
{
    db::Execute(db::Sql("UPDATE RTRC SET FLAG = 1 WHERE SERIALNUMBER = %1").number(qint64(serial)));
}

// The weight of `entry` added to the lot row `key` (weight on a lot with the same information).
int16_t addWeight(LotEntry& entry, int16_t& riga, const LotRowKey& key)
{
    // The row number and the lot in hand move to the found lot before the weighing is registered,
    // so that the label and the caller speak of that row and not of the one typed. They stay moved
    // if the registration raises.
    riga = int16_t(key.riga);
    entry.serialNumber = key.serialNumber;
    RegisterWeighing(entry, key, entry.manualEntry);
    LoadValueStampa(entry, riga);
    entry.row = num(riga);
    return save::Stored;
}

// Step 3.4: the newest lot found takes the weight.
int16_t addToFound(LotEntry& entry, int16_t& riga, const db::Recordset& rs)
{
    const LotRowKey key = keyOf(rs);
    // Loaded before the question because the question shows the sum, for example ( 2,5 + 10 ), and
    // so the total must not yet contain the new weight. It also makes the found lot the lot in
    // hand, even when the user then refuses.
    LoadTotaleREG(entry, num(key.serialNumber), false);
    // Only a weight above 0 without a scanned label is asked about; a scanned label adds its
    // weight without a question.
    if (entry.scannedLabel.isEmpty() && Grams(entry.netWeight()) > 0) {
        const QString text = QStringLiteral("Le informazioni di questo lotto sono gia' presenti sulla riga ") + num(key.riga) +
                             QStringLiteral("   ") + CR + CR +
                             QStringLiteral("Sommare il peso di carico al valore gia' memorizzato?") + CR +
                             QStringLiteral("( ") + entry.netWeight() + QStringLiteral(" + ") + entry.netTotal +
                             QStringLiteral(" )");
        if (!asked(text, QStringLiteral(" ATTENZIONE")))
            return save::Refused;
    }
    // Read before addWeight, which may change the entry, so that the log shows the weight that
    // went in.
    const QString net = entry.netWeight();
    int16_t result = addWeight(entry, riga, key);
    if (common::LogTraceOn) {
        common::LogTrace(QStringLiteral("LOTTO GIA' ESISTENTE SULLA RIGA:") + num(riga) + QStringLiteral(" AGGIUNTA PESO g ") + net);
        LoadData(entry, riga, entry.serialNumber);
        result = save::Done;
    }
    return result;
}

// What a walk through the lots with the same data found. The flag and the key mean something only
// when onThisRow is set; the row list then holds just the rows met before it.
struct Walk {
    bool onThisRow = false;
    int32_t flag = 1;
    LotRowKey key;
    QStringList rows;  // the other rows, in the order met
};

// Walks from the current record and stops at the first one on the wanted row. With lots on rows 4,
// 9 and 7, row 9 gives onThisRow and the list "4"; row 2 gives no match and the list 4, 9, 7.
Walk walkFound(db::Recordset& rs, int16_t riga)
{
    Walk walk;
    for (; !rs.eof(); rs.moveNext()) {
        if (common::LongOr(rs, QStringLiteral("RIGA")) == riga) {
            walk.onThisRow = true;
            walk.flag = flagOf(rs);
            walk.key = keyOf(rs);
            return walk;
        }
        walk.rows << num(common::LongOr(rs, QStringLiteral("RIGA")));
    }
    return walk;
}

QString newLotQuestion(int16_t riga) { return QStringLiteral("Creo un nuovo lotto con gli stessi dati sulla riga ") + num(riga); }

// Whether the lot in hand exists with exactly what the window shows (in any state).
bool sameAsLotInHand(const LotEntry& entry)
{
    db::Recordset rs;
    return CheckExistRTRC(entry, rs, entry.serialNumber);
}

// Step 3.5; nullopt: go on with a new lot.
std::optional<int16_t> scannerDuplicates(db::Recordset& rs, int16_t riga)
{
    const Walk walk = walkFound(rs, riga);
    if (walk.onThisRow) {
        // A Null flag was read as 1 and so lands here too. The lot is only marked again; the
        // entry's weight is not added.
        if (walk.flag < 2) {
            markForSending(walk.key.serialNumber);
            return save::Done;
        }
        // Flag 2 is what withdraw writes when a lot is taken out at once; a higher flag gets the
        // general refusal below.
        if (walk.flag == 2)
            return refuse(QStringLiteral("Questa riga era già stata cancellata.     ") + CR + CR +
                          QStringLiteral("L'operazione in corso è illegale!!  "));
        return refuse(QStringLiteral("Le informazioni di questo lotto sono gia' presenti su questa riga ( ") + num(riga) +
                      QStringLiteral(" )") + CR + CR + QStringLiteral("L'operazione è illegale.   "));
    }
    const QString rows = walk.rows.join(u',');
    const QString first = walk.rows.size() == 1
                              ? QStringLiteral("Le informazioni di questo lotto sono gia' presenti sulla riga ") + rows + QStringLiteral("   ")
                              : QStringLiteral("Le informazioni di questo lotto sono gia' presenti  ") + CR + QStringLiteral("sulle righe ") + rows;
    // OK lets the same data stand twice: storeEntry then opens a new lot on the typed row and
    // leaves those on the other rows alone.
    if (asked(first + CR + CR + newLotQuestion(riga) + QStringLiteral(" ?"), QStringLiteral(" INSERT")))
        return std::nullopt;
    return save::Refused;
}

// Step 3.6; nullopt: go on with the correction.
std::optional<int16_t> correctionCheck(const LotEntry& entry, int16_t riga)
{
    // A correction needs a lot in hand to replace. Without one the typed number is neither the
    // next free one nor an existing lot, and storing it would leave a gap in the numbering.
    if (entry.serialNumber < 1)
        return refuse(QStringLiteral("La riga ") + num(riga) + QStringLiteral(" non esiste, non è possibile ") + CR + CR +
                      QStringLiteral("alterare la normale successione dei lotti"));
    db::Recordset rs;
    // The search without a serial number found nothing before this was called, so a match on the
    // lot in hand's own serial is one that the general search passes over: the text calls it
    // cancelled.
    if (CheckExistRTRC(entry, rs, entry.serialNumber))
        return refuse(QStringLiteral("Il lotto è gia' presente su questa riga (") +
                      num(common::LongOr(rs, QStringLiteral("RIGA"))) + QStringLiteral(")   ") + CR + CR +
                      QStringLiteral("ma è stato cancellato. L'operazione è illegale.   "));
    const auto sold = db::SelectField(
        db::Sql("SELECT SUM(TOTALEPESO) AS TOTALEPESOAS FROM SHORTCODE WHERE SERIALNUMBER = %1").number(qint64(entry.serialNumber)),
        QStringLiteral("TOTALEPESOAS"));
    // SUM over no rows gives Null, which means nothing has gone out yet and lets the correction
    // pass. A total above 0 blocks it, since the outgoing weights were recorded against the
    // present information.
    if (sold && !sold->isNull() && basic::Val(*sold) > 0)
        return refuse(QStringLiteral("Si tenta di modificare le INFORMAZIONI di un lotto già presente ") + CR + CR +
                      QStringLiteral("La riga ") + num(riga) +
                      QStringLiteral(" contiene totali in uscita. L'operazione è illegale.  ") + CR);
    // Asked last, so that the user types the code only when no other check refuses. Cancel gives
    // no value, and the comparison is exact, spaces and letter case included.
    const QString code = draw::ConfirmationCode();
    const auto typed = ui::InputBox(
        QStringLiteral("ATTENZIONE: La riga esiste già ma non sono presenti dei totali") + CR + CR +
            QStringLiteral("MODIFICA DELLE INFORMAZIONI SULLA RIGA ") + num(riga) + CR +
            QStringLiteral("Procedere solo se effettivamente si tratta di una correzione!") + CR +
            QStringLiteral("IL PRECEDENTE REGISTRO DI INGRESSO SARA' CANCELLATO!!!") + CR + CR +
            QStringLiteral("Inserire il codice  ") + code + QStringLiteral("  per conferma:"),
        QStringLiteral(" UPDATE"));
    if (!typed || *typed != code)
        return save::Refused;
    return std::nullopt;
}

// Step 3.7; nullopt: go on with a new lot.
std::optional<int16_t> typedDuplicates(LotEntry& entry, db::Recordset& rs, int16_t& riga)
{
    const Walk walk = walkFound(rs, riga);
    if (walk.onThisRow) {
        // The typed row already holds the same data, so the weight is added without a question,
        // whatever the row's flag. LoadData then reads the lot again.
        const int16_t result = addWeight(entry, riga, walk.key);
        LoadData(entry, riga, entry.serialNumber);
        return result;
    }
    const QString rows = walk.rows.join(u',');
    QString text = walk.rows.size() == 1
                       ? QStringLiteral("Le informazioni di questo lotto sono gia' presenti sulla riga ") + rows
                       : QStringLiteral("Le informazioni di questo lotto sono gia' presenti sulle righe ") + rows + QStringLiteral("   ");
    text += CR;
    // Only lengthens the question: the lot in hand is not among the rows found, yet holds the same
    // data. Serial 0 is skipped because it means no lot in hand.
    if (entry.serialNumber != 0 && sameAsLotInHand(entry))
        text += QStringLiteral("In questa riga c'erano le medesime informazioni ma erano state cancellate!!") + CR;
    text += CR + newLotQuestion(riga) + QStringLiteral(" ?");
    if (asked(text, QStringLiteral(" INSERT")))
        return std::nullopt;
    return save::Refused;
}

// Two characters per column, in column order. With P.Q.C. on, a column that is only packaged gives
// "AA" in NORM and "00" in MACI, a minced one the reverse. With it off, NORM marks the columns
// that hold text and MACI is "00" throughout.
QString pairs(const LotEntry& entry, bool packagedSet)
{
    const bool pqc = common::IsPQC();
    QString flags;
    for (const LotColumn& column : entry.columns) {
        const bool set = pqc ? (packagedSet ? column.packaged : column.minced)
                             : packagedSet && !basic::Trim(column.text).isEmpty();
        flags += set ? QStringLiteral("AA") : QStringLiteral("00");
    }
    return flags;
}

// Keeps a stored text from being empty: nothing or only spaces becomes one blank.
QString orBlank(const QString& text) { return basic::Trim(text).isEmpty() ? QStringLiteral(" ") : text; }

// The key text of a lot: the lot column's text, else the column RigaCodiceLotto's, else the row.
QString idKeyOf(const LotEntry& entry, int16_t riga, int16_t keyColumn)
{
    // With key column 3 holding "A7" the key is "A7". If column 3 is blank and RigaCodiceLotto is
    // 5, the key is the text of column 5, blank or not; the row number serves only when that
    // setting is outside 1 to 30.
    QString key = keyColumn > 0 && keyColumn <= 30 ? entry.columns[keyColumn - 1].text : QStringLiteral(" ");
    if (basic::Trim(key).isEmpty()) {
        const int16_t fallback = settings::setup().RigaCodiceLotto;
        key = fallback > 0 && fallback <= 30 ? entry.columns[fallback - 1].text : num(riga);
    }
    return key;
}

// The entry's department or group, LotPlaceCondition having found it a whole number.
double placeOf(const QString& text) { return double(PlaceNumber(text).value_or(0)); }

// Steps 4 to 6: the row built from the window, stored as `kind` says.
int16_t store(LotEntry& entry, int16_t riga, Kind kind)
{
    const auto& s = settings::setup();
    const QDate today = clock::Today();
    // Evaluated before the place is converted, so a department or group that is no number raises
    // here instead of quietly becoming 0. The text also narrows the DELETE of row 0 below.
    const QString place = LotPlaceCondition(entry);
    LotRow row{.department = placeOf(entry.department), .group = placeOf(entry.group), .riga = riga};
    for (int n = 1; n <= LotRow::kColumns; ++n) {
        const LotColumn& column = entry.columns[n - 1];
        // Cut before the blank test, so a text whose kept part is only spaces is written as one
        // blank.
        row.columns[size_t(n - 1)] = {orBlank(column.text.left(kColumnTextWidth)), orBlank(column.code), orBlank(column.bcode)};
    }
    const bool lot = kind != Kind::RowZero;
    const int16_t keyColumn = lot ? GetColonnaLottoRep(entry.department, entry.group) : 0;
    const QString idKey = lot ? idKeyOf(entry, riga, keyColumn) : QStringLiteral("0");
    const int pqcCol = lot && entry.pqc ? 1 : 0;
    // The automatic description overwrites what was typed, in the entry itself: "Lotto @R" on row
    // 12 becomes "Lotto 12". It happens before the transaction and so remains in the entry if the
    // store fails.
    if (!basic::Trim(s.Descrizione_Lotto_Auto).isEmpty())
        entry.description = QString(s.Descrizione_Lotto_Auto).replace(QStringLiteral("@R"), num(riga));
    row.norm = pairs(entry, true);
    row.maci = pairs(entry, false);
    row.idKey = idKey;
    row.refCol = keyColumn;
    row.description = lot ? entry.description : QStringLiteral(" ");
    row.pqcCol = pqcCol;
    row.loadingDay = SqlDay(today);
    row.checksum = lot ? CalcChecksum32(entry, entry.department, entry.group, num(pqcCol), common::DayFirstDate(today))
                       : QStringLiteral(" ");
    // With thresholds 10 and 5 the lot is valid for 10 days and due for repacking after 15. With a
    // first threshold of 0 neither date is written, even if the second is set.
    if (lot && s.PrimaSogliaGiorni > 0) {
        row.validUntil = SqlDay(today.addDays(s.PrimaSogliaGiorni));
        row.repackBy = SqlDay(today.addDays(s.PrimaSogliaGiorni + s.SecondaSogliaGiorni));
    }
    row.closeLot = lot ? s.StampaChiusuraTrace : 0;
    row.waste = Percent(entry.waste());
    row.manual = entry.manualEntry;
    row.cutToColumns = true;

    // The row is complete by now, so the transaction spans only the writes. The deletes, the
    // insert and the weighing belong together: a lot must not lose its old row without getting the
    // new one.
    db::Transaction transaction;
    switch (kind) {
    case Kind::RowZero:
        // Row 0 keeps the default serial number 0, so it is found by its place and not by its
        // serial.
        db::Execute(db::Sql("DELETE FROM RTRC WHERE RIGA = 0 AND %1").part(db::Sql(place)));
        InsertLotRow(row);
        break;
    case Kind::Correction:
        // Keeping the serial number keeps records that refer to the lot by it attached. Its old
        // weighings go, so that the totals start again from the weighing written below.
        row.serialNumber = entry.serialNumber;
        db::Execute(db::Sql("DELETE FROM RTRC WHERE SERIALNUMBER = %1").number(row.serialNumber));
        db::Execute(db::Sql("DELETE FROM RTRC_REG WHERE SERIALNUMBER = %1").number(row.serialNumber));
        InsertLotRow(row);
        break;
    case Kind::NewLot:
        // Closing must come first: the new row has the same short code and STATUS 0, so the
        // closing UPDATE would close it as well.
        CloseOpenLots(row.department, row.group, riga, today);
        OpenLotRow(row);
        break;
    }
    // Read after the switch, because a new lot receives its number only in OpenLotRow.
    const int32_t serial = int32_t(row.serialNumber);
    if (lot)
        db::Execute(WeighingInsert(entry, {riga, serial, idKey, pqcCol}, entry.manualEntry));
    transaction.commit();

    if (!lot)
        return save::Done;
    LoadValueStampa(entry, riga);
    // Comes after the commit, so the totals include the weighing just written, and makes the
    // stored lot the lot in hand.
    LoadTotaleREG(entry, num(serial), false);
    common::LogTrace(QStringLiteral("NUOVO LOTTO INSERITO SULLA RIGA: ") + num(riga));
    return common::LogTraceOn ? save::Done : save::Stored;
}

// Step 2: elimination (1) or exhaustion (2) of the lot in hand. Without a lot in hand nothing is
// withdrawn: serial 0 is every department's row 0.
int16_t withdraw(const LotEntry& entry, int16_t typeDel)
{
    if (entry.serialNumber <= 0)
        return save::Refused;
    const auto& s = settings::setup();
    // With a second threshold of 5, exhaustion gives flag 1 and repacking in 5 days, elimination
    // flag 2 and repacking today. With a threshold below 1 exhaustion acts like elimination.
    const bool now = typeDel == 1 || s.SecondaSogliaGiorni < 1;
    const int flag = now ? 2 : 1;
    const int days = now ? 0 : s.SecondaSogliaGiorni;
    const QDate today = clock::Today();
    // The state condition leaves a lot already withdrawn or closed as it is; the result is still
    // Done.
    db::Execute(db::Sql("UPDATE RTRC SET FLAG = %1, STATUS = 4, LIMIT1 = 0, DATA_VALID = %2, DATA_REPAC = %3 "
                        "WHERE SERIALNUMBER = %4 AND RIGA > 0 AND STATUS < 4")
                    .number(qint64(flag))
                    .date(SqlDay(today))
                    .date(SqlDay(today.addDays(days)))
                    .number(qint64(entry.serialNumber)));
    UpdateRTRCDates(0, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1);
    return save::Done;
}

int16_t storeEntry(LotEntry& entry, int16_t& riga)
{
    const auto& s = settings::setup();
    // Row 0 holds the column definitions, so it can be stored only in service mode.
    if (riga == 0)
        return service::ServiceMode ? store(entry, riga, Kind::RowZero) : save::Refused;
    db::Recordset rs;
    if (s.EAN128 != 0) {
        // Serial 0 searches all lots instead of one, and leaves the matches in the record set for
        // the branches below.
        if (CheckExistRTRC(entry, rs, 0)) {
            if (s.SommaEtichette == 1)
                return addToFound(entry, riga, rs);
            if (!entry.scannedLabel.isEmpty()) {
                // A scanned label ignores the row typed and takes the next free short code. The
                // caller sees the new number through the reference.
                riga = GetNextRTRCShortcode(entry.department, entry.group);
                entry.row = num(riga);
                return store(entry, riga, Kind::NewLot);
            }
            if (const auto ended = scannerDuplicates(rs, riga))
                return *ended;
            return store(entry, riga, Kind::NewLot);
        }
        // No lot has this data. If the next free number is 13, typing 13 opens a lot, while typing
        // 8 is taken as a correction of the lot in hand.
        if (riga == GetNextRTRCShortcode(entry.department, entry.group))
            return store(entry, riga, Kind::NewLot);
        if (const auto ended = correctionCheck(entry, riga))
            return *ended;
        return store(entry, riga, Kind::Correction);
    }
    // No weight and a lot in hand: if its data is unchanged and its flag is below 2, it is merely
    // marked again. Changed data or a higher flag opens a new lot on the row, without a search for
    // duplicates.
    if (Grams(entry.netWeight()) == 0 && entry.serialNumber > 0) {
        if (CheckExistRTRC(entry, rs, entry.serialNumber) && flagOf(rs) < 2) {
            markForSending(entry.serialNumber);
            return save::Done;
        }
        return store(entry, riga, Kind::NewLot);
    }
    // Duplicates are searched for only when one of the two settings asks for it; otherwise the
    // same data may be stored again without a question.
    if ((s.IngresVincoloData != 0 || s.SommaEtichette != 0) && CheckExistRTRC(entry, rs, 0)) {
        if (const auto ended = typedDuplicates(entry, rs, riga))
            return *ended;
    }
    return store(entry, riga, Kind::NewLot);
}

void reportError(const basic::BasicError& error)
{
    const common::ErrorBoxForm form = common::ErrorBoxForm::Debug();
    const QString text = common::ErrorText(form, QStringLiteral("SaveData"), error.number(), error.description());
    try {
        // True means that the log took the text, and then no box is shown.
        if (common::LogTrace(text))
            return;
    } catch (const basic::BasicError&) {
        // The log cannot be written: the box tells it instead.
    }
    common::Show(form, text);
}

}  // namespace

int16_t SaveData(LotEntry& entry, int16_t& riga, int16_t typeDel)
{
    ui::HourglassScope hourglass;
    common::LogTraceEvento = 99;
    // The destructor empties the alibi on each way out, refusals and raised errors included, so
    // that one reading of the scales cannot be registered with a second weighing.
    struct AlibiUsed {
        LotEntry& entry;
        ~AlibiUsed() { entry.alibi.clear(); }
    } alibiUsed{entry};
    const auto& s = settings::setup();
    if (riga > s.MaxShortcode)
        return refuse(QStringLiteral("Non è possibile inserire numeri di riga maggiori di ") + num(s.MaxShortcode) + CR + CR +
                      QStringLiteral("Si tenta di creare un lotto con numero di riga ") + num(riga) + CR +
                      QStringLiteral("L'operazione è illegale.   "));
    try {
        LotPlaceCondition(entry);  // a department or group that is no number stops here
        // A withdrawal needs the place's row 0 as well, since this test precedes the choice
        // between withdrawing and storing.
        if (riga > 0 && !isRigaZero(entry.department, entry.group))
            return refuse(QStringLiteral("Manca la riga zero") + CR + CR +
                          QStringLiteral("Si tenta di creare un lotto con numero di riga ") + num(riga) + CR +
                          QStringLiteral("L'operazione è illegale.   "));
        if (typeDel >= 3)
            return save::Failed;
        // 1 and 2 withdraw; 0 or a negative value stores.
        return typeDel > 0 ? withdraw(entry, typeDel) : storeEntry(entry, riga);
    } catch (const basic::BasicError& error) {
        if (db::IsBusyError(error))  // another station holds the database: nothing stored, the caller tells it
            throw;
        reportError(error);
        return save::Failed;
    }
}

// With the trace log on nobody is asked: the prompt goes to the log and the answer is 3, whatever
// buttons were requested, so a caller must be ready for that value.
int MsgBoxWithLog(const QString& prompt, int buttons, const QString& title)
{
    if (common::LogTraceOn) {
        common::WriteLogApp(prompt);
        return 3;
    }
    return ui::MsgBox(prompt, buttons, title);
}

}  // namespace talvero::lots
