#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace talvero::lotwindow {

// The label field table of one beef label: per field 0 to 99 its value (what a lot column takes)
// and its display text (what the panel shows; empty for value-only fields). Barcodes of the same
// label add up in it until the scanner window accepts or clears it.
struct LabelFields {
    std::array<QString, 100> ValoreCampo;
    std::array<QString, 100> TestoCampo;
    void clear();
};

// The reference lookups the parser uses: country by numeric code (0 CODISOA1, 1 CODISOA2,
// 2 DESISO), breed name and category description. The default ones read the shop's tables.
struct LabelLookups {
    std::function<QString(const QString&, int16_t)> iso;
    std::function<QString(const QString&)> breed;
    std::function<QString(const QString&)> category;
};
LabelLookups ShopLookups();

// What one barcode left: the panel text (each non-blank display text in capitals followed by a
// carriage return) and, when the barcode could not be parsed to its end, the error text of the
// "ERRORE" box ("" otherwise).
struct ParsedBarcode {
    QString panel;
    QString error;
};

// Parses one GS1-128 barcode of a beef label (at most 100 characters are read, up to the first
// NUL) into the field table: each application identifier it knows overwrites its fields, an
// unknown one stops the parse with the error text, the fields of the earlier ones kept. Reads
// the settings EAN128CharSeparator and EAN13Lenght.
ParsedBarcode ElaboraEAN(const QString& barcode, LabelFields& fields, const LabelLookups& lookups);
// The panel text of the table.
QString LabelPanel(const LabelFields& fields);

// Every character of code 123 or more becomes a space.
QString AllTrim2(const QString& text);
// Without its last character when that one is a control character (code below 30).
QString AllTrim3(const QString& text);

}  // namespace talvero::lotwindow
