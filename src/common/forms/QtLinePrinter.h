#pragma once
#include "common/LinePrinter.h"

#include <QFont>
#include <QList>

namespace talvero::common {

// The program's printer (common::ProgramPrinter) as a line printer. The lines are kept until
// the document ends; then they go to the printer as one job of that many copies, or, with the
// stand-in chosen or no printer at all, to a PDF in STAMPE with one page per copy.
class QtLinePrinter final : public LinePrinter {
public:
    QString current() const override;
    bool select(const QString& deviceName) override;
    void setCopies(int copies) override { copies_ = copies; }
    void setFont(const QString& name, std::optional<double> size) override;
    void line(const QString& text) override { lines_.append({font_, text}); }
    void endDocument() override;
    void abortDocument() override { lines_.clear(); }

    // The PDF the last document without a printer went to.
    const QString& lastPdf() const { return lastPdf_; }

private:
    struct Line {
        QFont font;
        QString text;
    };
    QFont font_{QStringLiteral("Arial"), 10};
    QList<Line> lines_;
    int copies_ = 1;
    QString lastPdf_;
};

}  // namespace talvero::common
