/*
 * Cuts a text into items with one cursor that only moves forward. record asks for an item until it
 * has its count, and item takes a value together with the separator behind it. afterLineEnd_
 * carries over between calls and tells whether line ends ahead are empty lines or close an empty
 * item.
 */
#include "importer/shell/LotItems.h"

namespace talvero::importer {

namespace {

bool lineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

void LotItems::skipLineEnds()
{
    while (at_ < text_.size() && lineEnd(text_[at_]))
        ++at_;
}

bool LotItems::atEnd()
{
    skipLineEnds();
    return at_ >= text_.size();
}

QString LotItems::item()
{
    if (afterLineEnd_)
        skipLineEnds();
    QString value;
    const auto separator = [&] { return text_[at_] == QLatin1Char(',') || lineEnd(text_[at_]); };
    while (at_ < text_.size() && text_[at_] == QLatin1Char(' '))
        ++at_;
    if (at_ < text_.size() && text_[at_] == QLatin1Char('"')) {
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] != QLatin1Char('"')) {
                value += text_[at_];
            } else if (at_ + 1 < text_.size() && text_[at_ + 1] == QLatin1Char('"')) {
                value += QLatin1Char('"');
                ++at_;
            } else {
                ++at_;
                break;
            }
        }
        // Trimmed apart from the quoted part, whose own blanks stay: " a " in quotes followed by
        // b gives " a b".
        QString rest;
        for (; at_ < text_.size() && !separator(); ++at_)
            rest += text_[at_];
        value += rest.trimmed();
    } else {
        for (; at_ < text_.size() && !separator(); ++at_)
            value += text_[at_];
        value = value.trimmed();
    }
    // One separator ends the item: a comma, or a line end (CR LF as one).
    if (at_ < text_.size()) {
        const bool cr = text_[at_] == QLatin1Char('\r');
        afterLineEnd_ = lineEnd(text_[at_]);
        ++at_;
        if (cr && at_ < text_.size() && text_[at_] == QLatin1Char('\n'))
            ++at_;
    }
    return value;
}

std::optional<QStringList> LotItems::record(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i) {
        // After a comma a line end must stay unread: in "a,", LF, "b" the second item is empty and
        // "b" the third. The first item passes over line ends even after a comma, so a comma
        // closing the previous record adds no empty item here.
        if ((i == 0 || afterLineEnd_) ? atEnd() : at_ >= text_.size())
            return std::nullopt;
        items << item();
    }
    return items;
}

}  // namespace talvero::importer
