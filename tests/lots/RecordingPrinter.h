#pragma once
#include "common/LinePrinter.h"

#include <QStringList>

namespace talvero::test {

// The program's printer among `installed`, every call written down; a font size it is given as
// "font:<name>|<size>", the document's lines as they come.
class RecordingPrinter final : public common::LinePrinter {
public:
    QString current() const override { return current_; }
    bool select(const QString& name) override
    {
        calls << QStringLiteral("select:") + name;
        if (!installed.contains(name) || (failRestore && name == QLatin1String("Ufficio")))
            return false;
        current_ = name;
        return true;
    }
    void setCopies(int copies) override { calls << QStringLiteral("copies:%1").arg(copies); }
    void setFont(const QString& name, std::optional<double> size) override
    {
        calls << QStringLiteral("font:%1|%2").arg(name, size ? QString::number(*size) : QStringLiteral("-"));
    }
    void line(const QString& text) override { lines << text; }
    void endDocument() override { calls << QStringLiteral("end"); }
    void abortDocument() override { calls << QStringLiteral("abort"); }

    QStringList installed{QStringLiteral("Ufficio"), QStringLiteral("Etichette")};
    bool failRestore = false;
    QStringList calls, lines;

private:
    QString current_ = QStringLiteral("Ufficio");
};

}  // namespace talvero::test
