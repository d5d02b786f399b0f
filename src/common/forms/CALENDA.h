#pragma once
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace talvero::common {

// The date picker: a click on a day puts it into CalendaData and closes; "&Esci" closes and
// leaves CalendaData null (no choice).
class CALENDA final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CALENDA)

public:
    explicit CALENDA(QWidget* owner = nullptr);

    void MonthView1_DateClick(const QDate& date);
    void Command1_Click();

    QCalendarWidget* MonthView1 = nullptr;
    QPushButton* Command1 = nullptr;
    QDate CalendaData;

private:
    void Form_Load();
};

// Shows the picker over `owner` and gives the day clicked, a null date when none was.
QDate PickDate(QWidget* owner);

}  // namespace talvero::common
