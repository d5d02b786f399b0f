#pragma once
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace talvero::common {

// The common dialogs (folder, file, font, printer), each behind a function that tests replace.

// The toolkit's file dialog as the programs show it: its own widgets (labels in the language of
// the installed translation), the detail view with the size, kind and date in Italian, columns as
// wide as what they show, and a size the screen holds.
void PrepareFileDialog(QFileDialog& dialog);
QString FileSizeText(qint64 bytes);  // "353 byte", "1,5 kB"

// The folder browser: a start folder and a title in, the chosen folder out, "" when cancelled.
using FolderBrowser = std::function<QString(QWidget* parent, const QString& start, const QString& title)>;
QString BrwFld(QWidget* parent, const QString& start, const QString& title);
void SetFolderBrowser(FolderBrowser browser);  // empty: Qt's folder dialog again

// The Open dialog of one file: a title in, the chosen file out, "" when cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& title)>;
QString ChooseOpenFile(QWidget* parent, const QString& title);
void SetOpenFileChooser(OpenFileChooser chooser);  // empty: Qt's file dialog again

// The font dialog, preset with a font name and point size; nothing when cancelled.
struct FontChoice {
    QString name;
    double size = 0;
};
using FontChooser = std::function<std::optional<FontChoice>(QWidget* parent, const FontChoice& preset)>;
std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& preset);
void SetFontChooser(FontChooser chooser);  // empty: Qt's font dialog again

// The printer dialog over the installed printers, preset on a device name; the chosen device
// name, nothing when cancelled.
using PrinterChooser = std::function<std::optional<QString>(QWidget* parent, const QString& current)>;
std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current);
void SetPrinterChooser(PrinterChooser chooser);  // empty: the list of installed printers again

}  // namespace talvero::common
