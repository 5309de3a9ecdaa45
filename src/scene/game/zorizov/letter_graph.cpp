/*
 * Holds the graph of letters and lines and judges an attempt at tracing the phrase. A path grows
 * by one letter per visit, along lines and without repeats, and outcome is worked out afresh from
 * the path, the phrase and the error count.
 */
#include "scene/game/zorizov/letter_graph.h"

#include <algorithm>

namespace nightfolio {
namespace {

using enum LetterGraph::Key;

constexpr int errorLimit = 3;

// clang-format off
constexpr std::array<LetterGraph::Line, 20> lines{{
    {T, H, 4, {213, 60, 71, 125}},    {T, E, 16, {288, 229, 10, 8}},
    {T, E2, 17, {312, 211, 25, 16}},  {T, Y, 18, {295, 156, 8, 28}},
    {T, S, 5, {268, 45, 135, 137}},   {H, A, 3, {179, 90, 19, 12}},
    {H, K, 8, {180, 119, 18, 27}},    {H, E, 11, {220, 131, 58, 115}},
    {E, K, 13, {183, 168, 83, 95}},   {K, E2, 14, {171, 181, 186, 126}},
    {E2, Y, 19, {309, 154, 45, 52}},  {E2, S2, 20, {373, 155, 41, 55}},
    {Y, I, 6, {285, 56, 194, 161}},   {Y, T2, 9, {325, 105, 13, 14}},
    {I, S, 7, {443, 70, 67, 169}},    {S, L, 1, {81, 23, 330, 103}},
    {L, O, 12, {107, 166, 69, 71}},   {L, A, 2, {113, 108, 29, 21}},
    {O, S2, 15, {210, 157, 225, 164}}, {S2, T2, 10, {374, 97, 33, 28}},
}};
// clang-format on

}

// Indexed by key, so the order must match the enum.
const std::array<LetterGraph::Node, 13> LetterGraph::nodes{{
    {T, "t", {265, 182}, {279, 192, 21, 26}},
    {H, "h", {192, 85}, {208, 99, 20, 25}},
    {E, "e", {267, 236}, {279, 245, 27, 28}},
    {K, "k", {142, 135}, {157, 147, 29, 26}},
    {E2, "e2", {336, 203}, {350, 210, 19, 29}},
    {Y, "y", {278, 103}, {290, 114, 23, 30}},
    {I, "i", {397, 204}, {412, 214, 23, 24}},
    {S, "s", {400, 40}, {415, 50, 19, 27}},
    {L, "l", {72, 122}, {87, 128, 24, 28}},
    {O, "o", {170, 225}, {184, 231, 25, 25}},
    {S2, "s2", {400, 110}, {412, 120, 23, 24}},
    {T2, "t2", {328, 65}, {342, 77, 22, 26}},
    {A, "a", {131, 66}, {144, 77, 21, 22}},
}};

const LetterGraph::Line* LetterGraph::lineTo(Key key) const {
    if (_path.empty()) return nullptr;
    const auto joins = [&](const Line& line) {
        // Sorting both pairs makes lines work in either direction: the entry for T and H also
        // joins H to T.
        return std::minmax(line.one, line.other) == std::minmax(key, _path.back());
    };
    const auto found = std::ranges::find_if(lines, joins);
    return found == lines.end() ? nullptr : &*found;
}

bool LetterGraph::canVisit(Key key) const {
    // The first letter is free. After that a letter needs a line from the last one and must not be
    // on the path yet.
    return _path.empty() || (lineTo(key) && std::ranges::count(_path, key) == 0);
}

// Doesn't check the move, so callers ask canVisit first.
void LetterGraph::visit(Key key) {
    _path.push_back(key);
    _phrase += nodes[key].name.front();
    // Once the phrase has strayed, each further letter counts as well: T, H, A, L, S gives errors
    // at "tha", "thal" and "thals", and the third one fails.
    if (!answer.starts_with(_phrase)) ++_errors;
}

LetterGraph::Outcome LetterGraph::outcome() const {
    // Must come first, because the solved path has no way on and would count as failed. Dead ends
    // fail early: after T, H, K, E there are only two errors, but all of E's neighbours are used.
    if (_phrase == answer) return Outcome::solved;
    const bool hasWayOn = std::ranges::any_of(nodes, [this](const Node& node) { return canVisit(node.key); });
    return hasWayOn && _errors < errorLimit ? Outcome::open : Outcome::failed;
}

}
