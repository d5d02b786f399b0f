// A report of many pages as the PDF reads back: every page numbered out of the right count and
// headed by the column captions, every row once and in order, a long text wrapped whole, an empty
// subreport told.
#include "reports/forms/ReportPrinter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Renders a made-up report to a PDF and reads it back as text through the external pdftotext
// program, so the checks fall on what a reader would see on paper. manyReceipts builds the content
// in memory, with no database; WriteReportPdf turns it into a file in a temporary folder; pdfText
// extracts the whole document, or one page when given a number from 1. The test takes the page
// count from the first footer, then checks the pages one by one and the rows across the whole
// text.
QString pdfText(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    // If pdftotext cannot be started the text comes back empty, and the test stops at the search
    // for the page count.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// 60 receipts of five lines, each with its subtotal, the general total, and a subreport with no rows.
RenderedReport manyReceipts()
{
    RenderedReport r;
    r.title = QStringLiteral("Rapporto scontrini");
    r.shopName = QStringLiteral("Macelleria Demo");
    r.printedAt = QDateTime(QDate(2026, 12, 26), QTime(19, 30));
    RenderedSection s;
    s.headers = {QStringLiteral("Descrizione"), QStringLiteral("Riga"), QStringLiteral("Importo")};
    s.widths = {4, 1, 1};
    s.numeric = {false, true, true};
    for (int receipt = 1; receipt <= 60; ++receipt) {
        s.rows.push_back({RenderedRow::Group, {QStringLiteral("Scontrino: %1").arg(receipt)}, 0});
        for (int line = 1; line <= 5; ++line)
            s.rows.push_back({RenderedRow::Detail,
                              {QStringLiteral("ARTICOLO %1-%2").arg(receipt).arg(line), QString::number(line),
                               QStringLiteral("%1,00").arg(line)},
                              1});
        s.rows.push_back({RenderedRow::Subtotal, {QStringLiteral("Totale Scontrino: %1").arg(receipt), QString(), QStringLiteral("15,00")}, 0});
    }
    s.rows[1].cells[0] = QStringLiteral("PROSCIUTTO CRUDO DI PARMA STAGIONATO VENTIQUATTRO MESI AFFETTATO SOTTILE A MANO "
                                        "DAL BANCO SERVITO CON CARTA ALIMENTARE RIUTILIZZABILE FINE-RIGA");
    s.rows.push_back({RenderedRow::Total, {QStringLiteral("Totale generale"), QString(), QStringLiteral("900,00")}, 0});
    RenderedSection empty;
    empty.title = QStringLiteral("Registro ingressi");
    empty.headers = {QStringLiteral("Lotto")};
    empty.widths = {1};
    empty.numeric = {true};
    empty.emptyText = QStringLiteral("Nessun dato");
    r.sections = {s, empty};
    return r;
}

TEST(ReportPages, ManyPagesReadBackWholeAndInOrder)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    WriteReportPdf(manyReceipts(), pdf);
    const QString all = pdfText(pdf);
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("Pagina 1 di (\\d+)")).match(all);
    ASSERT_TRUE(count.hasMatch()) << all.toStdString();
    const int pages = count.captured(1).toInt();
    ASSERT_GE(pages, 5);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1 di %2").arg(page).arg(pages))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Macelleria Demo"))) << page;
        EXPECT_EQ(text.count(QStringLiteral("Descrizione")), 1) << "the captions once on page " << page;
    }
    // Every line once, in the order of the rows; the long description wrapped, none of it lost.
    qsizetype at = 0;
    for (int receipt = 1; receipt <= 60; ++receipt)
        for (int line = receipt == 1 ? 2 : 1; line <= 5; ++line) {
            const QString item = QStringLiteral("ARTICOLO %1-%2 ").arg(receipt).arg(line);
            const qsizetype found = all.indexOf(item, at);
            // indexOf gives -1 for a text not found. With at still 0 the test is -1 > -1, which
            // fails; later a row found at or after the previous one passes, so the order is
            // checked too.
            ASSERT_GT(found, at - 1) << item.toStdString();
            EXPECT_EQ(all.count(item), 1) << item.toStdString();
            at = found;
        }
    // Squeezing the blanks joins the wrapped lines again. The other cells of the row may stand
    // between two wrapped pieces, so only the beginning and the end of the description are looked
    // for.
    const QString words = all.simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("PROSCIUTTO CRUDO DI PARMA"))) << all.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("FINE-RIGA")));
    EXPECT_EQ(all.count(QStringLiteral("Totale Scontrino: ")), 60);
    // The total and the empty subreport are the last things rendered, so both must stand on the
    // last page.
    const QString last = pdfText(pdf, pages).simplified();
    EXPECT_TRUE(last.contains(QStringLiteral("Totale generale 900,00"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("Registro ingressi Nessun dato"))) << last.toStdString();
}

}  // namespace
}  // namespace talvero::reports
