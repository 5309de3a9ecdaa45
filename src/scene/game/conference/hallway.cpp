/*
 * Builds a flooded hallway whose look and way onward depend on whether the lights puzzle is
 * finished. onCreate lays out the pictures, the regions and a black cover; onWillEnter starts the
 * particles beneath that cover, and onEnter fades it out. The unfinished puzzle adds sparks and
 * blocks the way to the next hallway.
 */
#include "game/location/location_scene.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/hallway/";
constexpr const char* puzzle = "conference.lights";
constexpr double clearingTime = 3000;

/// Below the broken roof door: the sprinklers have flooded the floor, and live wires spark in the water.
class ConferenceHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const bool isPowerOff = game.puzzles.hasFinished(puzzle);
        addBackground(folder + "background.jpg");
        // Made straight after the background and before the furniture, so the water effects played
        // into this group later stay behind the table and the structure.
        _waterLayer = add<DisplayGroup>();
        addCaptions({
            {{186, 236, 214, 74},
             isPowerOff ? "The electricity is no longer there." : "Water and electricity. I must be very careful."},
            {{224, 24, 132, 46}, "The sprinklers went off with the blast. At least nothing in here is burning."},
        });
        addPicture(folder + "table.png", {54, 206, 180, 134});
        addPicture(folder + "structure.png", {396, 36, 174, 324});
        addPicture(folder + (isPowerOff ? "lightbulbs_off.png" : "lightbulbs_mixed.png"), {78, 176, 124, 64},
                   go("game.conference.hallway_lights"));
        addRegion({246, 104, 80, 104}, [this] {
            // The puzzle is looked up at the tap, and an unfinished one leaves the player here
            // with a remark.
            if (game.puzzles.hasFinished(puzzle)) return game.flow.gotoGameScene("game.conference.hallway2");
            game.hud.showCaption({.text = "I need to find a way through this.", .time = usualCaptionTime});
        });
        _screen = add<Rect>(Device::canvas, black);
        addBackButton("game.conference.rooftop_door");
    }

    void onWillEnter() override {
        for (const Point at : {Point{290, 250}, {278, 268}, {304, 288}})
            game.particles.play("conference_hallway_splat", *_waterLayer, at);
        game.particles.play("conference_hallway_water", *_waterLayer, {290, 50});
        if (!game.puzzles.hasFinished(puzzle))
            game.particles.play("conference_hallway_shock", *_waterLayer, {316, 270});
        game.particles.play("expo_clouds_dark", *sceneLayer, {290, 360});
        // The clouds were just added to the scene layer, after the cover was made. Without this
        // they would show in front of the black.
        _screen->toFront();
    }

    void onEnter() override {
        game.stage.clearAmbience();
        // The cover goes from black to clear in 3 seconds and is then removed. The callback holds
        // its own reference to it, so it needs nothing from the scene.
        _screen->tweenTo({.alpha = 0, .time = clearingTime, .onComplete = [screen = _screen] { screen.remove(); }});
    }

    Ref<DisplayGroup> _waterLayer;
    Ref<Rect> _screen;
};

const RegisterScene<ConferenceHallway> registered{"scene.game.conference.hallway"};

}
}
