#include "commands/XmlPiece.h"

#include "transfer/CommandSink.h"

#include <algorithm>
#include <initializer_list>

namespace talvero::commands {

namespace {

constexpr QStringView kEol = u"\r\n";

// Pieces of one line, written into the text after one growth of it: a dozen tags an element, for
// every row of a builder, without a separate append (and its checks) per piece.
void append(QString& text, std::initializer_list<QStringView> pieces)
{
    qsizetype added = 0;
    for (const QStringView piece : pieces)
        added += piece.size();
    const qsizetype at = text.size();
    text.resize(at + added);
    QChar* out = text.data() + at;
    for (const QStringView piece : pieces) {
        std::copy(piece.begin(), piece.end(), out);
        out += piece.size();
    }
}

}  // namespace

XmlPiece& XmlPiece::line(const QString& text)
{
    append(text_, {text, kEol});
    return *this;
}

XmlPiece& XmlPiece::start(const QString& tag)
{
    append(text_, {u"<", tag, u">\r\n"});
    return *this;
}

XmlPiece& XmlPiece::start(const QString& tag, const QString& mode)
{
    append(text_, {u"<", tag, u" mode=\"", mode, u"\">\r\n"});
    return *this;
}

XmlPiece& XmlPiece::child(const QString& name, const QString& value)
{
    append(text_, {u"<", name, u">", value, u"</", name, u">\r\n"});
    return *this;
}

XmlPiece& XmlPiece::end(const QString& tag)
{
    append(text_, {u"</", tag, u">\r\n"});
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
