#pragma once
#include <QString>
#include <map>
#include <vector>

namespace talvero::masters {

// A stored option word: four hex digits, sixteen on/off positions, position 1 the highest bit of
// the first digit. A character that is no upper-case hex digit (or a digit missing from a short
// word) reads as four off positions in its own place, so the other digits keep their options.
class OptionWord final {
public:
    OptionWord() : bits_(16, QLatin1Char('0')) {}
    static OptionWord fromHex(const QString& word);

    bool at(int position) const;  // 1 to 16
    void set(int position, bool on);
    QString toHex() const;  // four upper-case hex digits
    const QString& bits() const { return bits_; }

private:
    QString bits_;
};

// Where a record keeps each option it shows in its word.
struct OptionPosition {
    QString name;
    int position;  // 1 to 16
};
using OptionMap = std::vector<OptionPosition>;

// The shown options of a stored word, by name.
std::map<QString, bool> ReadOptions(const QString& stored, const OptionMap& map);
// The word with the shown options set as given; the positions the map does not show keep what
// the stored word holds, and an option missing from values keeps its stored state.
QString WriteOptions(const QString& stored, const OptionMap& map, const std::map<QString, bool>& values);

}  // namespace talvero::masters
