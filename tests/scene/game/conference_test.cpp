/*
 * Checks the conference hall and its two puzzles. The puzzle classes are tested alone, by trying
 * press sets on the lights panel and by searching the LED board from its start, which pins down
 * the shortest solutions and the dead ends. The scene tests then play the hall from saved stages:
 * the flooded passage, the panel, the laptop, the moving sign, the second blast and the arrest.
 * Several of them restart the game midway, to show that the record alone is enough to go on from.
 */
#include <deque>
#include <set>

#include "game/inventory/inventory.h"
#include "game/ui/scene.h"
#include "scene/game/conference/led_board.h"
#include "scene/game/conference/lights_panel.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using Bulb = LightsPanel::Bulb;
using Conference = Playing;

constexpr Point passage{286, 156};

TEST(LightsPanel, OnlyTheThreeGivenPressesSolveTheStartBoardInThreeOrFewer) {
    const auto bulbs = LightsPanel::all();
    std::vector<std::vector<Bulb>> solutions;
    // Each set gets a fresh panel, so presses never carry over from one try to the next.
    const auto tryPresses = [&](const std::vector<Bulb>& presses) {
        LightsPanel panel;
        panel.lightStartBoard();
        for (const Bulb bulb : presses) panel.flip(bulb);
        if (panel.isDark()) solutions.push_back(presses);
    };
    tryPresses({});
    for (size_t a = 0; a < bulbs.size(); ++a) {
        tryPresses({bulbs[a]});
        // Starting after a, and c after b, tries each set of different bulbs once: for 25 bulbs
        // that is 1 + 25 + 300 + 2300 = 2626 sets.
        for (size_t b = a + 1; b < bulbs.size(); ++b) {
            tryPresses({bulbs[a], bulbs[b]});
            for (size_t c = b + 1; c < bulbs.size(); ++c) tryPresses({bulbs[a], bulbs[b], bulbs[c]});
        }
    }
    EXPECT_EQ(solutions, (std::vector<std::vector<Bulb>>{{{1, 1}, {2, 4}, {4, 3}}}));

    LightsPanel start;
    start.lightStartBoard();
    std::string lit;
    // Written in the order of all(), which makes five rows of five.
    for (const Bulb bulb : bulbs) lit += start.isLit(bulb) ? '#' : '.';
    EXPECT_EQ(lit,
              "##.#."
              "#.###"
              "..##."
              ".###."
              "..#..");
}

TEST(LedBoard, TheShortestSwapTakesFifteenPressesAndSomeBoardsAreDeadEnds) {
    std::map<LedBoard::Cells, int> presses{{LedBoard::startBoard, 0}};
    std::deque<LedBoard::Cells> next{LedBoard::startBoard};
    int deadEnds = 0;
    // A breadth-first search: boards are taken in the order they were found, so the first way to
    // reach one is also the shortest.
    while (!next.empty()) {
        const LedBoard::Cells cells = next.front();
        next.pop_front();
        bool canMove = false;
        for (const auto colour : {LedBoard::red, LedBoard::green}) {
            // A successful move changes the board, so each colour is tried on a fresh copy of the
            // cells.
            LedBoard board(cells);
            if (!board.move(colour)) continue;
            canMove = true;
            // emplace leaves a known board and its lower count alone and returns false, so no
            // board is queued twice and the search ends.
            if (presses.emplace(board.cells(), presses[cells] + 1).second) next.push_back(board.cells());
        }
        // The goal may have no move left either, but it is not a dead end.
        if (!canMove && cells != LedBoard::goalBoard) ++deadEnds;
    }
    EXPECT_EQ(presses.size(), 72U);
    EXPECT_EQ(deadEnds, 13);
    // Read after the count of boards, because operator[] would add a missing goal with 0 presses
    // and make it one more.
    EXPECT_EQ(presses[LedBoard::goalBoard], 15);

    LedBoard board;
    for (const char colour : std::string_view("RGGRRRGGGRRRGGR"))
        ASSERT_TRUE(board.move(colour == 'R' ? LedBoard::red : LedBoard::green));
    EXPECT_TRUE(board.isSolved());

    // The gap is at index 0, so a move that looks to the left of it has no cell to read and must
    // return false.
    LedBoard edge({LedBoard::gap, LedBoard::red, LedBoard::red, LedBoard::green, LedBoard::green, LedBoard::green,
                   LedBoard::red});
    EXPECT_FALSE(edge.move(LedBoard::red)) << "nothing lies left of the first cell";
}

