/*
 * Wins the minigames by touch, finding its targets among the shown pictures or at fixed points and
 * judging progress from the game's state. A routine is over once the record no longer names an
 * inner scene, which `hasHandedBack` tests. The single moves are separate functions, so that the
 * winning routines and tests that lose on purpose share them. Sokoban alone plans ahead, by
 * comparing the live board with a replay of a stored solution.
 */
#include "walkthrough/minigames.h"

#include <deque>

#include "game/hud.h"
#include "innergame/minigames/bones_game.h"
#include "walkthrough/inner_game.h"

namespace nightfolio::walkthrough {
namespace {

using innergame::SokobanBoard;
using innergame::StoneWheel;

// May hold only the letters u, d, l and r. Case makes no difference, since `directionOf` lowers
// each letter first.
constexpr std::string_view sokobanSolution =
    "luuuurRllddrrruUlllddddrRlluuulldddRRlluuuullulldddddrruLrdRRuuuullulldddDrruRldlluuuurrdDuullddddrrdrdLLuuluuuu"
    "rrddLruulldDrrurrdrrddddrruUruLruullldllulldllDurDurDuurrdDurrddddrrrUldlluuuulldlllDurDDrdLuuurDururrdddRluuull"
    "dlldddrruRldlluuurrDlDurDuuurrddDuuuurrrddldDrdLulllluuuuuu";

bool hasHandedBack(const Player& player) {
    return !player.game().record().innergame.scene;
}

// The centres come in the order in which the driver lists the pictures, and `pickCard` depends on
// that order to recognise a card.
std::vector<Point> centersOf(const Player& player, std::string_view pathEnd) {
    std::vector<Point> centers;
    for (const auto& picture : player.driver().pictures()) {
        if (picture.name.ends_with(pathEnd)) centers.push_back(picture.box.center());
    }
    return centers;
}

const SokobanBoard& boardOf(const Player& player) {
    return player.game().record<SokobanBoard>();
}

SokobanBoard::Direction directionOf(char letter) {
    return *SokobanBoard::directionOf(static_cast<char>(std::tolower(letter)));
}

/// The shortest way out of a solved cellar that leaves every barrel alone.
std::optional<std::string> wayToGate(const SokobanBoard& board) {
    std::set<SokobanBoard::Cell> seen;
    // A breadth-first search: ways leave the queue in order of length, so the first to reach the
    // gate is a shortest one.
    for (std::deque open{std::pair{board.hero(), std::string()}}; !open.empty(); open.pop_front()) {
        const auto [cell, way] = open.front();
        // Tested before the rocks and barrels, so the gate counts as reached whatever those tests
        // would say of its cell.
        if (cell == SokobanBoard::gate) return way;
        // A cell may be queued by several neighbours but is expanded once. After the way "u", for
        // example, "ud" leads back to a cell already seen and is dropped here.
        if (board.isRock(cell) || board.hasBarrel(cell) || !seen.insert(cell).second) continue;
        for (const char letter : {'u', 'd', 'l', 'r'}) open.emplace_back(directionOf(letter).ahead(cell), way + letter);
    }
    return std::nullopt;
}

/// Nothing for a board that has strayed from the solution.
std::optional<std::string> restOfSolution(const SokobanBoard& board) {
    if (board.isSolved()) return wayToGate(board);
    std::optional<std::string> rest;
    SokobanBoard replay;
    // Plays the solution on a fresh board, where `done` counts the steps taken. A board that
    // matches after three steps gets the solution from its fourth letter on, and an untouched
    // board gets all of it. The string must solve the board before it runs out, as nothing else
    // ends the loop.
    for (size_t done = 0; !replay.isSolved(); replay.step(directionOf(sokobanSolution[done++]))) {
        // A later match replaces an earlier one, so the shortest rest is kept.
        if (replay.hasSamePieces(board)) rest = sokobanSolution.substr(done);
    }
    return rest;
}

}

bool awaitBonesTurn(Player& player) {
    InnerGamePlayer inner(player);
    inner.readUntil(
        [&] { return hasHandedBack(player) || (inner.dialog().empty() && player.findPicture("bones/reset.png")); },
        "a turn at the bones");
    return !hasHandedBack(player);
}

std::array<std::vector<Point>, 3> seenBones(const Player& player) {
    const auto baskets = centersOf(player, "bones/basket.png");
    std::array<std::vector<Point>, 3> bones;
    for (const Point bone : centersOf(player, "bones/bone.png")) {
        // Bones are assigned by distance alone: each belongs to the basket whose centre is
        // nearest, and the basket's place in the list is the heap number.
        const auto nearest = std::ranges::min_element(baskets, {}, [&](Point each) { return (each - bone).length(); });
        bones.at(nearest - baskets.begin()).push_back(bone);
    }
    return bones;
}

void takeBones(Player& player, nim::Move move) {
    // Looked up once, before the first tap, so that the taps work from one unchanging list. A
    // count larger than the basket holds makes `at` throw.
    const auto bones = seenBones(player)[move.heap];
    for (int bone = 0; bone < move.count; ++bone) player.tap(bones.at(bone));
    player.touchPicture("bones/go.png");
}

void winBones(Player& player) {
    while (awaitBonesTurn(player)) {
        // Serves only as a calculator: its heaps are overwritten with the numbers of bones seen,
        // so baskets showing 3, 1 and 2 become 3, 1, 2. The move then comes from the game's own
        // reckoning for misère play, where taking the last bone loses.
        innergame::BonesGame position;
        std::ranges::transform(seenBones(player), position.activeBones.begin(), std::ranges::ssize);
        takeBones(player, position.calcComputerMoveMisere());
    }
}

void turnRing(Player& player, int ring) {
    // The touch point rises 32 for each ring inwards: ring 0 is touched at y 317, ring 1 at 285
    // and ring 3 at 221.
    player.touch({285, 185 + 132 - 32 * ring});
    player.wait(600);
}

void winCircles(Player& player) {
    player.settle();
    if (player.game().puzzles.hasFinished("innergame.circles")) {
        return player.tap(player.findPicture("dpad/x_button.png").value().center());
    }
    // A fixed sequence, right only for rings that stand as they do on entry.
    for (const int ring : {1, 1, 3}) turnRing(player, ring);
    player.waitUntil([&] { return hasHandedBack(player); }, "the rings to open");
}

bool pickCard(Player& player, bool followsCard) {
    InnerGamePlayer inner(player);
    const auto isOver = [&] { return player.game().innergame.hasFinishedLevel("office"); };
    inner.readUntil([&] { return isOver() || inner.dialog().ends_with("-inst"); }, "the cards to be dealt");
    if (isOver()) return false;

    // The cards keep their order in the display tree, which stands in for keeping an eye on one.
    size_t card = 0;
    if (inner.dialog() == "fortune-follow-inst") {
        player.wait(300);
        const auto cards = centersOf(player, "cards/deck.png");
        // The card to follow is the one with the greatest y; what is kept is its index, since its
        // position changes in the shuffle.
        card = std::ranges::max_element(cards, {}, &Point::y) - cards.begin();
        // The remainder wraps past the end: of three cards, index 2 gives 0.
        if (!followsCard) card = (card + 1) % cards.size();
        inner.readUntil([&] { return inner.dialog() == "fortune-find-your-card"; }, "the shuffle to end");
    }
    inner.readDialog();
    // The positions are looked up again because the shuffle has moved the cards. Without a card to
    // follow, the index is still 0 and `followsCard` has no effect.
    player.tap(centersOf(player, "cards/deck.png").at(card));
    return true;
}

void winFortune(Player& player) {
    for (int picks = 0; pickCard(player); ++picks) {
        // Reached after a successful pick, so four picks may pass and a fifth gives up.
        if (picks == 4) player.giveUp("the last card");
    }
}

void dragFragment(Player& player, int fragment, Point to) {
    // Fragments count from 0 and their pictures from 1, so fragment 0 is "rocks-01.png".
    player.drag(player.findPicture("rocks-0" + std::to_string(fragment + 1) + ".png").value().center(), to);
}

void winRocks(Player& player) {
    player.settle();
    if (player.game().puzzles.hasFinished("innergame.rocks")) {
        player.tap(StoneWheel::center);
    } else {
        for (int fragment = 0; fragment < 3; ++fragment) dragFragment(player, fragment, StoneWheel::slots[fragment]);
        const auto onRim = [](int angle) {
            return StoneWheel::center + platform::Transform::rotation(angle)(Point{70, 70});
        };
        player.down(onRim(0));
        // Drags round the rim in steps of 5 until a caption appears, for at most three turns: the
        // last angle tried is 1075.
        for (int angle = 5; angle < 3 * 360 && !player.game().hud.isCaptionActive(); angle += 5)
            player.move(onRim(angle));
        player.up();
    }
    player.watchUntil([&] { return hasHandedBack(player); }, "the rock to do nothing", 20'000);
}

void stepSokoban(Player& player, char letter) {
    const std::map<char, Point> arrows{{'u', {95, 255}}, {'d', {95, 305}}, {'l', {75, 282}}, {'r', {125, 282}}};
    const auto from = boardOf(player).hero();
    // The first tap may only turn the hero, so a second follows if he is still on the same cell. A
    // hero who has moved is not tapped on again.
    for (int taps = 0; taps < 2 && boardOf(player).hero() == from; ++taps) {
        player.tap(arrows.at(directionOf(letter).letter));
        if (!hasHandedBack(player)) player.wait(boardOf(player).hero() == from ? 130 : 260);
    }
}

void winSokoban(Player& player) {
    player.watchUntil([&] { return player.findPicture("sokoban/controller.png").has_value(); }, "the cellar");
    player.settle();
    // A board that matches no point of the solution is reset, after which the solution applies
    // from its start.
    if (!restOfSolution(boardOf(player))) player.touchPicture("sokoban/reset.png");
    const std::string steps = restOfSolution(boardOf(player)).value();
    for (const char letter : steps) stepSokoban(player, letter);
    if (!hasHandedBack(player)) player.giveUp("the cellar's gate");
}

}
