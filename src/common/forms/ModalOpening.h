#pragma once
#include "platform/ui/Ui.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace talvero::common {

// The opening of a window made over `owner` (a menu item's handler): shown modally and destroyed
// when it closes; nothing when the maker gives no window.
template <typename Make>
std::function<void()> ModalOpening(QWidget& owner, Make make)
{
    return [&owner, make] {
        std::unique_ptr<QWidget> window(make(&owner));
        if (window)
            ui::ShowModal(window.get());
    };
}

// The same for a window made by its constructor from the owner.
template <typename Window>
std::function<void()> ModalOpening(QWidget& owner)
{
    return ModalOpening(owner, [](QWidget* over) -> QWidget* { return new Window(over); });
}

}  // namespace talvero::common
