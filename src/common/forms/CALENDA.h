#pragma once
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace talvero::common {

// The date picker: a click on a day puts it into CalendaData and closes; "&Esci" closes and
// leaves CalendaData as the caller set it (a null date for no choice).
class CALENDA final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CALENDA)

public:
    explicit CALENDA(QWidget* owner = nullptr);

    void MonthView1_DateClick(const QDate& date);
    void Command1_Click();

    QCalendarWidget* MonthView1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void Form_Load();
};

}  // namespace talvero::common
