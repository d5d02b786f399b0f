#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace talvero::db {
class StepBatch;
}

// The state the reader of xmlcmd_rd.xml carries from tag to tag within one call.
namespace talvero::answers::xml {

enum class Mode { None, Write, Read, Delete, ReadAll };

// The names of the children an element closed. An element has a few, each closed once or more:
// a short list searched before a name is added. The names are views into the answer's text,
// which outlives the reading; clearing keeps the room for the next element.
class ClosedChildren final {
public:
    bool contains(QStringView name) const { return std::find(names_.cbegin(), names_.cend(), name) != names_.cend(); }
    void add(QStringView name)
    {
        if (!contains(name))
            names_.push_back(name);
    }
    void clear() { names_.clear(); }

private:
    std::vector<QStringView> names_;
};

struct XmlReaderState {
    Mode mode = Mode::None;
    QString operationText = QStringLiteral("INSERITO/MODIFICATO");
    int32_t section = 0;
    QString logText, errorNumber, errorInfo;
    bool inTexts = false, rewrap = false;
    int chain = 0;
    QStringList prices = QStringList(12), thresholds = QStringList(12);
    int16_t eveningClose = 0;

    // The value of the tag being handled (the text before it).
    QString value;
    // The children closed since the last start tag with a mode: what the element carries.
    ClosedChildren closed;

    // Element values; they stay from element to element. articleType is plu_type as the sales
    // lines read it (1 and 2 swapped), pluType the value as the article command sends it.
    QString department, bookingDepartment, article, name, uan, price1 = QStringLiteral("0"),
        price2 = QStringLiteral("0"), vat1, vat2, purchasePrice = QStringLiteral("0"), group = QStringLiteral("null"),
        tare = QStringLiteral("null"), operatorNo, textNo, textType, barcodeNo, barcodeType, label, lotType, lotId,
        lotText, lotNumber, sequence = QStringLiteral("0"), scale = QStringLiteral("00"),
        receipt = QStringLiteral("0000"), voidState, lineVoid, articleType = QStringLiteral("0"),
        pluType = QStringLiteral("0"), salesType,
        priceCode = QStringLiteral("0"), amount = QString(11, QLatin1Char('0')),
        items = QString(11, QLatin1Char('0')), weight, networkState = QStringLiteral("0"), key, shift, keyboard;
    // The receipt's date and time (receipt_date).
    QDate receiptDate;
    QTime receiptTime;
    bool receiptDateSet = false;
    // Between the start and the end tag of a receipt (taf). A receipt value that could not be
    // read: the receipt's next line or total is logged and skipped, the reading goes on; the fault
    // ends with its receipt.
    bool inReceipt = false;
    QString receiptFault;
    // An element was written or deleted, and a device reported that it did not answer (network
    // state 2): the send did not reach every scale.
    bool sentElements = false, silentScale = false;
    // The sales lines of this answer by content, with how many times each came.
    QHash<QString, qint64> linesSeen;
    // The write transactions the rows this answer stores (receipts, articles read back) go into;
    // none outside the reader's own call.
    db::StepBatch* rows = nullptr;
};

// Runs `store` in a savepoint of the reader's transaction (alone outside the reader's call): a
// row whose statements fail leaves nothing, the rows before it stay.
void StoreRow(XmlReaderState& s, const std::function<void()>& store);

// What a tag of the vocabulary does. A table key is a tag as it stands ("<plu_no>", "</taf>"), or
// "<name" for what every start tag of the element does, whatever its attributes.
using TagAction = std::function<void(XmlReaderState&)>;
// Looked up by the tag as it stands in the answer's text, without a copy of it. Tags are short:
// their characters taken four at a time, each word mixed in by a multiply. Not noexcept, so that
// the map keeps each key's hash beside it and a look-up does not hash again the keys of the
// bucket it walks.
struct TagHash {
    using is_transparent = void;
    size_t operator()(QStringView tag) const
    {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(tag.size());
        const char16_t* c = tag.utf16();
        qsizetype n = tag.size();
        for (; n >= 4; c += 4, n -= 4) {
            uint64_t word;
            std::memcpy(&word, c, sizeof word);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        for (; n > 0; ++c, --n)
            h = (h ^ *c) * 0xC4CEB9FE1A85EC53ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
};
struct TagEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};
using TagTable = std::unordered_map<QString, TagAction, TagHash, TagEqual>;

// The parts of the vocabulary, each from its own file.
void AddValueTags(TagTable& table);  // the element values (reader)
void AddAcknowledgementTags(TagTable& table);  // groups, log lines, retry marks, device states
void AddArticleTags(TagTable& table);  // articles and quantity prices read back
void AddReceiptTags(TagTable& table);  // receipts and short-code weighings

// Adds a further action behind a tag already in the table (or the action alone).
void Chain(TagTable& table, const QString& tag, TagAction action);

// A value "reads as" a number: its leading number, 0 without one.
double ReadsAs(const QString& value);
// Completes the log text with the error part and writes it to LOG.APP.
void WriteLogLine(XmlReaderState& s);

}  // namespace talvero::answers::xml
