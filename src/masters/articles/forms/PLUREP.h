#pragma once
#include "masters/articles/PriceOnlyStore.h"

#include <QDialog>
#include <QString>
#include <map>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::articles {

// "Anagrafica PLU (solo modifica prezzo di vendita)": the two sale prices of a department's
// articles, changed in two fields or in a row of the list, saved and sent.
class PLUREP final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PLUREP)

public:
    explicit PLUREP(QWidget* parent = nullptr);
    ~PLUREP() override;

    std::map<int, QLabel*> Label1;  // captions
    std::map<int, QLabel*> Label2;  // department and article descriptions
    std::map<int, common::MaskEdBox*> Msk1;  // department, article, first and second price
    common::ListView* ListView1 = nullptr;
    QPushButton* Command2[5] = {};  // save, send, print, leave, clear

    void Command2_Click(int index);
    void ClearMask();
    QString DesRep(const QString& article);
    PriceSave ModifyData();  // the two prices of the fields to the article of the fields
    void ShowData();

    // Toolkit events, public for the tests that drive them as the user would.
    void Msk1_GotFocus(int index);
    void Msk1_LostFocus(int index);
    void ListView1_Click();
    void ListView1_ColumnClick(int column);

    int CampoLista = 0;
    bool FiltroAbilitato = false;
    QString FiltroLista;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildControls();
    void Msk1_Change(int index);
    void editRow(QTreeWidgetItem* item);
    void save();
    void fillArticleList();
    bool lire() const;
    QString text(int index) const;
};

// Opens PLUREP modally over its owner (its menu item and the vertical menu).
void ShowPLUREP(QWidget* owner);

}  // namespace talvero::masters::articles
