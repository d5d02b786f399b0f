#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::lots {

// One of the thirty column slots of the lot window: its text, its two kind flags (packaged
// "Confezionato", minced "Macinato") and its two field codes as typed.
struct LotColumn {
    QString text;
    bool packaged = false;
    bool minced = false;
    QString code;  // CODICE
    QString bcode;  // BCODICE
};

// How a column slot shows: the title beside it and what of it is visible and editable.
struct LotSlotLayout {
    QString title;
    bool shown = true;  // the text and the kind flags; hidden when the column is not in use
    bool codesShown = true;  // the two field codes
    bool definitionsEnabled = false;  // codes and kind flags editable (row 0 only)
    bool missing = false;  // a column of the lot kind left empty: its title shows red
};

// What the next lot label prints (ValoriStampa): the weighing last saved and the lot's totals.
struct LotPrintValues {
    int16_t Riga = 0;
    int16_t Reparto = 0;
    QString PESOET, PESOKB, PESORL, PERSFRIDO, PESOCL;
    QString Denominazione;
    int16_t NumRec = 0;
    QString PESOET0, PESORL0, PESOKB0, PesoCL0;
};

// The lot window's working state: the column slots, the row field, the entry (description,
// waste, the three weights and the net weight they give), the lot's four totals, the enabled
// state of the commands and the flags of the entry, and what the register's calls work on: the
// department and group, the lot in hand and the text of the P.Q.C. columns.
struct LotEntry {
    // The lot table's department and group the window works on, as digits ("0" general
    // traceability); a statement takes them only as whole numbers.
    QString department = QStringLiteral("0");
    QString group = QStringLiteral("0");
    int32_t serialNumber = 0;  // SerialNumberCorrente: the lot in hand, 0 = none
    QString pqcText;  // TestoPQC: what a blank column of special code 98 takes
    std::array<LotColumn, 30> columns;
    std::array<LotSlotLayout, 30> layout;
    QString row;  // the row field
    bool pqc = false;  // PQCLot
    bool manualEntry = false;  // InserimentoManuale
    QString description;
    // The raw text of the label the scanner has just read for the entry ("" when typed) and the
    // terminal's authentication number of the weighing last accepted ("" when none; one save uses
    // it at most).
    QString scannedLabel;  // ScannedLabel
    QString alibi;  // AlibiPesata

    // The entry's weights in grams and the waste percentage, as the fields hold them; every write
    // recomputes the net weight.
    const QString& labelWeight() const { return labelWeight_; }
    const QString& measuredWeight() const { return measuredWeight_; }
    const QString& typedWeight() const { return typedWeight_; }
    const QString& waste() const { return waste_; }
    const QString& netWeight() const { return netWeight_; }
    void setLabelWeight(const QString& grams);
    void setMeasuredWeight(const QString& grams);
    void setTypedWeight(const QString& grams);
    void setWaste(const QString& percent);

    // The lot's totals: label, measured, typed and net weights.
    QString labelTotal = QStringLiteral("0");
    QString measuredTotal = QStringLiteral("0");
    QString typedTotal = QStringLiteral("0");
    QString netTotal = QStringLiteral("0");

    // Enabled commands: F1 insert, F2 special operations, F11 P.Q.C. lot, F12 other lot.
    bool insertEnabled = true;
    bool specialEnabled = true;
    bool pqcEnabled = false;
    bool otherEnabled = false;
    // The column texts, codes and kind flags take input (off on row 0 outside service mode).
    bool fieldsEnabled = true;
    // The row chosen could not be read (its layout from row 0, or its lot): the slots and the lot
    // in hand are not that row's, and F1 reads them again before it stores.
    bool rowUnread = false;

    LotPrintValues print;  // ValoriStampa

private:
    void computeNet();
    QString labelWeight_ = QStringLiteral("0");
    QString measuredWeight_ = QStringLiteral("0");
    QString typedWeight_ = QStringLiteral("0");
    QString waste_ = QStringLiteral("0");
    QString netWeight_ = QStringLiteral("0");
};

}  // namespace talvero::lots
