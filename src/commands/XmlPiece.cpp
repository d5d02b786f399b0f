#include "commands/XmlPiece.h"

#include "transfer/CommandSink.h"

namespace talvero::commands {

namespace {
const QString kEol = QStringLiteral("\r\n");
}

XmlPiece& XmlPiece::line(const QString& text)
{
    text_ += text + kEol;
    return *this;
}

XmlPiece& XmlPiece::start(const QString& tag) { return line(QLatin1Char('<') + tag + QLatin1Char('>')); }

XmlPiece& XmlPiece::start(const QString& tag, const QString& mode)
{
    return line(QLatin1Char('<') + tag + QStringLiteral(" mode=\"") + mode + QStringLiteral("\">"));
}

XmlPiece& XmlPiece::child(const QString& name, const QString& value)
{
    return line(QLatin1Char('<') + name + QLatin1Char('>') + value + QStringLiteral("</") + name + QLatin1Char('>'));
}

XmlPiece& XmlPiece::end(const QString& tag) { return line(QStringLiteral("</") + tag + QLatin1Char('>')); }

XmlGroup::XmlGroup(transfer::CommandSink& sink, int16_t command, QString tag)
    : sink_(sink), command_(command), tag_(std::move(tag))
{}

bool XmlGroup::write(XmlPiece& element)
{
    if (!open_) {
        XmlPiece head;
        head.start(tag_);
        open_ = true;
        if (!sink_.WriteXMLCommand(command_, head.text()))
            return false;
    }
    return sink_.WriteXMLCommand(command_, element.text());
}

bool XmlGroup::close()
{
    if (!open_)
        return true;
    open_ = false;
    XmlPiece tail;
    tail.end(tag_);
    return sink_.WriteXMLCommand(command_, tail.text());
}

}  // namespace talvero::commands
