#pragma once
#include <QString>
#include <QStringList>

namespace talvero::setup {

// The command line of talvero-setup: [--demo] <folder>, or --help (-h) for the usage.
struct SetupArguments {
    enum class Ask { Prepare, Usage, Refused };
    Ask ask = Ask::Refused;
    bool demo = false;
    QString folder;
    QString error;  // Refused: what is wrong, in Italian
};

// Reads the arguments after the program's name. An argument beginning with "-" that is none of
// the options is refused: it would otherwise become a folder of that name.
SetupArguments ReadSetupArguments(const QStringList& arguments);

// The usage lines, each ending with a line break.
QString SetupUsage();

}  // namespace talvero::setup
