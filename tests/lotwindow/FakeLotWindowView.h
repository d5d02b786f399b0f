#pragma once
#include "lots/LotLoading.h"
#include "lots/LotRowChoice.h"
#include "lotwindow/LotWindowView.h"

#include <QList>
#include <functional>

namespace talvero::test {

// The lot window without a window: its entry, the row field's change handler as the window runs
// it, the dialogs it opens (each answering what the test scripted; an answer not scripted is a
// window without that dialog) and what the commands asked of it.
class FakeLotWindowView final : public lotwindow::LotWindowView {
public:
    enum class Dialog { SpecialOperations, Scanner, WeighingLabel, LotLabel, Weighing, Closures };
    using Script = std::function<void(FakeLotWindowView& view)>;

    lots::LotEntry& entry() override { return lot; }
    void focusRow() override { ++rowFocused; }
    void setRow(const QString& row) override
    {
        lot.row = row;
        if (!row.isEmpty())
            lots::ChooseRow(lot);
    }
    void showList() override { ++listShown; }
    void clearEntry() override { lots::ClearMask(lot, false); }
    void refresh() override {}
    void setCaption(const QString& text) override { caption = text; }
    std::optional<int16_t> specialOperations() override
    {
        opened << Dialog::SpecialOperations;
        return operation;
    }
    void scanner() override { open(Dialog::Scanner, scanned); }
    void weighingLabel() override { open(Dialog::WeighingLabel, {}); }
    void lotLabel() override { open(Dialog::LotLabel, lotLabelPrinted); }
    std::optional<lotwindow::WeighingAnswer> weighing() override
    {
        opened << Dialog::Weighing;
        return weighed;
    }
    void closures() override { open(Dialog::Closures, {}); }
    int16_t chooseDepartment(const QString&) override { return -1; }
    bool shiftHeld() override { return false; }
    void closeWindow(bool endProgram) override { closed = endProgram ? Closed::EndingTheProgram : Closed::Alone; }

    lots::LotEntry lot;
    std::optional<int16_t> operation;  // F2's answer
    Script scanned;  // F7's work
    Script lotLabelPrinted;  // F8's work
    std::optional<lotwindow::WeighingAnswer> weighed;  // F9's answer
    QList<Dialog> opened;  // the dialogs the commands asked for, in order
    int rowFocused = 0;
    int listShown = 0;
    QString caption;
    enum class Closed { No, Alone, EndingTheProgram } closed = Closed::No;

private:
    void open(Dialog dialog, const Script& script)
    {
        opened << dialog;
        if (script)
            script(*this);
    }
};

}  // namespace talvero::test
