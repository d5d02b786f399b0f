#include "support/PdfText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace talvero::test {

QString TakePrintedText(const QString& folder, const QString& screen)
{
    QDir stampe(folder);
    const QStringList pdfs = stampe.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    if (pdfs.isEmpty())
        return QStringLiteral("(nessun PDF)");
    const QString pdf = stampe.filePath(pdfs.first());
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
