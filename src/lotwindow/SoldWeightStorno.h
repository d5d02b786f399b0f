#pragma once
#include "lots/LotEntry.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::db {
class Sql;
}

namespace talvero::lotwindow {

// The lot a storno works on, as the lot window shows it.
struct StornoLot {
    QString row;  // the row field
    QString lotCode;  // the text of the lot column, or "LOTTO: " and the row without one
    QString idKey;  // the lot column's text without trailing blanks; "" without a lot column
    QString description;
    QString loaded;  // the loaded weight in grams
    int32_t serial = 0;

    // The lot in hand of the window's entry (its department, group and serial) on `row`;
    // `columnText` gives a column's text by index 0 to 29. The lot column is looked up (a
    // failing read raises).
    static StornoLot of(const lots::LotEntry& entry, const QString& row, const QString& description,
                        const QString& loaded, const std::function<QString(int)>& columnText);
};

// What the storno window shows, as its fields hold it.
struct StornoFields {
    QString department;
    QString article;
    QString value;
    QString reason;
    QString sold;  // TotaleVenduto
    QString remaining;  // TotaleRimasto
    QString newTotal;  // NuovoTotale
    QString soldHere;  // VendBancoPlu: sold in the department (and article) minus the value
    QString articleText;  // DescrizionePLU
    bool inputsEnabled = true;  // off when nothing of the lot was sold
    bool articleLocked = true;
    bool valueLocked = false;
};

// The storno of sold weight without its window: the fields and their change handling, and the
// storno row written for the lot. Every edit runs the field's handling when its text changes, as
// the window's own writes do. The value is bounded by the weight sold in the department (and
// article), and department, article and value must be whole numbers before anything is written.
class SoldWeightStorno final {
public:
    explicit SoldWeightStorno(StornoLot lot);

    // Form_Load: the lot's sums. A failing read raises.
    void load();

    void setDepartment(const QString& text);
    void setArticle(const QString& text);
    void setValue(const QString& text);
    void setReason(const QString& text);
    void departmentFocused() { NormalizzaCampi(); }
    void departmentLeft();
    void valueFocused();
    void reasonFocused() { NormalizzaCampi(); }

    const StornoLot& lot() const { return lot_; }
    const StornoFields& fields() const { return f_; }
    // "&Conferma": a department, a whole positive value up to the weight sold there, a reason.
    bool confirmEnabled() const;

    // SalvaStorno: the storno row, the lot sent again with its dates cleared and the date upkeep
    // (the weights first with LimitePeso 1), in one transaction. A storno row whose sales key is
    // taken in this minute takes the minute's next free second. False when a statement failed or
    // the minute is full, refusal() saying so, and saying so of a database held by another
    // station: nothing of it is written.
    bool SalvaStorno();
    const QString& refusal() const { return refusal_; }

private:
    void departmentChanged();
    void noDepartment();
    void articleChanged();
    void valueChanged();
    bool CercaPLU();
    bool NormalizzaCampi();
    double GetVendutoBancoPlu() const;
    double soldSum(const db::Sql& condition) const;  // over the lot's sales
    void showSoldHere();

    StornoLot lot_;
    StornoFields f_;
    bool bancoValido_ = false;
    bool pluTrovato_ = false;
    QString gruppoPlu_ = QStringLiteral("1");
    double soldInDepartment_ = 0;  // VendutoBancoPlu
    QString refusal_;
};

}  // namespace talvero::lotwindow
