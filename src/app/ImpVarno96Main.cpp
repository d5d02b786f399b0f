#include "platform/ui/forms/Application.h"

int main(int argc, char* argv[])
{
    // Without arguments the importer is its window; with them it runs from the command line.
    const auto app = talvero::ui::CreateApplication(argc, argv, argc <= 1);
    return 0;
}
