#include "common/forms/CALENDA.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/ui/Ui.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QStyle>

namespace talvero::common {

CALENDA::CALENDA(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("CALENDA"));
    ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Calendario"));

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setToolTip(QStringLiteral("Selezionare la data desiderata"));
    MonthView1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(MonthView1, &QCalendarWidget::clicked, this, &CALENDA::MonthView1_DateClick);
    connect(MonthView1, &QCalendarWidget::activated, this, &CALENDA::MonthView1_DateClick);
    connect(Command1, &QPushButton::clicked, this, &CALENDA::Command1_Click);

    Form_Load();
    CenterOnOwnerOrScreen(*this, owner);
}

void CALENDA::Form_Load()
{
    MonthView1->setSelectedDate(QDate::currentDate());
    const QSize calendar = MonthView1->sizeHint();
    const int margin = Twips(100);
    const int buttonHeight = Twips(450);
    MonthView1->setGeometry(margin, margin, calendar.width(), calendar.height());
    Command1->setGeometry(margin, margin + calendar.height() + margin, calendar.width(), buttonHeight);
    // 200 twips wider than the calendar, as high as calendar and button and 600 twips.
    setFixedSize(calendar.width() + Twips(200), calendar.height() + buttonHeight + Twips(600));
}

void CALENDA::MonthView1_DateClick(const QDate& date)
{
    CalendaData = date;
    accept();
}

void CALENDA::Command1_Click() { reject(); }

QDate PickDate(QWidget* owner)
{
    CALENDA picker(owner);
    ui::ShowModal(&picker);
    return picker.CalendaData;
}

}  // namespace talvero::common
