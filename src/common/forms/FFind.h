#pragma once
#include "state/ListRow.h"

#include <QDialog>

class QPushButton;

namespace talvero::common {

class ListView;

// The lookup dialog: lists every row of FFindSql, narrows the list through the prompt Trova and
// hands the chosen row back in FFindCodice (its first column) and FFindItem (the whole row).
class FFind final : public QDialog {
    Q_DISABLE_COPY_MOVE(FFind)

public:
    explicit FFind(QWidget* parent = nullptr);

    void ShowData();
    bool SearchList(const QString& text);
    void ShowList();
    void Command1_Click(int index);  // 0 "&Accetta", 1 "&Esci", 2 (hidden), 3 "&Ricerca"
    void reject() override;  // closing by the keyboard counts as "&Esci"

    ListView* ListView1 = nullptr;
    QPushButton* Command1[4] = {};

private:
    void Form_Load();
    void layoutControls();
};

// Shows the lookup over `owner` for the rows of `sql` (FFindSql, FFindTabella set first) and
// gives the chosen row, one with an empty text when nothing was chosen.
ListRow ShowFFind(QWidget* owner, const QString& sql, const QString& tabella = {});

}  // namespace talvero::common
