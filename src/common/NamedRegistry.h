#pragma once
#include <QHash>
#include <QString>
#include <utility>

namespace talvero::common {

// A table of functions by name that one part fills at program start and another looks up at run
// time (a switch's body, a window another room opens, a dialog of a window): the way a lower
// folder reaches what a higher one provides. An empty function counts as not installed.
template <typename Function>
class NamedRegistry {
public:
    void install(const QString& name, Function function) { table_.insert(name, std::move(function)); }
    // The function of that name; an empty one when none is installed.
    Function find(const QString& name) const { return table_.value(name); }
    void clear() { table_.clear(); }

private:
    QHash<QString, Function> table_;
};

}  // namespace talvero::common
