#include "common/forms/Trova.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/ui/Ui.h"
#include "state/ListGlobals.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvero::common {

Trova::Trova(const QString& campo, QWidget* parent) : QDialog(parent), campo_(campo)
{
    setObjectName(QStringLiteral("Trova"));
    ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Trova"));
    setFixedSize(Twips(5835), Twips(1290));

    Label1 = new QLabel(QStringLiteral("Valore"), this);
    Label1->setGeometry(Twips(120), Twips(270), Twips(600), Twips(285));
    Text1 = new QLineEdit(this);
    Text1->setGeometry(Twips(780), Twips(240), Twips(3255), Twips(330));
    cmbStato = new QComboBox(this);  // a choice list only: not editable
    cmbStato->setGeometry(Text1->geometry());
    const char* captions[2] = {"&Ricerca", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command2[i]->setGeometry(Twips(4200), Twips(120 + i * 540), Twips(1500), Twips(450));
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command2[0]->setDefault(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    cmbStato->setObjectName(QStringLiteral("cmbStato"));

    Form_Load();
    CenterOnScreen(*this);
}

bool Trova::stateColumn() const { return campo_.toUpper() == QLatin1String("STATO"); }

void Trova::Form_Load()
{
    cmbStato->clear();
    if (stateColumn()) {
        cmbStato->addItems(
            {QString(), QStringLiteral("ABILITATI"), QStringLiteral("DISABILITATI"), QStringLiteral("ENTRAMBI")});
        cmbStato->setCurrentIndex(-1);
        cmbStato->show();
        Text1->hide();
    } else {
        cmbStato->hide();
        Text1->show();
    }
    Text1->clear();
}

void Trova::Command2_Click(int index)
{
    if (index == 0) {
        if (stateColumn()) {
            switch (cmbStato->currentIndex()) {
            case 1: TrovaFiltro = QStringLiteral("0"); break;
            case 2: TrovaFiltro = QStringLiteral("1"); break;
            case 3: TrovaFiltro = QStringLiteral("ENTRAMBI"); break;
            default: TrovaFiltro.clear(); break;
            }
        } else {
            TrovaFiltro = Text1->text();
        }
        done(QDialog::Accepted);
    } else {
        TrovaFiltro = TrovaAnnullato;
        done(QDialog::Rejected);
    }
}

void Trova::reject() { Command2_Click(1); }

QString AskTrova(QWidget* owner, const QString& campo)
{
    TrovaCampo = campo;
    Trova prompt(campo, owner);
    ui::ShowModal(&prompt);
    return prompt.TrovaFiltro;
}

}  // namespace talvero::common
