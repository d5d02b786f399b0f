/*
 * Ties the controls of the settings window to the fields of the shared settings record. Calls on
 * bindings_ pair a control with the field it shows, a few with a conversion for the way back.
 * Steps placed between them derive further settings from values just copied, so the order of the
 * calls is part of the behaviour. The control pointers are dereferenced here, so the tabs must
 * have been built first.
 */
#include "settings/forms/SETUP_PP.h"

#include "common/XmlEntities.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "settings/forms/SETUP_PPTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace talvero::settings {

namespace {

// A drive root ("C:\") keeps its drive only: users append "\" and the template's name.
QString reportFolder(const QString& text) { return text.size() == 3 ? text.left(2) : text; }
QString trimmed(const QString& text) { return text.trimmed(); }

}  // namespace

// Every control with its setting, in the order "&Accetta" copies them back.
void SETUP_PP::bindSettings()
{
    // The closures below refer to this record itself, not to a copy, and can run after this
    // function has returned, so the record must live at least as long as the bindings.
    Setup& s = setup();
    common::FieldBindings& b = bindings_;
    b.text(*Text1[0], s.DSN);
    b.text(*Text1[9], s.PuntoVendita);
    b.text(*Text1[11], s.CartellaLavoro);
    b.text(*Text1[12], s.CartellaRapporti, reportFolder);
    b.tickText(*Check2, s.PLUFormLight);
    b.tick(*Check9, s.LogComandi);
    b.wholeNumber(*Text1[4], s.Retention);
    b.wholeNumber(*ggTraceScade, s.Retention_lotti);
    b.wholeNumber(*ggTraceAnalitoScade, s.Retention_lottiAnalitico);
    b.listPosition(*Combo1, s.RX5Image);
    b.wholeNumber(*Text1[5], s.PittoDefaultCategoria);
    b.tick(*Check6, s.NoBloccoBilance);
    b.tick(*Check8, s.NoCancellaBilance);
    b.optionPair(*Option2[0], *Option2[1], s.OutputReportIF);
    // Option 3 comes before option 2 because this pair is captioned the other way round: 3 is
    // "Video" and 2 is "Stampante". Both pairs thus pass "Video" first.
    b.optionPair(*Option2[3], *Option2[2], s.OutputReportBatch);
    b.tickTruth(*Check12, s.AlwaysResetFlag);
    b.leadingNumber(*Text1[43], s.MaxShortcode);
    // Loading picks the second entry for 229 and the first for any other number. Copying back
    // converts the chosen text to a number; with no choice the stored value stays.
    b.custom([this, &s] { Combo3->setCurrentIndex(s.MaxShortcodeTova == 229 ? 1 : 0); },
             [this, &s] {
                 if (Combo3->currentIndex() >= 0)
                     s.MaxShortcodeTova = basic::CInt(basic::Variant(Combo3->currentText()));
             });
    b.watch(*Combo3);
    b.listPosition(*cboTestiDiretti, s.TestiDirettiCompleti);
    // Must follow the copies of Combo3 and cboTestiDiretti: it reads the position just stored, and
    // if it ran earlier the text of Combo3 would overwrite its 229.
    b.step([this, &s] {
        // Complete direct texts need the larger short-code range of the Tova scales.
        if (s.TestiDirettiCompleti > 0) {
            s.MaxShortcodeTova = 229;
            Combo3->setCurrentIndex(1);
        }
    });
    b.tick(*CheckStampaChiusuraTrace, s.StampaChiusuraTrace);
    b.tick(*Check7, s.TipoRapporti);
    b.tickText(*Check11, s.Online);
    b.text(*Text1[13], s.LockFile);
    b.tick(*Check3, s.EAN128);
    b.listPosition(*SelezTrace, s.PQC);
    b.listPosition(*SelezLivelloTraccia, s.LivelloTracciabilita);
    b.text(*Text1[26], s.TestoDisciplinare);
    b.optionPair(*Option5[0], *Option5[1], s.TipoScanner);
    b.optionPair(*Option4[0], *Option4[1], s.TipoStampanteTracciabilita);
    b.leadingNumber(*Text1[25], s.LabelQty);
    b.text(*Text1[6], s.Descrizione_Lotto_Auto);
    b.text(*Text1[7], s.Descrizione_Lotto);
    // The denominations as typed; the record's encoded copies follow them.
    b.text(*Text1[8], s.ConfezionatoRaw);
    // Runs after the raw text has been copied, so that it encodes the new text and not the
    // previous one.
    b.step([&s] { s.Confezionato = common::EncodeXmlText(basic::Variant(s.ConfezionatoRaw)); });
    b.text(*Text1[10], s.MacinatoRaw);
    b.step([&s] { s.Macinato = common::EncodeXmlText(basic::Variant(s.MacinatoRaw)); });
    b.text(*Text1[20], s.LotRptName, trimmed);
    b.tick(*Check5, s.ViewRiconf);

    b.tick(*Check1[0], s.TovaW6_1);
    b.text(*Text1[1], s.TovaW6_1Percorso);
    b.tick(*Check1[4], s.TovaW6_2);
    b.text(*Text1[15], s.TovaW6_2Percorso);
    b.tick(*Check1[1], s.TovaArc);
    b.text(*Text1[2], s.TovaArcPercorso);
    b.tick(*Check1[2], s.TovaDvo);
    b.text(*Text1[3], s.TovaDvoPercorso);
    b.tick(*Check1[5], s.JN);
    b.text(*Text1[16], s.JNPercorso);
    b.tick(*Check1[3], s.RX5);
    b.text(*Text1[14], s.RX5Percorso);
    // Takes over the tick of Check1[3], so it has to stay behind the call that copies it.
    b.step([&s] { s.XmlScalesOn = s.RX5; });
    b.tick(*Check1[6], s.Norva);
    b.text(*Text1[17], s.NorvaPercorso);
    b.tick(*Check1[7], s.Lusmer);
    b.text(*Text1[18], s.LusmerPercorso);

    b.tick(*Check10, s.Cancella_Immagine);
    b.text(*Text1[21], s.Cartella_Immagini);
    b.text(*Text1[22], s.Immagini_Destinazione);
    b.text(*Text1[23], s.FTP_Server);
    b.text(*Text1[24], s.FTP_Percorso);
    b.text(*Text1[27], s.FTP_Server_Backup);
    b.tick(*Check17, s.Ottimizzazione_Preset);
    for (int i = 0; i < 5; ++i) {
        // For i = 3 the table row is {42, 41, 37}: Text1[42] holds the minimum and Text1[41] the
        // maximum of the fourth category.
        b.wholeNumber(*Text1[setup_pp::kPresetFields[i][0]], s.Min_Preset_Pseudo_Cat[i]);
        b.wholeNumber(*Text1[setup_pp::kPresetFields[i][1]], s.Max_Preset_Pseudo_Cat[i]);
    }
    for (int i = 0; i < 5; ++i)
        b.wholeNumber(*Text1[setup_pp::kPresetFields[i][2]], s.Preset_Per_Pagina_CAT[i]);
    b.tick(*Check16, s.Tova144Pitto);
}

}  // namespace talvero::settings
