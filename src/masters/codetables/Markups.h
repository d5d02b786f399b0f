#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace talvero::service {

// The percentage as typed, by the Italian rule: "." groups thousands, "," is the decimal comma,
// parentheses (the display form of a negative value) are dropped. A "." that is not followed by
// three digits is no grouping ("12.5"): nullopt, as for a text that reads as no number.
std::optional<double> ParsePercentage(const QString& text);

// The markups and discounts window (MARKDSC) without the window: its fields, buttons and list,
// driven by the window's events. FLAG 0 is a live row, 2 a row deleted here; command 221 of the
// send-all window carries the table.
class Markups final {
public:
    QString code;  // Msk1(0), one digit
    QString display;  // Msk1(1), TXTDSP
    QString printer;  // Msk1(2), TXTPRN
    bool markup = true;  // Option1(0) "Maggiorazione"; false: Option1(1) "Sconto"
    QString percentage = QStringLiteral("0");  // Msk1(3)
    bool saveEnabled = false;
    bool deleteEnabled = false;
    std::vector<QStringList> rows;  // CODICE, DISPLAY, STAMPANTE, TIPO, %
    // What "&Stampa" hands to the report engine: title, selection formula, report file.
    std::function<void(const QString&, const QString&, const QString&)> onPrint;

    void load();  // Form_Load
    void setCode(const QString& text);  // the change of Msk1(0), typed or from the list
    void listClicked(const QString& key) { setCode(key); }
    bool save();  // "&Inserisci"
    void remove();  // "&Cancella"
    void print();  // "&Stampa"
    void clear() { setCode(QString()); }  // "A&nnulla"

    static QStringList headers();
    bool ShowData();
    bool LoadData();
    bool SaveData();
    bool DeleteData();
    void ClearMask();
};

}  // namespace talvero::service
