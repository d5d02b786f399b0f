#include "mainwin/forms/EUROCFG.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "mainwin/EuroPhase.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace talvero::mainwin {

namespace {

const char* const kOptions[4] = {"SCONTRINO - Stampa articoli nella valuta secondaria",
                                 "ETICHETTA - Stampa importo e prezzo base nella valuta secondaria",
                                 "Simbolo EURO su bilancia acceso", "Conversione prezzi su bilancia"};

const QString kNoSuchPhase = QStringLiteral("La fase EURO specificata non esiste");

QLabel* framedNote(QWidget* parent, int index, const QString& text)
{
    QLabel* note = common::NamedLabel(parent, common::ArrayName("Label2", index), text);
    note->setFrameShape(QFrame::Box);
    note->setWordWrap(true);
    note->setMargin(4);
    return note;
}

}  // namespace

EUROCFG::EUROCFG(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("EUROCFG"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Configurazione Euro"));
    setFixedSize(common::Twips(6600), common::Twips(4620));

    Label1 = common::NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Fase EURO"));
    common::PlaceTwips(*Label1, 240, 240, 1200, 315);
    MaskEdBox1 = common::DigitField(this, QStringLiteral("MaskEdBox1"), 1);
    common::PlaceTwips(*MaskEdBox1, 1500, 210, 420, 345);
    Label2[0] = framedNote(this, 0,
                           QStringLiteral("N.B. Prima di cambiare la fase EURO è consigliato di effettuare un backup del "
                                          "database di Talvero, in quanto la conversione EURO degli importi non è "
                                          "reversibile"));
    common::PlaceTwips(*Label2[0], 240, 690, 6120, 840);
    for (int i = 0; i < 4; ++i) {
        Check1[i] = common::NamedCheck(this, common::ArrayName("Check1", i), QString::fromUtf8(kOptions[i]));
        common::PlaceTwips(*Check1[i], 240, 1650 + i * 375, 6120, 315);
    }
    Label2[1] = framedNote(this, 1, QStringLiteral("N.B. Per valuta secondaria si intende : FASE 1 - EURO FASE 2 - LIRE"));
    common::PlaceTwips(*Label2[1], 240, 3180, 6120, 540);
    common::MakeButtonRow(this, Command1, "Command1", {"&Conferma", "&Esci"}, [this](int i) { Command1_Click(i); });
    common::PlaceTwips(*Command1[0], 3480, 3930, 1380, 405);
    common::PlaceTwips(*Command1[1], 4980, 3930, 1380, 405);

    MaskEdBox1->setText(ProposedEuroPhase(clock::Today()));
    connect(MaskEdBox1, &QLineEdit::textChanged, this, [this] { MaskEdBox1_Change(); });
    common::CenterOnOwnerOrScreen(*this, parent);
}

void EUROCFG::MaskEdBox1_Change()
{
    if (MaskEdBox1->text().toInt() > 3)
        ui::MsgBox(kNoSuchPhase, ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Errore"));
}

void EUROCFG::Command1_Click(int index)
{
    if (index == 1) {
        done(0);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Sieti sicuri di voler effettuare il cambio di fase EURO"),
                   ui::mb::OKCancel | ui::mb::Question, QStringLiteral("Messaggio di servizio"))
        != ui::mb::OK)
        return;
    std::array<int, 4> checks{};
    for (int i = 0; i < 4; ++i)
        checks[i] = Check1[i]->isChecked() ? 1 : 0;
    // A phase that is not one digit 0-3 would go out as a malformed record: refused, nothing changes.
    if (!EuroCfgSend(MaskEdBox1->text().trimmed(), checks))
        ui::MsgBox(kNoSuchPhase, ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Errore"));
}

}  // namespace talvero::mainwin
