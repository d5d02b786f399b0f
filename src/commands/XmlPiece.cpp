#include "commands/XmlPiece.h"

#include "transfer/CommandSink.h"

namespace talvero::commands {

namespace {
const QString kEol = QStringLiteral("\r\n");
}

// Each piece is appended in place: no intermediate string per tag.
XmlPiece& XmlPiece::line(const QString& text)
{
    text_ += text;
    text_ += kEol;
    return *this;
}

XmlPiece& XmlPiece::start(const QString& tag)
{
    text_ += QLatin1Char('<');
    text_ += tag;
    text_ += QLatin1StringView(">\r\n");
    return *this;
}

XmlPiece& XmlPiece::start(const QString& tag, const QString& mode)
{
    text_ += QLatin1Char('<');
    text_ += tag;
    text_ += QLatin1StringView(" mode=\"");
    text_ += mode;
    text_ += QLatin1StringView("\">\r\n");
    return *this;
}

XmlPiece& XmlPiece::child(const QString& name, const QString& value)
{
    text_ += QLatin1Char('<');
    text_ += name;
    text_ += QLatin1Char('>');
    text_ += value;
    return end(name);
}

XmlPiece& XmlPiece::end(const QString& tag)
{
    text_ += QLatin1StringView("</");
    text_ += tag;
    text_ += QLatin1StringView(">\r\n");
    return *this;
}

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
