/*
 * Turns stored option words into named on/off values and back, through sixteen characters held as
 * '0' or '1'. Both directions start from the stored word.
 */
#include "masters/frame/OptionWord.h"

#include "records/HexWord.h"

namespace talvero::masters {

OptionWord OptionWord::fromHex(const QString& word)
{
    OptionWord result;
    result.bits_ = records::HexWordBits(word);
    return result;
}

bool OptionWord::at(int position) const
{
    // Positions count from 1, the characters from 0. A position outside 1 to 16 reads as off, and
    // set() ignores it.
    return position >= 1 && position <= 16 && bits_.at(position - 1) == QLatin1Char('1');
}

void OptionWord::set(int position, bool on)
{
    if (position >= 1 && position <= 16)
        bits_[position - 1] = on ? QLatin1Char('1') : QLatin1Char('0');
}

QString OptionWord::toHex() const
{
    return records::HexWordOf(bits_);
}

std::map<QString, bool> ReadOptions(const QString& stored, const OptionMap& map)
{
    const OptionWord word = OptionWord::fromHex(stored);
    std::map<QString, bool> options;
    for (const OptionPosition& option : map)
        options[option.name] = word.at(option.position);
    return options;
}

QString WriteOptions(const QString& stored, const OptionMap& map, const std::map<QString, bool>& values)
{
    // Starting from the stored word keeps the positions the map lacks: "8001" with only position 1
    // mapped and set to off becomes "0001".
    OptionWord word = OptionWord::fromHex(stored);
    for (const OptionPosition& option : map) {
        const auto value = values.find(option.name);
        if (value != values.end())
            word.set(option.position, value->second);
    }
    return word.toHex();
}

}  // namespace talvero::masters
