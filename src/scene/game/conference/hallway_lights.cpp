/*
 * Draws a 5 by 5 lights puzzle and turns presses into changes of the saved LightsPanel record.
 * onCreate builds a lamp for each bulb, fills the start board if nothing is saved, and then has
 * show bring the lamps into line with the record. press flips bulbs in the record, redraws just
 * those, and finishes the puzzle once the panel is dark. The lamps hold only looks; the record
 * alone decides what is lit.
 */
#include "game/achievements/achievements.h"
#include "game/location/location_scene.h"
#include "scene/game/conference/lights_panel.h"

namespace nightfolio {
namespace {

using Bulb = LightsPanel::Bulb;

const std::string folder = "assets/images/game/conference/hallway/lights/";
constexpr const char* puzzle = "conference.lights";
// The start board is made by three presses, and repeating those three puts it out, so this is a
// perfect game.
constexpr int masterMoves = 3;
constexpr double bulbWidth = 39, bulbHeight = 47;

/// Each row slopes down with the table top.
Point bulbCorner(Bulb bulb) {
    // Rows and columns count from 1. Bulb {4, 3} lands at x 180 + 40 * 2 = 260 and y 40 + 50 * 3 +
    // 2 * 2 = 194.
    return {180 + 40.0 * (bulb.col - 1), 40 + 50.0 * (bulb.row - 1) + 2.0 * (bulb.col - 1)};
}

/// The panel of 25 bulbs on the hallway's table. Putting every one out cuts the power to the flooded floor.
class HallwayLights final : public LocationScene {
    using LocationScene::LocationScene;

    struct Lamp {
        Ref<Sprite> animation;
        Ref<Picture> flare;
        int litLook = 1;
    };

    void onCreate() override {
        addBackground(folder + "background.jpg");
        add<ImageButton>(Box{449, 71, 43, 31}, ButtonOptions{.image = folder + "resetbtn.png",
                                                             .pressedImage = folder + "resetbtn2.png",
                                                             .releaseAction = [this] { reset(); }});
        _lamps.clear();
        for (const Bulb bulb : LightsPanel::all()) addBulb(bulb);
        addPicture(folder + "center_table.png", {148, 287, 271, 59});
        const LightsPanel& panel = game.record<LightsPanel>();
        // Saved bulbs are kept as the player left them. A finished puzzle is never lit again, even
        // if its record is empty.
        if (!game.puzzles.hasFinished(puzzle) && !panel.hasSaved()) game.edit<LightsPanel>().lightStartBoard();
        for (const Bulb bulb : LightsPanel::all()) show(bulb, game.record<LightsPanel>().isLit(bulb));
        addBackButton("game.conference.hallway");
    }

    void addBulb(Bulb bulb) {
        const Point corner = bulbCorner(bulb);
        addPicture(folder + "link.png", Box::around(corner + Point{bulbWidth / 2, 48}, 23, 24));
        // Frames 1 to 3 are lit looks and frame 4 is the dark one. The look is drawn afresh each
        // time the scene is built and isn't saved.
        Lamp lamp{.litLook = game.random.integer(1, 3)};
        lamp.animation = add<Sprite>(SpriteSheet{folder + "lightbulbs.png", 39, 47},
                                     std::vector<FrameSequence>{
                                         {"off", {4}, 100, 1},
                                         {"turnOn", {4, lamp.litLook}, 100, 2},
                                         {"turnOff", {lamp.litLook, 4}, 100, 2},
                                     },
                                     corner);
        lamp.flare = addPicture(folder + "lens_flare.png", {corner.x, corner.y, bulbWidth, bulbHeight});
        lamp.flare->blendMode = BlendMode::screen;
        lamp.flare->alpha = 0;
        addRegion({corner.x, corner.y, bulbWidth, bulbHeight}, [this, bulb] { press(bulb); });
        // show finds lamps with `at`, which throws for a missing key, so every bulb must be stored
        // here before onCreate shows the board.
        _lamps[LightsPanel::key(bulb)] = lamp;
    }

    void show(Bulb bulb, bool isLit) {
        const Lamp& lamp = _lamps.at(LightsPanel::key(bulb));
        lamp.animation->play(isLit ? "turnOn" : "turnOff");
        lamp.flare->alpha = isLit ? 1 : 0;
    }

    void press(Bulb pressed) {
        if (game.puzzles.hasFinished(puzzle)) return;
        LightsPanel& panel = game.edit<LightsPanel>();
        ++panel.conferenceLightsMoves;
        panel.flip(pressed);
        // A flip touches at most five bulbs, and reach gives the same ones that flip changed, so
        // the other lamps needn't replay their animation.
        for (const Bulb bulb : LightsPanel::reach(pressed)) show(bulb, panel.isLit(bulb));
        game.stage.play("assets/sounds/game/conference/lights/woosh.mp3");
        if (!panel.isDark()) return;
        game.puzzles.finish(puzzle);
        game.achievements.unlock("achievementElectrician");
        // The count is part of the record and reset leaves it alone, so presses from before a
        // reset still count towards the limit of three.
        if (panel.conferenceLightsMoves <= masterMoves) game.achievements.unlock("achievementElectricianMaster");
        game.stage.playSuccessSound();
    }

    void reset() {
        if (game.puzzles.hasFinished(puzzle)) return;
        game.edit<LightsPanel>().lightStartBoard();
        for (const Bulb bulb : LightsPanel::all()) show(bulb, game.record<LightsPanel>().isLit(bulb));
    }

    std::map<std::string, Lamp> _lamps;
};

const RegisterScene<HallwayLights> registered{"scene.game.conference.hallway_lights"};

}
}
