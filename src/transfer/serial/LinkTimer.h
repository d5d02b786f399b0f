#pragma once
#include <QTimer>
#include <functional>

namespace talvero::transfer {

// A tick timer with the old timer control's rules: it ticks every `interval` ms while enabled and
// the interval is above 0; a new interval while enabled starts the count again; enabling an
// enabled timer changes nothing.
class LinkTimer {
public:
    virtual ~LinkTimer() = default;
    virtual void setInterval(int ms) = 0;
    virtual void setEnabled(bool on) = 0;
    std::function<void()> onTick;
};

// The timer over QTimer, on the thread's event loop.
class QtLinkTimer final : public LinkTimer {
public:
    QtLinkTimer();
    void setInterval(int ms) override;
    void setEnabled(bool on) override;

private:
    void restart();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

}  // namespace talvero::transfer
