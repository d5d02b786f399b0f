/*
 * Runs the lot window's function keys against the one lot entry the view hands out. Command1_Click
 * turns away a disabled command, passes the others to run, reports a BasicError and has the view
 * show the entry again. F11 and F12 check the columns in storeKind and then re-enter
 * Command1_Click with 100, so they end in the same store as F1. F2 saves through the same SaveData
 * with an operation number and then resets the window through cancel. While send works, sending_
 * and the shared InvioLottiInCorso are both set, and enabled refuses every index.
 */
#include "lotwindow/LotCommands.h"

#include "commands/LotCommands.h"
#include "commands/TraceCommands.h"
#include "common/HandlerErrors.h"
#include "common/SettingDerived.h"
#include "common/TraceLog.h"
#include "lotwindow/LotSendCheck.h"
#include "lotwindow/LotWindowView.h"
#include "platform/account/SessionEnd.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "reports/LotTableReport.h"
#include "state/LotState.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lots/LotDuplicates.h"
#include "lots/LotLoading.h"
#include "lots/LotNumbering.h"
#include "lots/LotRegister.h"
#include "lots/LotRowChoice.h"
#include "lots/LotSave.h"
#include "transfer/TransferBatch.h"

namespace talvero::lotwindow {

namespace {

namespace mb = ui::mb;
const QString kService = QStringLiteral("Messaggio di servizio");
// Ends in a carriage return because storeKind appends its question or its refusal to it, which
// then starts on a new line.
const QString kTooMany = QStringLiteral("Il numero di valori presente e' maggiore rispetto a quelli richiesti.\r");

double number(const QString& text) { return basic::Val(basic::Variant(text)); }

// A denomination of the lot kinds, "" when blank.
QString denomination(const QString& name) { return basic::Trim(name).isEmpty() ? QString() : name; }

void clearMissing(lots::LotEntry& entry)
{
    for (lots::LotSlotLayout& slot : entry.layout)
        slot.missing = false;
}

// The send's flags and the commands' enabled state, given back on every way out of F6; the batch
// shows its own wait window.
class SendScope final {
public:
    // The four flags are copied before sending_ goes up, so the destructor can give back exactly
    // what the entry held when the send began.
    SendScope(LotWindowView& view, bool& sending)
        : view_(view), entry_(view.entry()), sending_(sending),
          saved_{entry_.insertEnabled, entry_.specialEnabled, entry_.pqcEnabled, entry_.otherEnabled}
    {
        lots::InvioLottiInCorso = true;
        sending_ = true;
    }
    // Also runs when a BasicError leaves send, so a failed transmission can't keep the commands
    // disabled or block the next send through InvioLottiInCorso.
    ~SendScope()
    {
        entry_.insertEnabled = saved_[0];
        entry_.specialEnabled = saved_[1];
        entry_.pqcEnabled = saved_[2];
        entry_.otherEnabled = saved_[3];
        sending_ = false;
        lots::InvioLottiInCorso = false;
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    LotWindowView& view_;
    lots::LotEntry& entry_;
    bool& sending_;
    std::array<bool, 4> saved_;
};

}  // namespace

// A running send overrides everything else. Indexes 2 to 7 are then always enabled, 0, 1, 10 and
// 11 follow the entry's flags, and 8 follows setWeighingEnabled. Index 9 falls to the default and
// fails its range test, as does any index outside 0 to 11.
bool LotCommands::enabled(int index) const
{
    if (sending_)
        return false;
    const lots::LotEntry& e = view_.entry();
    switch (index) {
    case 0: return e.insertEnabled;
    case 1: return e.specialEnabled;
    case 8: return weighing_;
    case 10: return e.pqcEnabled;
    case 11: return e.otherEnabled;
    default: return index >= 2 && index <= 7;
    }
}

// The row is kept as text in the entry and converted at each use, so a setRow is seen by the next
// call. Callers take a result above 0 as a real row.
int16_t LotCommands::rowNumber() const { return int16_t(number(view_.entry().row)); }

// The row is set before the entry is emptied: setRow runs the change handler, which brings in that
// row's layout and lot, and clearEntry then leaves the fields blank for typing.
void LotCommands::nextFreeRow()
{
    const lots::LotEntry& e = view_.entry();
    view_.setRow(QString::number(lots::GetNextRTRCShortcode(e.department, e.group)));
    view_.clearEntry();
}

bool LotCommands::Command1_Click(int index)
{
    // 100 becomes index 0 without asking enabled. Dropping manualEntry makes store keep the
    // scanned label, which it clears for a lot typed by hand.
    if (index == 100) {
        index = 0;
        view_.entry().manualEntry = false;
    } else if (!enabled(index)) {
        // A disabled key isn't a failure: the focus goes back to the row field and the result
        // stays true.
        view_.focusRow();
        return true;
    }
    bool ran = true;
    try {
        run(index);
    } catch (const basic::BasicError& error) {
        // Another station holding the database, or any other failure of a command: told in the
        // window's box; the entry stays as typed and the key may be pressed again.
        common::TellHandlerError(error);
        ran = false;
    }
    // Reached after a reported error too. By then SendScope has restored the flags, so the buttons
    // are shown with their real state.
    view_.refresh();
    return ran;
}

void LotCommands::run(int index)
{
    switch (index) {
    case 0: store(); break;
    case 1: specialOperations(); break;
    case 2: print(); break;
    case 3: cancel(); break;
    case 4: leave(); break;
    case 5: send(); break;
    case 6:
        view_.entry().scannedLabel.clear();
        view_.scanner();
        break;
    case 7:
        // The print data must carry the row before the label dialog opens, since lotLabel takes no
        // argument.
        view_.entry().print.Riga = rowNumber();
        view_.lotLabel();
        break;
    case 8: weigh(); break;
    case 10: storeKind(true); break;
    case 11: storeKind(false); break;
    default: break;
    }
}

// Stores the entry on its row: reread the row, fill the special columns, check the label for a
// duplicate, save, then record the reading and print. Leaving at the reread or at the duplicate
// check saves nothing and keeps the scanned label.
void LotCommands::store()
{
    lots::LotEntry& e = view_.entry();
    const auto& s = settings::setup();
    // Never on slots or a lot in hand that are not the row's (a read that failed).
    if (!lots::RereadRow(e))
        return;
    if (e.manualEntry)
        e.scannedLabel.clear();
    const int16_t riga = rowNumber();
    if (riga > 0 && !common::IsPQC())
        lots::FillSpecialCols(e, true);
    // A label already acquired is first offered to the trace log. Only when the log doesn't take
    // it is the user asked, with Cancel as the default button, so a stray Enter doesn't store the
    // lot twice.
    if (lots::CheckExist(e, e.scannedLabel)) {
        common::LogTraceEvento = 99;
        bool logged = false;
        try {
            logged = common::LogTrace(QStringLiteral("ETICHETTA DUPLICATA, LOTTO NON INSERITO"));
        } catch (const basic::BasicError&) {
            // A write that fails while the log is on still counts as logged, so a scanning session
            // isn't stopped by the question.
            logged = common::LogTraceOn;
        }
        // Logged duplicates are dropped without a box.
        if (logged)
            return;
        if (ui::MsgBox(QStringLiteral("Etichetta gia' acquisita, Vuoi continuare ? "),
                       mb::OKCancel | mb::Question | mb::DefaultButton2, QStringLiteral(" ATTENZIONE"))
            != mb::OK)
            return;
    }
    // SaveData gets its own variable; the weighing label below is decided on riga, the row as
    // typed.
    int16_t row = riga;
    const int16_t r = lots::SaveData(e, row, 0);
    if (r == lots::save::Failed && s.TipoScanner == 0)
        ui::MsgBox(QStringLiteral("Errore durante il salvataggio della tabella RTRC"), mb::Critical,
                   QStringLiteral("Errore"));
    if (r == lots::save::Stored || r == lots::save::Done) {
        // The reading is recorded for both Stored and Done, but the weighing label needs Stored, a
        // row above 0 and a LabelQty above 0.
        lots::SalvaLettura(e.scannedLabel);
        if (riga > 0 && s.LabelQty > 0 && r == lots::save::Stored)
            view_.weighingLabel();
    }
    e.scannedLabel.clear();
    view_.showList();
    // With EAN128 above 0 the window moves on to the next free row; otherwise it stays on the
    // current one.
    if (s.EAN128 > 0)
        nextFreeRow();
}

// The dialog's answer decides the rest: none leaves the entry untouched, 0 reports a cancelled
// operation, 1 and 2 are saved through SaveData. Any other answer saves nothing here and goes
// straight to the reset at the end.
void LotCommands::specialOperations()
{
    // Never on a lot in hand that is not the row's (a read that failed), as the store.
    if (!lots::RereadRow(view_.entry()))
        return;
    // A row without a lot (the next free one, a row typed) offers nothing to withdraw.
    if (view_.entry().serialNumber <= 0) {
        ui::MsgBox(QStringLiteral("Nessun lotto sulla riga %1").arg(view_.entry().row), mb::Information, kService);
        return;
    }
    const std::optional<int16_t> answer = view_.specialOperations();
    if (!answer)
        return;
    const int16_t operation = *answer;
    if (operation == 0) {
        ui::MsgBox(QStringLiteral("Operazione annullata"), mb::Information, kService);
        return;
    }
    if (operation == 1 || operation == 2) {
        // Kept for the messages, which name the row as it stood before the save.
        const QString shown = view_.entry().row;
        int16_t row = rowNumber();
        const int16_t r = lots::SaveData(view_.entry(), row, operation);
        if (r == lots::save::Failed)
            ui::MsgBox(QStringLiteral(" durante la memorizzazione"), mb::Critical, QStringLiteral("Errore"));
        else if (r == lots::save::Stored || r == lots::save::Done)
            ui::MsgBox(operation == 1 ? QStringLiteral("Il lotto %1 è stato eliminato manualmente").arg(shown)
                                      : QStringLiteral("Lotto %1 è esaurito\rverrà eliminato fra %2 giorni")
                                            .arg(shown)
                                            .arg(settings::setup().SecondaSogliaGiorni),
                       mb::Information, kService);
    }
    view_.entry().scannedLabel.clear();
    cancel();
}

void LotCommands::print()
{
    const lots::LotEntry& e = view_.entry();
    reports::PrintLotTable(e.department, e.group, false, view_.shiftHeld(), QStringLiteral("KV40.Command1 RPT"));
    view_.entry().scannedLabel.clear();
}

// Resets the window to a fresh row. At LivelloTracciabilita 2 the group returns to 0 and the
// department is chosen again; a choice below 1 keeps the current department.
void LotCommands::cancel()
{
    const auto& s = settings::setup();
    lots::LotEntry& e = view_.entry();
    if (s.LivelloTracciabilita == 2) {
        reports::GruppoLotti = e.group = QStringLiteral("0");
        const int16_t chosen = view_.chooseDepartment(e.department);
        if (chosen >= 1) {
            // The menus' choice too: the reports and the next opening start from it.
            reports::RepartoLotti = e.department = QString::number(chosen);
            const QString aside = e.row;
            // Going through 0 changes the row's text even when the same number comes back, so the
            // change handler runs again, now for the new department.
            view_.setRow(QStringLiteral("0"));
            if (number(aside) != 0)
                view_.setRow(aside);
        }
        const int16_t department = int16_t(number(e.department));
        e.print.Reparto = department;
        if (department > 0)
            view_.setCaption(QStringLiteral("Tabella dati tracciabilità reparto: ") + e.department);
    }
    view_.showList();
    // Without EAN128 the row stays as it is and only its columns are loaded again; otherwise the
    // next free row is taken below.
    if (s.EAN128 < 1) {
        lots::LoadColonne(e, rowNumber());
        return;
    }
    view_.setRow(QString::number(lots::GetNextRTRCShortcode(e.department, e.group)));
    lots::LoadColonne(e, rowNumber());
    if (rowNumber() > 0)
        view_.clearEntry();
}

// In terminal mode the user must confirm, and Cancel leaves everything as it was. Otherwise the
// window closes at once and the program keeps running.
void LotCommands::leave()
{
    if (mainwin::TerminalMode) {
        if (ui::MsgBox(QStringLiteral("Siete sicuri di voler terminare il lavoro"), mb::OKCancel | mb::Question, kService)
            != mb::OK)
            return;
        if (settings::setup().TipoScanner == 0)
            account::LogOffAndRestart()();
        // Set before closeWindow(true), which ends the program, as the user has already confirmed.
        mainwin::ExitNoConfirm = true;
        view_.entry().scannedLabel.clear();
        lots::FormAttivato = false;
        view_.closeWindow(true);
        return;
    }
    view_.entry().scannedLabel.clear();
    lots::FormAttivato = false;
    view_.closeWindow(false);
}

// Nothing starts when seTrasmissione gives 0 or another send is running.
void LotCommands::send()
{
    if (seTrasmissione() == 0 || lots::InvioLottiInCorso)
        return;
    {
        SendScope scope(view_, sending_);
        {
            // The closures may ask the user: the work folder is taken after them.
            transfer::TransferBatch batch(transfer::WorkFolder::Later);
            view_.refresh();
            ui::HourglassScope hourglass;
            view_.closures();
            batch.takeWorkFolder();
            commands::UpdateLotti(0, batch);
            commands::Command288(batch);
            batch.run(270);
        }
        // The batch and the hourglass have ended with the inner block, but the commands stay
        // disabled until the list and the row are up to date.
        view_.showList();
        if (settings::setup().EAN128 > 0)
            nextFreeRow();
    }
}

// Takes over the weight and its alibi number. For example, "1250" is set, "0" leaves the earlier
// weight, and an empty text, which is no number, is passed on and empties it. The alibi is
// replaced in all three cases.
void LotCommands::weigh()
{
    const std::optional<WeighingAnswer> answer = view_.weighing();
    if (!answer)
        return;
    lots::LotEntry& e = view_.entry();
    const WeighingAnswer& weighing = *answer;
    bool isNumber = false;
    const double grams = weighing.grams.trimmed().toDouble(&isNumber);
    // A weighing of 0 or less leaves the measured weight; none at all empties it.
    if (!isNumber || grams > 0)
        e.setMeasuredWeight(weighing.grams);
    e.alibi = weighing.alibi;
}

// Checks the entry as packaged (pqc) or minced and stores it through command 100. When required
// values are missing it returns early, so the missing marks stay on the slots for the window to
// show.
void LotCommands::storeKind(bool pqc)
{
    lots::LotEntry& e = view_.entry();
    const auto& s = settings::setup();
    e.pqc = pqc;
    e.print.Denominazione = denomination(pqc ? s.ConfezionatoRaw : s.MacinatoRaw);
    clearMissing(e);
    // Filled before CheckCols, so values put in here count as present.
    lots::FillSpecialCols(e, pqc);
    if (!CheckCols(pqc)) {
        ui::MsgBox(QStringLiteral("Valori mancanti. Controllare inserimento"), mb::Critical, QStringLiteral("Attenzione"));
        return;
    }
    // For minced lots NoDeclassamentoPQC decides about filled columns that aren't minced ones: 0
    // asks and then empties them, 1 refuses the lot. From 2 up CheckColsNotPQC gives false, so the
    // lot is stored with them.
    if (pqc || !CheckColsNotPQC()) {
        Command1_Click(100);
    } else if (s.NoDeclassamentoPQC == 0) {
        if (ui::MsgBox(kTooMany + QStringLiteral("Siete sicuri?"), mb::OKCancel | mb::Question, QStringLiteral("Attenzione"))
            == mb::OK) {
            CleanNotPQC();
            Command1_Click(100);
        }
    } else {
        ui::MsgBox(kTooMany + QStringLiteral("Operazione non consentita."), mb::Critical, QStringLiteral("Errore"));
    }
    // Reached even when the store failed, since the inner Command1_Click handles the BasicError
    // itself.
    clearMissing(e);
}

// Doesn't stop at the first gap: every blank required column is marked, so the user sees them all
// at once. The index pairs columns[i] with layout[i].
bool LotCommands::CheckCols(bool pqc)
{
    lots::LotEntry& e = view_.entry();
    bool complete = true;
    for (int i = 0; i < 30; ++i) {
        const lots::LotColumn& column = e.columns[i];
        if ((pqc ? column.packaged : column.minced) && basic::Trim(column.text).isEmpty()) {
            e.layout[i].missing = true;
            complete = false;
        }
    }
    return complete;
}

// Looks for a value a minced lot doesn't ask for; one such column is enough.
bool LotCommands::CheckColsNotPQC() const
{
    if (settings::setup().NoDeclassamentoPQC >= 2)
        return false;
    for (const lots::LotColumn& column : view_.entry().columns)
        if (!column.minced && !basic::Trim(column.text).isEmpty())
            return true;
    return false;
}

// Empties just the texts CheckColsNotPQC objects to; the minced columns keep theirs.
void LotCommands::CleanNotPQC()
{
    if (settings::setup().NoDeclassamentoPQC > 1)
        return;
    for (lots::LotColumn& column : view_.entry().columns)
        if (!column.minced)
            column.text.clear();
}

}  // namespace talvero::lotwindow
