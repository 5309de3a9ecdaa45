/*
 * Runs a lock that takes three picks in order. Each touch on a dinosaur goes to select, which
 * draws a ring and records the button, and checkPuzzle judges the picks once there are three.
 * Picks are ignored from then on while an indicator flashes. A wrong answer ends in startPuzzle,
 * which clears the picks for another try; the right one finishes the puzzle and, if the player is
 * still here, leads to the inner game.
 */
#include <algorithm>

#include "game/achievements/achievements.h"
#include "game/state/fields.h"
#include "game/ui/ui.h"
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

constexpr int buttonCount = 6;
constexpr double buttonStep = 75;
/// The mosaics of the middle room, the living room and the bedroom.
constexpr int answer[] = {5, 1, 4};

struct LaptopRecord {
    // One wrong answer sets this, and a later right answer does not clear it, so the master
    // achievement stays locked.
    bool livingLaptopFail = false;

    void fields(Fields& field) { field("livingLaptopFail", livingLaptopFail); }
};

/// The laptop's lock: three of six dinosaurs, in order.
class LivingLaptop final : public FlatScene {
    using FlatScene::FlatScene;

    SceneLayers layers() const override { return {.frameLayer = true}; }

    void onCreate() override {
        _isPuzzleActive = false;
        frameLayer->insert(game.ui.newLaptopFrame());
        addBackground("assets/images/game/office/cubicles/computer/skull_laptop.jpg");
        addRegion({240, 44, 90, 110}, say("That skull is everywhere. I've had partners I saw less of."));
        createButtons();
        addBackButton("game.devove.living_table");
    }

    void onEnter() override {
        game.stage.loadSuccessSound();
        if (game.events.trigger("devove.laptop.skull_laugh")) game.stage.play(game.stage.skullLaughSound);
        startPuzzle();
    }

    void createButtons() {
        for (int button = 1; button <= buttonCount; ++button) {
            // Buttons count from 1, so button 5 sits at x 63 + 75 * 4 = 363, and its ring starts
            // one unit further left and up, at 362.
            const Box box{63 + buttonStep * (button - 1), 166, 71, 71};
            addPicture(art("living/laptop/dino" + std::to_string(button) + ".png"), box)
                ->onTouch([=, this](const TouchEvent&) {
                    select(button);
                    return true;
                });
        }
    }

    void startPuzzle() {
        _isPuzzleActive = true;
        clearSelection();
    }

    // The rings live in a group of their own, so removing the group takes them all away at once,
    // and a new one must be added before the next pick.
    void clearSelection() {
        _selection.clear();
        _rings.remove();
        _rings = add<DisplayGroup>();
    }

    bool isButtonSelected(int button) const { return std::ranges::count(_selection, button) > 0; }

    void select(int button) {
        // Refusing a repeated button means three picks are three different dinosaurs.
        if (!_isPuzzleActive || isButtonSelected(button)) return;
        _rings->add<Picture>(art("living/laptop/select_indicator.png"),
                             Box{62 + buttonStep * (button - 1), 165, 72, 72});
        _selection.push_back(button);
        checkPuzzle();
    }

    void checkPuzzle() {
        if (_selection.size() < std::size(answer)) return;
        _isPuzzleActive = false;
        // The order counts: 5, 1, 4 opens the lock, while 1, 5, 4 fails.
        if (!std::ranges::equal(_selection, answer)) {
            game.edit<LaptopRecord>().livingLaptopFail = true;
            flashIndicator("fail_indicator.png", [this] { startPuzzle(); });
            return;
        }
        game.stage.playSuccessSound();
        game.puzzles.finish("devove.mosaic");
        // A player who leaves during the flash has the lock solved, but neither the reward nor the game.
        flashIndicator("win_indicator.png", [this] {
            if (!isOnStage()) return;
            game.achievements.unlock("achievementJurassicSharp");
            if (!game.record<LaptopRecord>().livingLaptopFail)
                game.achievements.unlock("achievementJurassicSharpMaster");
            gotoInnerGame();
        });
    }

    void flashIndicator(const std::string& file, const Action& then) {
        constexpr double toggleTime = 150;
        constexpr int toggles = 6;
        const Ref<Picture> bar = addPicture(art("living/laptop/" + file), {60, 163, 453, 77});
        // The bar starts visible and flips five times, at 150, 300, 450, 600 and 750. That leaves
        // it hidden until it is removed at 900, when the follow-up runs.
        timeline.every(
            toggleTime, [bar] { bar->isVisible = !bar->isVisible; }, toggles - 1);
        timeline.after(toggleTime * toggles, [bar, then] {
            bar.remove();
            then();
        });
    }

    void gotoInnerGame() {
        // Makes the table the current game scene first, so that the solved lock is not the place
        // on record during the inner game.
        game.flow.setCurrentGameScene("game.devove.living_table");
        game.flow.gotoInnerGame("devove", Effect::none);
    }

    bool _isPuzzleActive = false;
    std::vector<int> _selection;
    Ref<DisplayGroup> _rings;
};

const RegisterScene<LivingLaptop> registered{"scene.game.devove.living_laptop"};

}
}
