#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvero::masters::departments {

// "Ingredienti": the ingredient text of the article open in the article window, whose codes and
// descriptions come in as arguments.
class INGREDIE final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(INGREDIE)
public:
    INGREDIE(const QString& department, const QString& article, const QString& departmentDescription,
             const QString& description, QWidget* parent = nullptr);

    QLabel* Label1[2] = {};
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2[2] = {};  // the count and the limit
    QPushButton* Command2[4] = {};  // save, leave, delete, print

    // What "&Stampa" does with the report (the report engine of the main window).
    std::function<void(const QString& title, const QString& selection, const QString& file)> onPrint;

    bool dataChanged() const { return dataChanged_; }
    QString text() const;  // as the old box gave it, line breaks CR LF
    void Command2_Click(int index);

private:
    void DesRep();
    bool save();
    void Text1_Change();

    QString department_, article_;
    bool dataChanged_ = false;
    bool changing_ = false;
};

}  // namespace talvero::masters::departments
