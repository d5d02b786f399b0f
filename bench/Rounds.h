#pragma once
// Rounds of a program timed against its floor in the same run, the two alternating, so that a
// load that comes and goes on the shared machine falls on both; the medians are compared.
#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct RoundMedians {
    double program = 0, floor = 0;
    double ratio() const { return floor > 0 ? program / floor : 0; }
};

// `rounds` rounds of program() then floor(), each returning its time.
inline RoundMedians AlternatingRounds(int rounds, const std::function<double()>& program,
                                      const std::function<double()>& floor)
{
    std::vector<double> p, f;
    for (int i = 0; i < rounds; ++i) {
        p.push_back(program());
        f.push_back(floor());
    }
    return {Median(p), Median(f)};
}

}  // namespace bench
