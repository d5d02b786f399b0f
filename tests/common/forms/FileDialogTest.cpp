// The file dialog of the programs: Italian words in its list, and columns as wide as what they show.
#include "common/forms/CommonDialogs.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "platform/ui/forms/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace talvero::common {
namespace {

TEST(FileDialog, ListsSizeKindAndDateInItalianInColumnsThatFit)
{
    ASSERT_TRUE(ui::LoadItalianTranslation(*QCoreApplication::instance()));
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("ARCHIVI")));
    QFile file(folder.filePath(QStringLiteral("VARNO.TXT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(353, 'x'));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Seleziona un file da importare"), folder.path());
    PrepareFileDialog(dialog);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    QTRY_COMPARE(model->rowCount(root), 2);
    QStringList kinds, sizes, dates;
    for (int row = 0; row < 2; ++row) {
        sizes << model->index(row, 1, root).data().toString();
        kinds << model->index(row, 2, root).data().toString();
        dates << model->index(row, 3, root).data().toString();
    }
    EXPECT_EQ(sizes, (QStringList{QString(), QStringLiteral("353 byte")}));
    EXPECT_EQ(kinds.first(), QStringLiteral("Cartella"));
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (const QString& date : dates)
        EXPECT_TRUE(date.startsWith(today)) << date.toStdString();
    QCoreApplication::processEvents();
    const QHeaderView* header = list->header();
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Data di modifica"));
    // Every cell shows whole: no column narrower than its widest text.
    for (int column = 1; column < 4; ++column)
        for (int row = 0; row < 2; ++row) {
            const QString text = model->index(row, column, root).data().toString();
            EXPECT_GT(header->sectionSize(column), list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    // The dialog's own words come from the Italian translation.
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Cerca in:"))) << labels.join(u'|').toStdString();
    EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
}

// The Open dialog as a user meets it: the name typed and Enter, under the dialog's own loop.
TEST(FileDialog, AFileNameTypedAndEnterChoosesIt)
{
    ASSERT_TRUE(ui::LoadItalianTranslation(*QCoreApplication::instance()));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("MANBIL.DAT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());  // the dialog opens on the current folder
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QCoreApplication::processEvents();
        test::SaveScreen(*dialog, QStringLiteral("FileDialog-800x600"));
        // The whole path: the dialog may open on the folder Qt remembers from an earlier run.
        QTest::keyClicks(test::Focused(), folder.filePath(QStringLiteral("MANBIL.DAT")));
        test::Enter();
    });
    const QString chosen = ChooseOpenFile(nullptr, QStringLiteral("Seleziona un file da importare"));
    QDir::setCurrent(before);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QFileInfo(chosen).fileName(), QStringLiteral("MANBIL.DAT"));
}

TEST(FileDialog, SizesReadTheItalianWay)
{
    EXPECT_EQ(FileSizeText(0), QStringLiteral("0 byte"));
    EXPECT_EQ(FileSizeText(1023), QStringLiteral("1023 byte"));
    EXPECT_EQ(FileSizeText(1536), QStringLiteral("1,5 kB"));
}

}  // namespace
}  // namespace talvero::common