TEST(LightsPanel, ASavedPanelNamesOnlyRealBulbsAndLampStates) {
    const auto read = [](const char* json) {
        LightsPanel panel;
        const auto file = platform::Json::decode(json);
        Fields fields = Fields::reading(*file->as<platform::Json::Object>());
        panel.fields(fields);
        return panel;
    };
    EXPECT_TRUE(read(R"({"conferenceLights": {"1,1": 1, "5,5": 0}, "conferenceLightsMoves": 4})").isLit({1, 1}));
    // One fault each: a sixth row where there are five, a lamp state other than 0 or 1, and a
    // negative count of moves.
    for (const char* bad : {R"({"conferenceLights": {"6,1": 1}})", R"({"conferenceLights": {"1,1": 2}})",
                            R"({"conferenceLightsMoves": -1})"}) {
        EXPECT_THROW(read(bad), SaveFault) << bad;
    }
}

TEST_F(Conference, TheFloodedHallLeadsThroughThePanelToTheLitLaptop) {
    startAt("chapter3/conference/hallway");
    EXPECT_TRUE(player->findPicture("hallway/lightbulbs_mixed.png"));
    EXPECT_TRUE(answers(passage, "find a way through"));
    EXPECT_EQ(player->scene(), "game.conference.hallway");

    playLegs(350, 359);
    // Three presses is also the fewest that can darken the start board, as the search above shows.
    EXPECT_EQ(game().record<LightsPanel>().conferenceLightsMoves, 3);
    EXPECT_EQ(game().record().achievements.count("nightfolio.achievementElectricianMaster"), 1U);
    EXPECT_TRUE(game().puzzles.hasFinished("conference.expo_room_led"));

    player->goTo("game.conference.expo_room");
    EXPECT_TRUE(player->findPicture("expo/frogs2.png"));
    player->goTo("game.conference.hallway");
    EXPECT_TRUE(player->findPicture("hallway/lightbulbs_off.png"));
    player->goTo("game.conference.expo_room_dead");
    EXPECT_TRUE(player->findPicture("dead/the_source_laptop.png"));
}

TEST_F(Conference, ThePuzzlesSurviveBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closes at move 7, 16, 25 and so on, until a run finishes before its closing move comes.
    for (int closedAt = 7;; closedAt += 9) {
        SCOPED_TRACE(closedAt);
        startAt("chapter3/conference/hallway");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(350, 359);
            break;
        } catch (const Closed&) {
            // Cleared so that the moves after the restart are neither counted nor stopped.
            player->beforeEachMove = {};
            restart();
            playLegs(350, 359);
        }
        EXPECT_TRUE(game().puzzles.hasFinished("conference.expo_room_led"));
    }
}

TEST_F(Conference, TheLaptopLaughsOnceAndRefusesUntilThePanelIsSolved) {
    startAt("chapter3/conference/expo_room");
    player->goTo("game.conference.expo_room_dead");
    EXPECT_TRUE(game().events.isTriggered("conference.laptop.skull_laugh"));
    EXPECT_TRUE(answers({207, 171}, "crazy riddle"));
    EXPECT_FALSE(player->findPicture("dead/the_source_laptop.png"));
}

