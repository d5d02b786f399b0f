#include "common/forms/CommonDialogs.h"

#include "common/forms/SelectPrinter.h"
#include "platform/files/NativePath.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPrinterInfo>

namespace talvero::common {

namespace {

QString qtFolderBrowser(QWidget* parent, const QString& start, const QString& title)
{
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, title, files::NativePath(start)));
}

QString qtOpenFileChooser(QWidget* parent, const QString& title)
{
    return QDir::toNativeSeparators(QFileDialog::getOpenFileName(parent, title));
}

std::optional<FontChoice> qtFontChooser(QWidget* parent, const FontChoice& preset)
{
    QFont font(preset.name);
    font.setPointSizeF(preset.size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF()};
}

std::optional<QString> qtPrinterChooser(QWidget* parent, const QString& current)
{
    const QStringList names = common::PrinterNames();
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Stampante"), QStringLiteral("Stampante"),
                                                 names, std::max<int>(0, int(names.indexOf(current))), false, &ok);
    if (!ok || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

FolderBrowser& folderBrowser()
{
    static FolderBrowser browser = qtFolderBrowser;
    return browser;
}
OpenFileChooser& openFileChooser()
{
    static OpenFileChooser chooser = qtOpenFileChooser;
    return chooser;
}
FontChooser& fontChooser()
{
    static FontChooser chooser = qtFontChooser;
    return chooser;
}
PrinterChooser& printerChooser()
{
    static PrinterChooser chooser = qtPrinterChooser;
    return chooser;
}

}  // namespace

QString BrwFld(QWidget* parent, const QString& start, const QString& title)
{
    return folderBrowser()(parent, start, title);
}
void SetFolderBrowser(FolderBrowser browser) { folderBrowser() = browser ? std::move(browser) : qtFolderBrowser; }

QString ChooseOpenFile(QWidget* parent, const QString& title) { return openFileChooser()(parent, title); }
void SetOpenFileChooser(OpenFileChooser chooser)
{
    openFileChooser() = chooser ? std::move(chooser) : qtOpenFileChooser;
}

std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& preset)
{
    return fontChooser()(parent, preset);
}
void SetFontChooser(FontChooser chooser) { fontChooser() = chooser ? std::move(chooser) : qtFontChooser; }

std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current)
{
    return printerChooser()(parent, current);
}
void SetPrinterChooser(PrinterChooser chooser) { printerChooser() = chooser ? std::move(chooser) : qtPrinterChooser; }

}  // namespace talvero::common
