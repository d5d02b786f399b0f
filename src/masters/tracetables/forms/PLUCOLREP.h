#pragma once
#include "masters/articles/ArticleSubWindows.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::masters::tracetables {

class TraceColumnFields;

// "Selezione tipo tracciabilità per PLU": how the article open in the article window is traced
// (none, by a short code of its department, by its department's direct texts) and the data of
// that way.
class PLUCOLREP final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PLUCOLREP)
public:
    explicit PLUCOLREP(const articles::ArticleContext& article, QWidget* parent = nullptr);

    QRadioButton* Option1[3] = {};
    common::MaskEdBox* Msk1[1] = {};  // the short code; the column fields are in `columns`
    QLabel* Label2_10 = nullptr;  // the short code's description
    QGroupBox* Frame1 = nullptr;
    TraceColumnFields* columns = nullptr;
    QPushButton* Command1[6] = {};

private:
    void Command1_Click(int index);
    void Option1_Click(int index);
    void ClearMask();
    int selectedType() const;
    void save();
    void remove();

    articles::ArticleContext article_;
};

}  // namespace talvero::masters::tracetables
