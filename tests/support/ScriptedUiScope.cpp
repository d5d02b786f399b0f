#include "support/ScriptedUiScope.h"

namespace talvero::test {

ScriptedUiScope::ScriptedUiScope() : ui_([](const QString& message) { ADD_FAILURE() << message.toStdString(); })
{
    ui::setUi(&ui_);
}

ScriptedUiScope::~ScriptedUiScope()
{
    ui_.verify();
    ui::setUi(nullptr);
}

}  // namespace talvero::test
