#include "records/ArticleFields.h"
#include "commands/PictureKeys.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <QSet>
#include <algorithm>

namespace talvero::commands {

namespace {

// Preset, total and page numbers are 16-bit on the scales.
int checked16(int value)
{
    if (value > 32767)
        basic::raiseError(basic::err::Overflow);
    return value;
}

int ceilDiv(int size, int perPage) { return size <= 0 ? 0 : (size + perPage - 1) / perPage; }

int numberOf(const basic::Variant& v) { return v.isNull() ? 0 : basic::CLng(v); }

// The shelf ranges with what follows from them. Pages are the ceiling of the range over the
// presets per page. A range starts after the nearest earlier range that is on, in presets and in
// index items alike, so a range that is off divides nothing and no two ranges share a name.
class Ranges final {
public:
    explicit Ranges(const ShelfRanges& r) : r_(r)
    {
        int base = 0;
        int pageOffset = 0;
        for (int k = 1; k <= 5; ++k) {
            base_[k] = base;
            pageOffset_[k] = pageOffset;
            pages_[k] = on(k) ? ceilDiv(max(k) - base, perPage(k)) : 0;
            if (on(k)) {
                base = max(k);
                pageOffset += pages_[k];
            }
        }
    }
    bool on(int k) const { return perPage(k) != 0; }
    // The first range after k that is on and reaches the shelf; 0 when none does.
    int nextFor(int k, int shelf) const
    {
        for (int j = k + 1; j <= 5; ++j)
            if (on(j) && shelf <= max(j))
                return j;
        return 0;
    }
    bool holds(int k, int shelf) const { return on(k) && r_.min[k - 1] <= shelf && shelf <= max(k); }
    int min(int k) const { return r_.min[k - 1]; }
    int max(int k) const { return r_.max[k - 1]; }
    int perPage(int k) const { return r_.perPage[k - 1]; }
    int presetOffset(int k) const { return k == 0 ? 0 : base_[k]; }
    // The presets page p (from 1) of range k shows: its share of the range's presets.
    std::pair<int, int> pageSpan(int k, int p) const
    {
        const int first = base_[k] + (p - 1) * perPage(k) + 1;
        return {first, std::min(first + perPage(k) - 1, max(k))};
    }
    int pageOffset(int k) const { return k == 0 ? 0 : pageOffset_[k]; }
    int pages(int k) const { return pages_[k]; }

private:
    ShelfRanges r_;
    std::array<int, 6> base_{}, pageOffset_{}, pages_{};
};

QString presetName(const QString& category, int preset)
{
    return QStringLiteral("Category") + category + QStringLiteral(".Preset") + QString::number(checked16(preset));
}

QString emptyPreset(const QString& category, int preset)
{
    return ScreenItem(QStringLiteral("write"), presetName(category, preset),
                      {{QStringLiteral("disable"), QStringLiteral("1")}});
}

QString indexItem(int page, const QString* label)
{
    const QString name = QStringLiteral("frontpage.Index") + QString::number(checked16(page));
    if (!label)
        return ScreenItem(QStringLiteral("write"), name, {{QStringLiteral("disable"), QStringLiteral("1")}});
    return ScreenItem(QStringLiteral("write"), name,
                      {{QStringLiteral("disable"), QStringLiteral("0")}, {QStringLiteral("label"), *label}});
}

class PageRun final {
public:
    explicit PageRun(const ShelfRanges& ranges) : ranges_(ranges) {}

    QString run(const QList<TouchKey>& keys)
    {
        if (!keys.isEmpty())
            layKeys(keys);
        emptyRanges();
        return text_;
    }

private:
    void layKeys(const QList<TouchKey>& keys)
    {
        const int firstShelf = numberOf(keys.first().shelf);
        for (int k = 1; k <= 5; ++k)
            if (ranges_.holds(k, firstShelf))
                current_ = k;
        offset_ = ranges_.presetOffset(current_);
        QString category;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const TouchKey& key = keys.at(i);
            category = QString::number(numberOf(key.categ));
            if (i > 0 && !advance(numberOf(key.shelf), category))
                break;
            place(key);
        }
        if (current_ != 0)
            close(category);
    }

