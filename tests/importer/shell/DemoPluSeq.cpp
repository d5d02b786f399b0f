/*
 * Writes an article file into a demo shop and starts the importer there without waiting for it to
 * end, so a test can act on the same database meanwhile. The file has to be written before the
 * process is started with its name.
 */
#include "importer/shell/DemoPluSeq.h"

#include "importer/shell/NativeArticleFiles.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace talvero::test {

QString WriteNewArticlesPluSeq(const DemoProgram& demo, int articles)
{
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QStringList lines;
    // Two lines per article under the same number, 01 before 02: with 3 articles, 9001 to 9003
    // give six lines.
    for (int plu = 9001; plu < 9001 + articles; ++plu)
        lines << PluSeqLine(1, plu, "01", Article01{}.data())
              << PluSeqLine(1, plu, "02", Prices02{.price1 = QStringLiteral("00004321")}.data());
    const QString path = demo.file(QStringLiteral("4PLU-SEQ"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The join puts CR LF only between lines, so the last one gets its own here.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return path;
}

std::unique_ptr<QProcess> StartImporterIn(const DemoProgram& demo, const QStringList& args)
{
    auto importer = std::make_unique<QProcess>();
    importer->setProcessEnvironment(demo.environment());
    importer->setWorkingDirectory(demo.path());
    importer->start(QStringLiteral(IMPVARNO96), args);
    // Waits without a time limit for the start, not for the end; the caller owns the running
    // process.
    EXPECT_TRUE(importer->waitForStarted(-1));
    return importer;
}

}  // namespace talvero::test
