#include "masters/texts/forms/TextWindows.h"

#include "masters/texts/TextTables.h"

namespace talvero::texts {

using masters::MasterLayout;
using masters::MasterWindow;

namespace {

MasterLayout TextLayout(const char* keyCaption)
{
    return {7380,
            5040,
            {{0, keyCaption, 120, 120}, {1, "Descrizione", 120, 480}},
            {{0, 1200, 90, 600, 285, "##"},
             {2, 1200, 450, 6030, 285, "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"}},
            60,
            840,
            7170,
            3240,
            4200};
}

}  // namespace

MasterWindow* NewCompany(QWidget* parent)
{
    static const MasterLayout layout = TextLayout("Codice");
    return new MasterWindow("Company", CustomerTextsTable(), layout, parent);
}

MasterWindow* NewPROMO(QWidget* parent)
{
    static const MasterLayout layout = TextLayout("Codice Testo");
    return new MasterWindow("PROMO", PromoTextsTable(), layout, parent);
}

}  // namespace talvero::texts
