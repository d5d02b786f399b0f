#pragma once
#include "state/ListRow.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;

namespace talvero::common {

class ListView;

// The lookup dialog: lists every row of `sql`, narrows the list through the prompt Trova and
// hands the chosen row back in FFindCodice (its first column) and FFindItem (the whole row).
class FFind final : public QDialog {
    Q_DISABLE_COPY_MOVE(FFind)

public:
    // `tabella` is the caller's table tag, emptied when the dialog closes.
    explicit FFind(const QString& sql, const QString& tabella = {}, QWidget* parent = nullptr);

    void ShowData();
    bool SearchList(const QString& text);
    void ShowList();
    void Command1_Click(int index);  // 0 "&Accetta", 1 "&Esci", 2 (hidden), 3 "&Ricerca"
    void reject() override;  // closing by the keyboard counts as "&Esci"

    ListView* ListView1 = nullptr;
    QPushButton* Command1[4] = {};

    QString FFindTabella;
    QString FFindCodice;  // the chosen code; empty when nothing was chosen
    ListRow FFindItem;  // the chosen row
    QString TrovaFiltro;  // the last answer of the search prompt

private:
    void Form_Load();
    void layoutControls();

    QString sql_;
    QList<ListRow> ListaRicerca;  // the rows the last search kept, in their order
};

// Shows the lookup over `owner` for the rows of `sql` and gives the chosen row, one with an empty
// text when nothing was chosen.
ListRow ShowFFind(QWidget* owner, const QString& sql, const QString& tabella = {});

}  // namespace talvero::common