    // Before a key beyond the current range: closes the range and moves to the range that takes
    // the key, past ranges that are off or end below it (they go as empty ranges). False when no
    // later range takes it (it and the keys after it are not sent).
    bool advance(int shelf, const QString& category)
    {
        if (current_ == 0 || shelf <= ranges_.max(current_))
            return true;
        const int next = ranges_.nextFor(current_, shelf);
        if (next == 0)
            return false;
        close(category);
        current_ = next;
        // A range that held more keys than shelves (keys sharing a shelf) pushes the next one on:
        // no two keys take one preset.
        offset_ = std::max(ranges_.presetOffset(next), lastPreset_);
        keyCount_ = 0;
        return true;
    }

    void place(const TouchKey& key)
    {
        ++keyCount_;
        // Outside every range the keys only keep the ranges they lie in from going out empty.
        if (current_ == 0)
            for (int k = 1; k <= 5; ++k)
                if (ranges_.holds(k, numberOf(key.shelf)))
                    used_[k] = true;
        lastPreset_ = checked16(keyCount_ + offset_);
        const QString preset = QString::number(lastPreset_);
        taken_.insert(presetName(records::Plain(key.categ), lastPreset_));
        text_ += KeyItem(QStringLiteral("write"), key, preset);
        laid_.append({lastPreset_, records::Plain(key.shelf)});
    }

    // The index items of range k's pages, each labelled with the first and last shelf among the
    // presets the page shows (keys sharing a shelf push presets onto the next range's pages), or
    // switched off when it shows none.
    void indexItems(int k)
    {
        for (int p = 1; p <= ranges_.pages(k); ++p) {
            const auto [from, to] = ranges_.pageSpan(k, p);
            QString first, last;
            bool any = false;
            for (const auto& [preset, shelf] : laid_) {
                if (preset < from || preset > to)
                    continue;
                if (!any)
                    first = shelf;
                last = shelf;
                any = true;
            }
            const QString label = first + QLatin1Char('-') + last;
            text_ += indexItem(p + ranges_.pageOffset(k), any ? &label : nullptr);
        }
    }

    // The range's empty presets up to its highest shelf, then one index item per page.
    void close(const QString& category)
    {
        const int k = current_;
        used_[k] = true;
        const int total = checked16(ranges_.perPage(k) * ranges_.pages(k));
        for (int n = keyCount_ + 1; n <= total && n + offset_ <= ranges_.max(k); ++n)
            addEmptyPreset(category, n + offset_);
        indexItems(k);
    }

    // Ranges no key was laid in: all presets and index items switched off.
    void emptyRanges()
    {
        for (int k = 1; k <= 5; ++k) {
            if (used_[k] || !ranges_.on(k))
                continue;
            for (int n = ranges_.min(k); n <= ranges_.max(k); ++n)
                addEmptyPreset(QStringLiteral("1"), n);
            indexItems(k);
        }
    }

    // An empty preset never switches off a preset a key took.
    void addEmptyPreset(const QString& category, int preset)
    {
        if (!taken_.contains(presetName(category, preset)))
            text_ += emptyPreset(category, preset);
    }

    Ranges ranges_;
    QString text_;
    int current_ = 0;
    int offset_ = 0;  // the preset number before the current range's first
    int lastPreset_ = 0;  // the highest preset a key took
    QSet<QString> taken_;  // the item names of the keys
    int keyCount_ = 0;
    std::array<bool, 6> used_{};
    QList<std::pair<int, QString>> laid_;  // each key's preset and shelf text, in the order laid
};

}  // namespace

QString PresetPageItems(const QList<TouchKey>& keys, const ShelfRanges& ranges) { return PageRun(ranges).run(keys); }

}  // namespace talvero::commands
