#include "common/forms/CommonDialogs.h"

#include "common/forms/SelectPrinter.h"
#include "platform/files/NativePath.h"

#include <algorithm>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QPrinterInfo>
#include <QScreen>
#include <QTreeView>

namespace talvero::common {

namespace {

// The size, kind and date columns of the file list in Italian: the toolkit writes them in the
// system's language and leaves "Folder" untranslated.
class ItalianFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const bool folder = files->isDir(source);
        switch (index.column()) {
        case 1: return folder ? QString() : FileSizeText(files->size(source));
        case 2: return folder ? QStringLiteral("Cartella") : QIdentityProxyModel::data(index, role);
        default: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

int QtFileDialog(QFileDialog& dialog)
{
    PrepareFileDialog(dialog);
    return dialog.exec();
}

QString qtFolderBrowser(QWidget* parent, const QString& start, const QString& title)
{
    QFileDialog dialog(parent, title, files::NativePath(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (QtFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString qtOpenFileChooser(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (QtFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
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

QString FileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 byte").arg(bytes);
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

void PrepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setProxyModel(new ItalianFileColumns(&dialog));
    // The name takes what the other columns leave; they are as wide as what they show.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        dialog.resize(std::min(900, room.width()), std::min(560, room.height()));
    }
}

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
