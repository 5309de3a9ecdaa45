#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace nightfolio {

/// Opens when the last notes played are the melody, whatever came before them.
class MelodyLock {
public:
    static constexpr std::array<std::string_view, 5> melody{"B", "D", "C#", "C", "A"};

    /// The note's name must outlive the lock.
    void play(std::string_view note) {
        std::shift_left(_history.begin(), _history.end(), 1);
        _history.back() = note;
    }
    bool isOpen() const { return _history == melody; }

private:
    std::array<std::string_view, melody.size()> _history;
};

}
