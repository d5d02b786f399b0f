#pragma once
#include "masters/articles/ArticleSubWindows.h"

#include <QDialog>

class QPushButton;

namespace talvero::masters::tracetables {

class TraceColumnFields;

// "Tracciabilità diretta": the row of the general lot table each of the ten traceability columns
// gives the article open in the article window (PLUTRC).
class PLUCOL final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PLUCOL)
public:
    explicit PLUCOL(const articles::ArticleContext& article, QWidget* parent = nullptr);

    TraceColumnFields* columns = nullptr;
    QPushButton* Command1[5] = {};  // [2] "&Stampa" hidden

private:
    void Command1_Click(int index);
    void ClearMask();
    void LoadData();
    void SaveData();
    void DeleteData();

    articles::ArticleContext article_;
};

// Registers PLUCOL and PLUCOLREP with the article window.
void RegisterArticleTraceColumns();

}  // namespace talvero::masters::tracetables
