/*
 * Builds the three service code windows from one generic MasterWindow, each given its table, a
 * fixed layout and an object name. The two with a code and a description share a layout that
 * differs only in height; the error texts have their own.
 */
#include "service/codes/forms/ServiceCodeWindows.h"

#include "service/codes/ServiceCodeTables.h"

namespace talvero::service {

using masters::MasterLayout;
using masters::MasterWindow;

namespace {

constexpr const char* kFiftyPlaces = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";

// ALLINEA and EMISSIONE: the code, the description under it, the list, the buttons.
MasterLayout CodeAndDescription(int height)
{
    // The list takes up the difference in height: 5175 gives a list of 3480 and buttons at 840 +
    // 3480 + 120 = 4440, 5250 gives 3555 and 4515. Either way 735 remains below that point.
    const int listHeight = height - 1695;
    return {6720, height,
            {{0, "Codice", 120, 120}, {1, "Descrizione", 120, 480}},
            {{0, 1200, 90, 600, 285, "####"}, {1, 1200, 450, 5370, 285, kFiftyPlaces}},
            60, 840, 6510, listHeight,
            840 + listHeight + 120};
}

MasterWindow* Named(MasterWindow* window, const char* name)
{
    window->setObjectName(QString::fromUtf8(name));
    return window;
}

}  // namespace

MasterWindow* NewALLINEA(QWidget* parent)
{
    static const MasterLayout layout = CodeAndDescription(5175);
    return Named(new MasterWindow(AlignmentTable(), layout, parent), "ALLINEA");
}

MasterWindow* NewEMISSIONE(QWidget* parent)
{
    static const MasterLayout layout = CodeAndDescription(5250);
    return Named(new MasterWindow(OutputKindTable(), layout, parent), "EMISSIONE");
}

MasterWindow* NewERRORI(QWidget* parent)
{
    // The text field is 780 high, so the list starts at 960 instead of 840; the buttons keep the
    // gap of 120, 960 + 2880 + 120 = 3960.
    static const MasterLayout layout{9060, 4950,
                                     {{0, "Codice errore", 60, 120}},
                                     {{0, 1080, 90, 600, 285, "####"}, {kErrorTextField, 1785, 90, 7125, 780, ""}},
                                     60, 960, 8850, 2880,
                                     3960};
    return Named(new MasterWindow(ErrorTextsTable(), layout, parent), "ERRORI");
}

}  // namespace talvero::service
