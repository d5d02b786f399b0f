#include "support/PdfText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace talvero::test {

namespace {

// A printed document's place in time: its modification time, then the time its name carries
// (two documents written within one tick of the file system's clock have the same time), then
// the counter a name already taken gets ("-2", "-3", ...).
struct PrintedAt {
    QDateTime modified;
    QString stem;
    int counter = 1;
    bool operator<(const PrintedAt& o) const
    {
        return std::tie(modified, stem, counter) < std::tie(o.modified, o.stem, o.counter);
    }
};

PrintedAt printedAt(const QFileInfo& file)
{
    PrintedAt at{file.lastModified(), file.completeBaseName()};
    static const QRegularExpression counted(QStringLiteral("^(.*-\\d{3})-(\\d+)$"));
    if (const QRegularExpressionMatch m = counted.match(at.stem); m.hasMatch()) {
        at.stem = m.captured(1);
        at.counter = m.captured(2).toInt();
    }
    return at;
}

}  // namespace

QString TakePrintedText(const QString& folder, const QString& screen)
{
    QDir stampe(folder);
    const QFileInfoList pdfs = stampe.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    if (pdfs.isEmpty())
        return QStringLiteral("(nessun PDF)");
    const QString pdf = std::max_element(pdfs.begin(), pdfs.end(), [](const QFileInfo& a, const QFileInfo& b) {
                            return printedAt(a) < printedAt(b);
                        })->filePath();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    if (!screen.isEmpty()) {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(dir);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                           dir + QLatin1Char('/') + screen});
    }
    QFile::remove(pdf);
    return text;
}

}  // namespace talvero::test
