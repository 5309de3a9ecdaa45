/*
 * Tests the rules of the minigames without a screen. The bones and the rings are small enough to
 * be searched completely, while the wheel and the barrels are checked with chosen moves. The
 * barrel tests write walks as strings of direction letters and compare the resulting boards;
 * helpers pass a board through its saved form, so that damaged saves can be tried as well.
 */
#include <gtest/gtest.h>

#include "innergame/minigames/bones_game.h"
#include "innergame/minigames/progress.h"
#include "innergame/minigames/ring_puzzle.h"
#include "innergame/minigames/sokoban_board.h"
#include "innergame/minigames/stone_wheel.h"

namespace nightfolio::innergame {
namespace {

// Lists every legal move. An empty basket adds none, and the opening position of 2, 3 and 4 bones
// gives nine.
std::vector<nim::Move> movesOf(const BonesGame& game) {
    std::vector<nim::Move> moves;
    for (int basket = 0; basket < 3; ++basket) {
        for (int count = 1; count <= game.activeBones[basket]; ++count) moves.push_back({basket, count});
    }
    return moves;
}

// Tries the whole game tree. Both the player's move and the skeleton's answer are made on a copy,
// so branches do not disturb each other. A game that is over after the player's move is won, one
// that is over after the answer is lost; otherwise one good next move is enough, as the skeleton
// has a single reply.
bool canBeatSkeleton(BonesGame game, nim::Move move) {
    game.take(move);
    if (game.isOver()) return true;
    game.take(game.calcComputerMoveMisere());
    EXPECT_NE(game.activeBones, (std::array{0, 0, 0})) << "the skeleton took the last bone";
    return !game.isOver() && std::ranges::any_of(movesOf(game), [&](auto next) { return canBeatSkeleton(game, next); });
}

TEST(BonesGame, OnlyOneOpeningBeatsTheSkeleton) {
    // Three bones from basket 2 leave 2, 3 and 1, whose binary sum without carry is 0, the
    // position a nim player wants to hand over.
    for (const nim::Move opening : movesOf({}))
        EXPECT_EQ(canBeatSkeleton({}, opening), (opening == nim::Move{2, 3})) << opening.heap << " " << opening.count;
}

TEST(BonesGame, ALostSkeletonTakesOneBoneFromTheFirstFullestBasket) {
    EXPECT_EQ((BonesGame{{2, 3, 1}}.calcComputerMoveMisere()), (nim::Move{1, 1}));
    EXPECT_EQ((BonesGame{{2, 2, 0}}.calcComputerMoveMisere()), (nim::Move{0, 1}));
}

TEST(RingPuzzle, HasTwoSolutionsWithinAFullTurnOfEachRing) {
    std::vector<std::array<int, 4>> solutions;
    for (int code = 0; code < 256; ++code) {
        // Reads code as four digits in base 4: 27 gives 0, 1, 2, 3. Four taps are a full turn, so
        // no ring needs more than three.
        const std::array taps{code / 64, code / 16 % 4, code / 4 % 4, code % 4};
        RingPuzzle rings;
        for (int ring = 0; ring < 4; ++ring) {
            for (int tap = 0; tap < taps[ring]; ++tap) rings.turn(ring);
        }
        if (rings.isSolved()) solutions.push_back(taps);
    }
    // Found in rising order of code, 33 and then 163, which fixes the order of this list.
    EXPECT_EQ(solutions, (std::vector<std::array<int, 4>>{{0, 2, 0, 1}, {2, 2, 0, 3}}));
}

TEST(StoneWheel, TakesOnlyANearFragmentAndCountsOnlySwingsAcross) {
    using Point = StoneWheel::Point;
    StoneWheel wheel;
    EXPECT_FALSE(wheel.drop(0, StoneWheel::slots[0] + Point{21, 0}));
    EXPECT_FALSE(wheel.drop(0, StoneWheel::slots[1]));
    // About 28 away in a straight line but 20 along each axis, so the limit applies to x and y
    // separately.
    EXPECT_TRUE(wheel.drop(0, StoneWheel::slots[0] + Point{20, -20}));

    const Point start = StoneWheel::center + Point{50, 50}, across = StoneWheel::center + Point{-50, 50};
    wheel.grab(start);
    // Staying at start counts nothing. This loop makes two swings, the next call the third and the
    // last one the fourth, which completes the turn. Seen from the center, the two points are 90
    // degrees apart.
    for (const Point finger : {start, start, start, across, start}) wheel.turnTo(finger);
    EXPECT_DOUBLE_EQ(wheel.turnTo(across), 90);
    EXPECT_FALSE(wheel.isFullyTurned());
    wheel.turnTo(start);
    EXPECT_TRUE(wheel.isFullyTurned());
}

// Walks on a copy of the board. Blocked steps are not reported, and a letter that names no
// direction must not be passed, since the result is dereferenced unchecked.
SokobanBoard after(std::string_view steps, SokobanBoard board = {}) {
    for (const char letter : steps) board.step(*SokobanBoard::directionOf(letter));
    return board;
}

void undo(SokobanBoard& board) {
    // One press of undo may take back several steps, the walking as well as the push; hasMore
    // tells whether it goes on.
    while (board.undoStep().hasMore) {
    }
}

Json::Object saved(SokobanBoard board) {
    Json::Object file;
    Fields writer = Fields::writing(file);
    board.fields(writer);
    return file;
}

// Starts from a default record, so a file with a single key changes that one field. A refused
// value throws SaveFault.
template <class Record = SokobanBoard>
Record loaded(const Json::Object& file) {
    Record record;
    Fields reader = Fields::reading(file);
    record.fields(reader);
    return record;
}

TEST(SokobanBoard, RockTwoBarrelsAndTheClosedGateBlock) {
    for (const auto& [way, letter] : {std::pair{"", 'u'}, {"r", 'r'}, {"luuulluu", 'u'}, {"luuullullulldd", 'r'}})
        EXPECT_EQ(after(way).step(*SokobanBoard::directionOf(letter)), SokobanBoard::Step::blocked) << way;
}

TEST(SokobanBoard, NoBarrelGoesIntoTheOpenGate) {
    // Left with a barrel just below the gate, and the hero below it.
    SokobanBoard board = after("luuullulldddrdruuuu");
    // Without this check, a walk that went wrong could also end in a blocked step and pass for the
    // wrong reason.
    ASSERT_TRUE(board.hasBarrel({2, 6}));
    board.openGate();
    EXPECT_EQ(board.step(SokobanBoard::up), SokobanBoard::Step::blocked);
}

TEST(SokobanBoard, UndoTakesBackOnePushAtATimeEvenAfterSaving) {
    SokobanBoard board = loaded(saved(after("luuuurrllddrrruul")));
    // Each undo returns to the moment before a push, so the walk that followed the push disappears
    // with it.
    for (const char* earlier : {"luuuurrllddrrru", "luuuur", ""}) {
        undo(board);
        EXPECT_TRUE(board.hasSamePieces(after(earlier))) << earlier;
    }
    EXPECT_FALSE(board.canUndo());
}

TEST(SokobanBoard, UndoReachesBackSeventySteps) {
    SokobanBoard board = after("l");
    // 35 pairs of up and down make 70 steps, which fill the list. The "l" before them can no
    // longer be taken back, so undo stops there.
    for (int pace = 0; pace < 35; ++pace) board = after("ud", board);
    undo(board);
    EXPECT_TRUE(board.hasSamePieces(after("l")));
    EXPECT_FALSE(board.canUndo());
}

Json::Object with(const char* key, Json value) {
    return {{"innergame", Json::Object{{key, std::move(value)}}}};
}

Json undoList(const char* letter) {
    return Json::Array{Json(Json::Array{0, Json::Array{letter, true}, 1})};
}

TEST(MinigameSaves, WhatCannotBePlayedIsRefused) {
    const auto grid = [](int value) { return Json::Array(9, Json::Array(12, value)); };
    // Each file spoils one key and leaves the others out, so the refusal can come only from that
    // key.
    for (const auto& file :
         {with("boxes", grid(0)), with("boxes", grid(7)), with("sokobanstate", grid(2)), with("actMov", -1),
          with("undoStack", undoList("x")), with("undoStack", undoList("")), with("undoStack", Json::Array{3, 4})})
        EXPECT_THROW(loaded(file), SaveFault);
    EXPECT_THROW(loaded<MinigameProgress>(with("fortuneCardStage", 5)), SaveFault);
}

TEST(MinigameSaves, AForgedUndoListCannotWalkTheHeroIntoRockOrABarrel) {
    for (const char* letter : {"d", "l"}) {
        // Loading accepts this list; it is the undo that has to leave the pieces where they are.
        SokobanBoard board = loaded(with("undoStack", undoList(letter)));
        undo(board);
        EXPECT_TRUE(board.hasSamePieces({})) << letter;
    }
}

}
}
