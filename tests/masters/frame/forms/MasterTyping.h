#pragma once
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/frame/forms/MasterWindow.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace talvero::test {

// Types the texts into field 0 and the fields Tab reaches from it, in order, then Tab.
inline void TypeMasterFields(masters::MasterWindow& window, const QStringList& typed)
{
    for (int i = 0; i < typed.size(); ++i) {
        if (i > 0)
            Tab();
        QWidget* field = i == 0 ? static_cast<QWidget*>(window.Msk1.at(0)) : Focused();
        ASSERT_NE(field, nullptr);
        Type(*field, typed[i]);
    }
    Tab();
}

}  // namespace talvero::test