TEST_F(Conference, AnUnsolvedPanelStartsAgainAndTheSignShowsTheLights) {
    startAt("chapter3/conference/expo_room_led");
    player->touch({152, 252});
    player->touch({416, 252});
    player->goTo("game.conference.expo_room");
    // This is the sign with the puzzle unfinished; once it is finished the room shows
    // "frogs2.png".
    EXPECT_TRUE(player->findPicture("expo/frogs.png"));
    player->goTo("game.conference.expo_room_led");
    player->touch({416, 252});
    player->touch({152, 252});
    player->touch({152, 252});
    EXPECT_FALSE(game().puzzles.hasFinished("conference.expo_room_led"));
}

TEST_F(Conference, TheMurdererSignLeavesTheWindowAndComesBackAfterAPause) {
    startAt("chapter3/conference/expo_room_done");
    player->waitUntil([this] { return isShown("MURDERER"); }, "the sign's message", 3000);
    constexpr double windowRight = 295 + 75.0 / 2;
    double width = 0;
    std::vector<int> comebacks;
    std::optional<double> last;
    for (int frame = 0; frame < 700 && comebacks.size() < 2; ++frame) {
        const Box text = *player->findText("MURDERER");
        // The text moves left, so its right edge only grows when it has jumped back to the other
        // side.
        if (last && text.right() > *last) {
            comebacks.push_back(frame);
            // The window ends at 295 + 37.5 = 332.5, and the whole text has to lie beyond that.
            EXPECT_GT(text.x, windowRight) << "it comes back from beyond the window, not at its edge";
        }
        width = text.width;
        last = text.right();
        player->wait(platform::Clock::frameTime);
    }
    // The next line reads two entries, so a sign that came back less often within 700 frames stops
    // the test here.
    ASSERT_EQ(comebacks.size(), 2U);
    // One unit a frame, out past the left of the window and in again from well beyond its right: twice its width.
    EXPECT_NEAR(comebacks[1] - comebacks[0], 2 * width, 0.1 * width);
}

TEST_F(Conference, TheSecondBlastEndsTheDayWithAnArrest) {
    startAt("chapter3/conference/innergame-done");
    bool isHeadingShown = false;
    // The heading is gone again by the end of the legs, so it is looked for before each move and
    // remembered.
    player->beforeEachMove = [&] { isHeadingShown = isHeadingShown || isShown("Day 4"); };
    playLegs(370, 399);
    EXPECT_TRUE(isHeadingShown);
    EXPECT_EQ(game().record().currentChapter, Chapter::chapter4);
    EXPECT_EQ(game().record().currentScene, "scene.game.hospital.mental_room_intro");
    EXPECT_FALSE(game().record().hasMobilePhone);
    // The arrest leaves the detective without phone and badge when the new chapter begins.
    EXPECT_FALSE(game().inventory.hasItem("PoliceBadge"));
}

TEST_F(Conference, TheHallsReturnBlowsUpAndLeadsOutToThePolice) {
    startAt("chapter3/conference/expo_room_done");
    player->watchUntil([this] { return player->isIn("game.conference.explosion"); }, "the second blast");
    EXPECT_TRUE(game().events.isTriggered("conference.expo.explosion_react"));
    player->watchUntilIn("game.conference.exit");
    const Point beside{120, 300};
    player->tap(beside);
    player->wait(1500);
    EXPECT_EQ(player->scene(), "game.conference.exit") << "only the door leads on";
    player->tap({285, 180});
    player->waitUntil([this] { return isShown("Freeze"); }, "the police", 5000);
}

TEST_F(Conference, AnArrestCutShortIsPlayedAgain) {
    startAt("chapter3/conference/arrest");
    player->waitUntil([this] { return isShown("Freeze"); }, "the police", 5000);
    restart();
    player->waitUntil([this] { return isShown("Freeze"); }, "the police again", 5000);
    // The chapter does not advance until the arrest has been played through, which is why a
    // restart begins it again.
    EXPECT_EQ(game().record().currentChapter, Chapter::chapter3);
}

}
}
