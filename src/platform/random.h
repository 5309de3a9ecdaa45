#pragma once

#include <cstdint>
#include <utility>

namespace platform {

/// SplitMix64. The standard distributions differ between libraries, and a seed must give the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `low` to `high`, both included.
    int integer(int low, int high) {
        return high <= low ? low : low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    double real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    template <class List>
    const auto& pick(const List& list) {
        return list[integer(0, static_cast<int>(list.size()) - 1)];
    }
    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[integer(0, last)]);
    }
    /// A stream of its own, for what is only decoration.
    Random fork() { return Random(next()); }

private:
    std::uint64_t next() {
        std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t _state;
};

}
