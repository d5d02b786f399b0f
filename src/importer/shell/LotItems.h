#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::importer {

// The items of a lot file (QKLOTTI lines, BOVINO files), read one after another over the whole
// text: an item ends at a comma or at a line end (CR, LF or CR LF); a record takes its items
// across line ends, so the lines do not bound a record. Empty lines hold no item (a comma
// before a line end still ends an empty item).
// An item in double quotes may hold commas and line ends and loses its quotes; "" inside the
// quotes is one quote; what follows the closing quote up to the separator is kept. An item
// without quotes loses the blanks around it; a quote inside it is kept as it stands.
class LotItems final {
public:
    explicit LotItems(QString text) : text_(std::move(text)) {}

    // Whether an item is left (empty lines passed over).
    bool atEnd();
    // The next `count` items; nothing when the text ends before the last of them (the items read
    // are then used up).
    std::optional<QStringList> record(int count);

private:
    QString item();
    void skipLineEnds();
    QString text_;
    qsizetype at_ = 0;
    bool afterLineEnd_ = true;  // empty lines are passed over only where a line ended
};

}  // namespace talvero::importer
