#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::commands {

// The scales' XML written line by line: each start tag, child and end tag on its own line ended
// by CR LF. Values go in as given: the caller encodes the free texts (EncodeXmlText) where the
// command says so.
class XmlPiece final {
public:
    // Room for an element of a few dozen lines, so that appending rarely moves the text.
    XmlPiece() { text_.reserve(1024); }
    XmlPiece& line(const QString& text);  // text + CR LF
    XmlPiece& start(const QString& tag);  // <tag>
    XmlPiece& start(const QString& tag, const QString& mode);  // <tag mode="mode">
    XmlPiece& child(const QString& name, const QString& value);  // <name>value</name>
    XmlPiece& end(const QString& tag);  // </tag>
    QString& text() { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

private:
    QString text_;
};

// A builder's group element: its start tag goes out just before the first element, its end tag
// after the last one and only when the group was opened.
class XmlGroup final {
public:
    XmlGroup(transfer::CommandSink& sink, int16_t command, QString tag);
    // Writes the element, preceded by the group's start tag when this is the first one.
    bool write(XmlPiece& element);
    // Writes the end tag when the group is open and marks it closed.
    bool close();
    bool isOpen() const { return open_; }

private:
    transfer::CommandSink& sink_;
    int16_t command_;
    QString tag_;
    bool open_ = false;
};

}  // namespace talvero::commands
