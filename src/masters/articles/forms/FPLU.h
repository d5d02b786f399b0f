#pragma once
#include "masters/articles/ArticleInput.h"
#include "masters/articles/ArticleSubWindows.h"

#include <QDialog>
#include <QString>
#include <array>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talvero::db {
class Recordset;
}

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::masters::articles {

// The article window "Anagrafica PLU": one department's articles, priced in lire or euro with
// the markups and margins kept in step, the short-code class, the sub-windows and the send.
class FPLU final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FPLU)

public:
    explicit FPLU(QWidget* parent = nullptr);
    ~FPLU() override;

    std::map<int, QLabel*> Label1;
    std::map<int, QLabel*> Label2;
    std::map<int, common::MaskEdBox*> Msk1;
    QPlainTextEdit* Text1 = nullptr;  // Text1(0)
    QRadioButton* Option1[2] = {};
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    common::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* Command2[6] = {};
    QPushButton* Command3[5] = {};

    // The text of a field as typed or written (a formatted field's own text, not its display).
    QString text(int index) const;
    // Writes a field as the program does: its change handling runs.
    void setText(int index, const QString& text);
    QString description() const;  // Text1(0), lines separated by CR LF
    bool dataChanged() const { return dataChanged_; }
    int16_t PrezzoModificabile = 0;
    // The five euro values of the article on display (PREZZO1E to PREZZO5E), what the five-price
    // dialog shows. Nothing stored depends on them.
    std::array<double, 5> ValoriEuro{};

    void Command2_Click(int index);
    void Command3_Click(int index);
    void ClearMask();
    void FieldAbled();
    void CheckTracc();
    void CrZero();
    QString DesRep(const QString& department, const QString& article);
    void ShowData();

    // Toolkit events, public for the tests that drive them as the user would.
    void Msk1_GotFocus(int index);
    void Msk1_LostFocus(int index);
    void ListView1_Click();
    void ListView1_ColumnClick(int column);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildControls();
    void applyLightLayout();
    void Msk1_Change(int index);
    bool Msk1_KeyPress(int index, QChar key);
    void Label2_Change(int index);
    void setLabel2(int index, const QString& text);
    void Text1_Change();
    bool Text1_KeyPress(int key);
    void Option1_Click();
    bool save();
    void remove();
    void leave();
    void transmit();
    bool CheckObbligatori();
    void guarded(void (FPLU::*step)(int), int index);
    void recomputeAll(int);
    void priceFromMarkup(int markupIndex);
    void setEntered(int index, bool entered);
    void showFormatted(int index);
    void fillLookupList(int index);
    void fillArticleList();
    ArticleInput input() const;
    void takeBack(const ArticleInput& stored);
    ArticleContext context() const;
    void setSaveState(bool existing);
    void showArticle(const db::Recordset& row);

    bool dataChanged_ = false;
    // The fields as the article on display was loaded, for a save that writes what was changed.
    std::optional<ArticleInput> loaded_;
    bool InCalcolo = false;
    bool InFiltro = false;
    bool RicaricaLista = true;
    bool FiltroAbilitato = false;
    QString FiltroLista;
    QString ListaCorrente;
    int CampoLista = -1;
    bool entered13_ = false, entered14_ = false;
    bool displaying_ = false;  // a formatted field is being redrawn, not changed
    std::map<int, QString> formats_;
    std::map<int, QString> typed_;
    std::map<int, QString> labelText_;  // the captions Label2 change handling compares
};

// Opens FPLU modally over its owner (the menu item "&PLU" and the switch "/PLU").
void ShowFPLU(QWidget* owner);

}  // namespace talvero::masters::articles
