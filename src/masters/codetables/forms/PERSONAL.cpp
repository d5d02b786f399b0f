#include "masters/codetables/forms/PERSONAL.h"

#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "platform/net/LocalAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace talvero::service {

namespace {

QGroupBox* frame(QWidget* parent, const char* caption, int left, int top, int width)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    common::PlaceTwips(*box, left, top, width, 600);
    return box;
}

QLineEdit* field(QWidget* parent, const char* name, int left, int width, int maxLength = 0)
{
    QLineEdit* edit = common::NamedField(parent, QString::fromLatin1(name), maxLength);
    edit->setFont(parent->parentWidget()->font());
    common::PlaceTwips(*edit, left, 240, width, 285);
    return edit;
}

}  // namespace

PERSONAL::PERSONAL(QWidget* parent, const QString& clientKey) : QDialog(parent, common::NoControlBoxFlags),
                                                                 clientKey_(clientKey)
{
    masters::SetUpTableWindow(*this, "PERSONAL", QStringLiteral("Utility di personalizzazione"), 6855, 7065);
    constexpr int kLeft = 120, kWidth = 6615, kInner = 6375;
    Text2 = field(frame(this, "Nome della connessione", kLeft, 60, kWidth), "Text2", 120, kInner);
    Text3 = field(frame(this, "Identificativo PC", kLeft, 705, kWidth), "Text3", 120, 2400, 20);
    QGroupBox* address = frame(this, "Indirizzo IP", kLeft, 1350, kWidth);
    Text5 = field(address, "Text5", 120, 2160);
    const char* portCaptions[2] = {"Porta Server", "Porta Client"};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = masters::PlacedLabel(address, common::ArrayName("Label1", i),
                                             QString::fromLatin1(portCaptions[i]), 2400 + i * 2040, 285);
        label->setFont(font());
        label->adjustSize();
        Text7[i] = field(address, i == 0 ? "Text7_0" : "Text7_1", 3480 + i * 2040, 840);
    }
    QGroupBox* output = frame(this, "Output di default", kLeft, 1995, 3240);
    Combo1 = new QComboBox(output);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(font());
    common::PlaceTwips(*Combo1, 120, 225, 3000, 315);
    Combo1->addItems({QStringLiteral("Video"), QStringLiteral("Stampante")});
    Check1 = common::NamedCheck(this, QStringLiteral("Check1"), QStringLiteral("Valori in Lire (Lit.)"));
    common::PlaceTwips(*Check1, 3600, 2250, 3135, 285);
    Text6 = field(frame(this, "Punto vendita", kLeft, 2640, kWidth), "Text6", 120, kInner);
    const char* folderCaptions[2] = {"Percorso della directory dei report", "Percorso di lavoro del client"};
    QLineEdit** folderFields[2] = {&Text1, &Text4};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* box = frame(this, folderCaptions[i], kLeft, 3285 + i * 645, kWidth);
        Check2[i] = common::NamedCheck(box, common::ArrayName("Check2", i), QString());
        common::PlaceTwips(*Check2[i], 120, 270, 240, 240);
        *folderFields[i] = field(box, i == 0 ? "Text1" : "Text4", 420, 6075);
        (*folderFields[i])->setReadOnly(true);
        QFont bold = font();
        bold.setBold(true);
        (*folderFields[i])->setFont(bold);
        connect(Check2[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
            if (ticked)
                Check2[1 - i]->setChecked(false);
        });
    }
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setEditable(true);
    common::PlaceTwips(*Drive1, kLeft, 4620, 3000, 315);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    common::PlaceTwips(*Dir1, kLeft, 5010, kWidth, 1200);
    connect(Drive1, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
        if (!showing_)
            setFolder(drive);
    });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        setFolder(QDir::cleanPath(QDir(folder_).filePath(item->text())));
    });
    Command2[0] = common::NamedButton(this, common::ArrayName("Command2", 0), QStringLiteral("&Modifica"));
    Command2[3] = common::NamedButton(this, common::ArrayName("Command2", 3), QStringLiteral("&Esci"));
    masters::PlaceButton(*Command2[0], kLeft, 6330);
    masters::PlaceButton(*Command2[3], kLeft + kWidth - 1320, 6330);
    for (int i : {0, 3}) {
        Command2[i]->setAutoDefault(false);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    connect(Check1, &QCheckBox::clicked, this, [](bool ticked) { LireClicked(ticked); });
    for (QLineEdit* port : Text7)
        connect(port, &QLineEdit::textChanged, this, [this] {
            if (!showing_)
                PortsChanged(form());
        });
    showCore(OpenClientSettings(this->clientKey()));
    common::CenterOnOwnerOrScreen(*this, parent);
}

QString PERSONAL::clientKey() const { return clientKey_.isEmpty() ? net::LocalAddress() : clientKey_; }

void PERSONAL::showCore(const ClientSettingsForm& f)
{
    showing_ = true;
    Text2->setText(f.connection);
    Text3->setText(f.pcId);
    Text5->setText(f.server);
    Text7[0]->setText(f.serverPort);
    Text7[1]->setText(f.clientPort);
    Combo1->setCurrentIndex(f.output);
    Check1->setChecked(f.lire);
    Text6->setText(f.shop);
    Text1->setText(f.reportDir);
    Text4->setText(f.workDir);
    Drive1->clear();
    Drive1->addItem(f.folderList.left(3));
    showing_ = false;
    setFolder(f.folderList);
}

void PERSONAL::setFolder(const QString& path)
{
    folder_ = path;
    Dir1->clear();
    Dir1->addItem(path);
    const QDir dir(path);
    if (dir.exists()) {
        if (!dir.isRoot())
            Dir1->addItem(QStringLiteral(".."));
        Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    }
    if (showing_)
        return;
    if (Check2[0]->isChecked())
        Text1->setText(path);
    if (Check2[1]->isChecked())
        Text4->setText(path);
}

ClientSettingsForm PERSONAL::form() const
{
    ClientSettingsForm f;
    f.connection = Text2->text();
    f.pcId = Text3->text();
    f.server = Text5->text();
    f.serverPort = Text7[0]->text();
    f.clientPort = Text7[1]->text();
    f.output = Combo1->currentIndex();
    f.lire = Check1->isChecked();
    f.shop = Text6->text();
    f.reportDir = Text1->text();
    f.workDir = Text4->text();
    f.folderList = folder_;
    return f;
}

void PERSONAL::Command2_Click(int index)
{
    if (index == 3 || (index == 0 && SaveClientSettings(form(), clientKey())))
        done(0);
}

}  // namespace talvero::service
