#include "game/instructions.h"

#include <gmock/gmock.h>

#include "game/ui/ui.h"
#include "support/test_platform.h"
#include "support/texts.h"

namespace nightfolio {
namespace {

using testing::ElementsAre;
using Type = SceneEvent::Type;

struct Puzzle : Scene {
    explicit Puzzle(Game& game) : Scene(game) {
        sceneLayer = game.ui.stageRoot().add<DisplayGroup>();
        // Covers the whole canvas, so a tap that nothing above consumes is counted wherever it
        // lands.
        sceneLayer->add<Rect>(Device::canvas)->onPress([this] { ++presses; });
    }
    void triggerEvent(const SceneEvent& event) override { events.emplace_back(event.type, event.name, event.line); }

    int presses = 0;
    std::vector<std::tuple<Type, std::string, int>> events;
};

struct InstructionsTest : testing::Test, TestPlatform {
    static constexpr Point button{65, 45};
    static constexpr Point elsewhere{300, 300};
    // Declared before the puzzle, whose constructor already adds its layer to this game's stage.
    Game game{platform};
    Puzzle puzzle{game};

    InstructionsTest() { game.instructions.show(puzzle, {"Turn the dial.", "Then pull."}); }
};

TEST_F(InstructionsTest, TapsCompleteAndAdvanceTheLinesAndNeverReachThePuzzle) {
    tap(button);
    // Comes right after opening and is swallowed: 300 ms later the line is still being written,
    // and the puzzle has no press.
    tap(elsewhere);
    wait(300);
    EXPECT_EQ(textOn(platform), "Tur");
    tap(elsewhere);
    EXPECT_EQ(textOn(platform), "Turn the dial.");
    tap(elsewhere);
    wait(1000);
    EXPECT_EQ(textOn(platform), "Then pull.");
    tap(elsewhere);
    EXPECT_EQ(textOn(platform), "");
    EXPECT_EQ(puzzle.presses, 0);
    EXPECT_THAT(
        puzzle.events,
        ElementsAre(std::tuple(Type::dialogBegin, "", 0), std::tuple(Type::dialogLine, "Instruction", 1),
                    std::tuple(Type::dialogLine, "Instruction", 2), std::tuple(Type::dialogEnd, "Instruction", 3)));
}

TEST_F(InstructionsTest, ACaptionAboveTheButtonTakesTheTapFirst) {
    game.hud.showCaption("Look at those drums.");
    wait(1000);
    tap(button);
    wait(1000);
    EXPECT_EQ(textOn(platform), "");
    EXPECT_TRUE(puzzle.events.empty());

    tap(button);
    wait(1000);
    EXPECT_EQ(textOn(platform), "Turn the dial.");
}

TEST_F(InstructionsTest, OpensFromTheFirstLineAgainUntilItIsRemoved) {
    for (int opening = 0; opening < 2; ++opening) {
        // Nothing is open in the first round, so closing must be harmless then; in the second it
        // closes a line that is showing.
        game.instructions.close();
        tap(button);
        wait(1000);
        EXPECT_EQ(textOn(platform), "Turn the dial.");
    }
    game.instructions.remove();
    // A second removal must do nothing.
    game.instructions.remove();
    tap(button);
    EXPECT_EQ(textOn(platform), "");
    // The one press is the last tap; the two that opened the instructions did not get through.
    EXPECT_EQ(puzzle.presses, 1);
}

}
}
