#pragma once
#include <QString>
#include <optional>

namespace talvero::common {

// The stand-in printer offered when no printer is installed: it writes each document as a PDF
// in the program folder's STAMPE folder.
inline const QString kPdfPrinterName = QStringLiteral("Stampante PDF");

// A system printer as the lot labels use it: the program's printer chosen by device name, then
// one document of lines, each under the previous one in the font in use, printed `copies` times.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    // The device name of the program's printer ("" for the system's default).
    virtual QString current() const = 0;
    // Makes the printer of that device name the program's printer ("" the system's default);
    // false, nothing changed, when there is none of that name.
    virtual bool select(const QString& deviceName) = 0;
    virtual void setCopies(int copies) = 0;
    // An empty name or no size keeps the one in use.
    virtual void setFont(const QString& name, std::optional<double> size) = 0;
    virtual void line(const QString& text) = 0;
    // Sends the document begun to the printer; abort discards it.
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
};

}  // namespace talvero::common
