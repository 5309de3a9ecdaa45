#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/types.h"

namespace nightfolio {

/// The letters on the statue's base, and one attempt at tracing a phrase along the lines between them.
class LetterGraph {
public:
    enum Key { T, H, E, K, E2, Y, I, S, L, O, S2, T2, A };
    enum class Outcome { open, solved, failed };

    struct Node {
        Key key;
        /// Its picture's name, which begins with its letter.
        std::string_view name;
        Point touchCorner;
        Box picture;

        Box touchArea() const { return {touchCorner.x, touchCorner.y, 50, 50}; }
    };
    struct Line {
        Key one;
        Key other;
        int pictureNumber;
        Box picture;
    };

    static constexpr std::string_view answer = "thekeyislost";
    static constexpr std::array solution{T, H, E, K, E2, Y, I, S, L, O, S2, T2};
    /// In the order of their keys.
    static const std::array<Node, 13> nodes;

    /// The line from the last letter traced to that one; null when there is none.
    const Line* lineTo(Key key) const;
    bool canVisit(Key key) const;
    void visit(Key key);

    const std::string& phrase() const { return _phrase; }
    Outcome outcome() const;

private:
    std::vector<Key> _path;
    std::string _phrase;
    int _errors = 0;
};

}
