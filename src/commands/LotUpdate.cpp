#include "commands/LotCommands.h"

#include "commands/CommandBuilder.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"
#include "transfer/CommandSink.h"

#include <QStringList>

namespace talvero::commands {

namespace {

constexpr int kLotSlot = 6;

// Passes everything on to the batch but keeps the lot resets back until they may be queued.
class HeldLotResets final : public transfer::CommandSink {
public:
    explicit HeldLotResets(transfer::CommandSink& batch) : batch_(batch) {}
    bool WriteCommand(int16_t command, const QString& text, int16_t mask) override
    {
        return batch_.WriteCommand(command, text, mask);
    }
    bool WriteXMLCommand(int16_t command, QString& xml) override { return batch_.WriteXMLCommand(command, xml); }
    void PendingCmd_Add(int slot, const QString& sql) override
    {
        if (slot == kLotSlot)
            held_ << sql;
        else
            batch_.PendingCmd_Add(slot, sql);
    }
    void release()
    {
        for (const QString& sql : held_)
            batch_.PendingCmd_Add(kLotSlot, sql);
        held_.clear();
    }

private:
    transfer::CommandSink& batch_;
    QStringList held_;
};

void upkeep(int16_t mode)
{
    const settings::Setup& s = settings::setup();
    switch (mode) {
    case 0: lots::UpdateRTRCDates(s.LimitePeso, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1); break;
    case 1: lots::UpdateRTRCWeights(); break;
    case 2: lots::UpdateRTRCDates(0, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1); break;
    default: break;
    }
}

}  // namespace

bool UpdateLotti(int16_t mode, transfer::CommandSink& sink)
{
    upkeep(mode);
    if (settings::setup().LivelloTracciabilita == 0) {
        lots::ChangedLotsOnly = 1;
        return false;
    }
    HeldLotResets held(sink);
    Command270QK(held);
    // A stop of 287 leaves later lots without their short codes on the scales: the resets of the
    // batch must not clear their flags, so every lot of the batch goes out again.
    if (Command287(sink))
        held.release();
    else
        LogBadRow(287, QStringLiteral("LOTTI NON AZZERATI: SARANNO INVIATI DI NUOVO"));
    lots::ChangedLotsOnly = 1;
    return true;
}

}  // namespace talvero::commands
