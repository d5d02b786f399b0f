#pragma once
#include "lots/LotLoading.h"
#include "lots/LotRowChoice.h"
#include "lotwindow/LotWindowView.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace talvero::test {

// The lot window without a window: its entry, the row field's change handler as the window runs
// it, the dialogs it opens by name (each a function answering as that dialog would; a name
// without one opens nothing) and what the commands asked of it.
class FakeLotWindowView final : public lotwindow::LotWindowView {
public:
    using Dialog = std::function<lotwindow::DialogAnswer(FakeLotWindowView& view)>;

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
    std::optional<lotwindow::DialogAnswer> openSubWindow(const QString& name) override
    {
        opened << name;
        const auto dialog = dialogs.constFind(name);
        if (dialog == dialogs.constEnd())
            return std::nullopt;
        return (*dialog)(*this);
    }
    int16_t chooseDepartment(const QString&) override { return -1; }
    bool shiftHeld() override { return false; }
    void closeWindow(bool endProgram) override { closed = endProgram ? Closed::EndingTheProgram : Closed::Alone; }

    lots::LotEntry lot;
    QHash<QString, Dialog> dialogs;
    QStringList opened;  // the names of the dialogs the commands asked for, in order
    int rowFocused = 0;
    int listShown = 0;
    QString caption;
    enum class Closed { No, Alone, EndingTheProgram } closed = Closed::No;
};

}  // namespace talvero::test
