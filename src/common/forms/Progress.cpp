#include "common/forms/Progress.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"

#include <QLabel>
#include <QProgressBar>

namespace talvero::common {

Progress::Progress(QWidget* parent) : QWidget(parent, NoControlBoxFlags)
{
    setObjectName(QStringLiteral("Progress"));
    ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Progresso"));
    const int left = Twips(240), width = Twips(5400), top = Twips(480);
    setFixedSize(left * 2 + width, Twips(1500));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(left, top, width, Twips(375));
    ProgressBar1->setTextVisible(false);
    const char* marks[3] = {"0 %", "50 %", "100 %"};
    const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(marks[i]), this);
        Label1[i]->setAlignment(aligns[i] | Qt::AlignBottom);
        Label1[i]->setGeometry(left, top - Twips(300), width, Twips(270));
    }
    CenterOnScreen(*this);
}

}  // namespace talvero::common
