/*
 * Builds the button row of the traceability windows and places it by hand, closing the gap of the
 * hidden print button. A focus callback, when given, is served by one event filter shared by the
 * buttons and owned by the window.
 */
#include "masters/tracetables/forms/TraceWindowButtons.h"

#include "common/forms/ButtonRow.h"
#include "masters/frame/forms/TableWindowKit.h"

#include <QEvent>
#include <QPushButton>

namespace talvero::masters::tracetables {

namespace {

class FocusWatch final : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> focused) : QObject(parent), focused_(std::move(focused)) {}
    // Only observes: the base class returns false, so the button still receives its focus event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            focused_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> focused_;
};

}  // namespace

void MakeTraceButtons(QWidget* window, QPushButton** Command1, bool transmit, int top,
                      const std::function<void(int)>& onClick, const std::function<void()>& focused)
{
    if (transmit)
        common::MakeButtonRow(window, Command1, "Command1",
                              {"&Inserisci", "&Cancella", "&Stampa", "A&nnulla", "&Esci", "&Trasmetti"}, onClick);
    else
        common::MakeButtonRow(window, Command1, "Command1", {"&Inserisci", "&Cancella", "&Stampa", "A&nnulla", "&Esci"},
                              onClick);
    // Hidden but kept in the array, so the later buttons keep their indexes.
    Command1[2]->hide();
    FocusWatch* watch = focused ? new FocusWatch(window, focused) : nullptr;
    int slot = 0;
    for (int i = 0; i < (transmit ? 6 : 5); ++i) {
        if (watch)
            Command1[i]->installEventFilter(watch);
        // The slot advances only for visible buttons: index 3 takes slot 2 and stands at 120 + 2 *
        // 1440 = 3000 twips.
        if (i != 2)
            PlaceButton(*Command1[i], 120 + slot++ * 1440, top);
    }
}

}  // namespace talvero::masters::tracetables
