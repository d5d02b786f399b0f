#include "platform/ui/forms/Application.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    // Without arguments the importer is its window; with them it runs from the command line.
    const bool interactive = argc <= 1;
    if (interactive && !talvero::ui::DisplayAvailable()) {
        std::fputs("Nessun display: indicare sulla riga di comando il file da importare\n", stderr);
        return 2;
    }
    const auto app = talvero::ui::CreateApplication(argc, argv, interactive, QStringLiteral("ImpVarno96"));
    return 0;
}
