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

namespace {
constexpr const char* kTwenty = "&&&&&&&&&&&&&&&&&&&&";
constexpr const char* kThirty = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";
constexpr const char* kSixty = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";
}  // namespace

MasterWindow* NewOPERATORI(QWidget* parent)
{
    static const MasterLayout layout{8175,
                                     4890,
                                     {{0, "Codice", 45, 90}, {1, "Descrizione", 45, 405}},
                                     {{0, 1080, 45, 420, 285, "##"}, {1, 1080, 360, 2700, 285, kTwenty}},
                                     45,
                                     720,
                                     7995,
                                     3240,
                                     4080};
    return new MasterWindow("OPERATORI", OperatorsTable(), layout, parent);
}

MasterWindow* NewDATE(QWidget* parent)
{
    static const MasterLayout layout{8145,
                                     5775,
                                     {{0, "Codice", 45, 90}, {1, "Descrizione", 1890, 90}},
                                     {{0, 1080, 45, 705, 285, "##"}, {1, 2835, 45, 3435, 285, kThirty}},
                                     0,
                                     675,
                                     7965,
                                     4425,
                                     5175};
    return new MasterWindow("DATE", DateTextsTable(), layout, parent);
}

MasterWindow* NewEtichette(QWidget* parent)
{
    static const MasterLayout layout{7470,
                                     4650,
                                     {{0, "Codice", 45, 45},
                                      {1, "Descrizione", 45, 360},
                                      {2, "Larghezza", 45, 675},
                                      {3, "mm", 1620, 675},
                                      {4, "Altezza", 1980, 675},
                                      {5, "mm", 3285, 675},
                                      {6, "Numero EAN", 3645, 675}},
                                     {{0, 990, 0, 1185, 285, "&&&&&&&&&&"},
                                      {1, 990, 315, 6300, 285, kSixty},
                                      {2, 990, 630, 555, 285, "###"},
                                      {3, 2610, 630, 555, 285, "###"},
                                      {4, 4635, 630, 240, 285, "#"}},
                                     45,
                                     945,
                                     7245,
                                     3075,
                                     4050};
    return new MasterWindow("Etichette", LabelFormatsTable(), layout, parent);
}

MasterWindow* NewMerchandising(QWidget* parent)
{
    static const MasterLayout layout{8115,
                                     3675,
                                     {{0, "Codice", 45, 90}, {1, "Descrizione", 45, 405}},
                                     {{1, 1215, 45, 390, 285, "##"}, {2, 1215, 360, 6450, 285, kSixty}},
                                     0,
                                     675,
                                     7935,
                                     2310,
                                     3015};
    return new MasterWindow("Merchandising", AdvertisingTextsTable(), layout, parent);
}

}  // namespace talvero::texts
