/*
 * Builds the hall in one of two states, chosen by whether source.done has been triggered. Before
 * that, the player can look around and go to the puzzle, to the body or back. Afterwards those
 * ways are left out and a story runs instead: captions, a blast, more captions, then the explosion
 * scene. The sign made in onCreate carries the scrolling message, and onExit stops both the scroll
 * and the shake.
 */
#include <optional>

#include "game/location/location_scene.h"
#include "game/maps/maps.h"
#include "game/particles/particles.h"
#include "game/ui/effects.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/expo/";
constexpr const char* ledPuzzle = "conference.expo_room_led";
constexpr const char* sourceDone = "source.done";
constexpr Box signWindow = Box::around({295, 253}, 75, 15);
constexpr double messageDelay = 1000;
constexpr int blastShake = 20;

/// The exhibition hall after the bomb: the booths burn under the broken roof, and Razadu lies by his laptop.
class ExpoRoom final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const bool isAfterSource = game.events.isTriggered(sourceDone);
        addBackground(folder + "background.jpg");
        // An empty group between background and foreground: onWillEnter puts the smoke and fire in
        // it, so they burn behind the foreground picture.
        _fireLayer = add<DisplayGroup>();
        addPicture(folder + "foreground.png", {331, 0, 240, 360});
        // The sign shows frogs2 once the puzzle is finished, frogs when it has only been visited,
        // and Welcome otherwise. After the source it must be the text whatever the puzzle's state,
        // because scroll() does nothing without _text.
        if (!isAfterSource && game.puzzles.hasFinished(ledPuzzle)) {
            addPicture(folder + "frogs2.png", {260, 250, 69, 7});
        } else if (!isAfterSource && game.state.isSceneVisited("game.conference.expo_room_led")) {
            addPicture(folder + "frogs.png", {260, 250, 69, 7});
        } else {
            addSign("Welcome");
        }
        // The captions, the doors and the back button are all added below this point; without them
        // it is the story in onEnter that leads out of the hall.
        if (isAfterSource) return;
        addCaptions({
            {{52, 290, 150, 46}, "Blood and broken glass everywhere. Yesterday this floor sold popcorn."},
            {{50, 226, 100, 62}, "They came to play games. Whoever did this will pay for it, I swear."},
            {{150, 22, 170, 60}, "The roof came down right over the stage. That's where the bomb was."},
            {{66, 112, 66, 104}, "A cardboard knight from some video game. He kept his smile through all of this."},
            {{350, 176, 66, 80}, "The show's mascot. A frog in a crown, and not a scratch on him."},
            {{420, 250, 100, 60}, "The booths are still burning. I must be careful."},
            {{210, 300, 64, 40}, "A pair of 3D glasses. Someone came to see the future in depth."},
        });
        addRegion({250, 226, 90, 48}, go("game.conference.expo_room_led"));
        addRegion({150, 150, 96, 140}, go("game.conference.expo_room_dead"));
        addBackButton("game.conference.hallway2");
    }

    void onWillEnter() override {
        // Leaving the hall does not lift this; the apartment room allows fast travel again when it
        // is entered.
        game.maps.stopFastTravel("I can't travel right now. I need to find my way out!");
        loadSound("explosion", "assets/sounds/game/distant_boom.mp3");
        game.particles.play("expo_smoke1", *_fireLayer, {492, 190});
        game.particles.play("expo_smoke2", *_fireLayer, {363, 13})->rotation = -60;
        game.particles.play("expo_fire", *_fireLayer, {478, 262});
        game.particles.play("expo_clouds", *sceneLayer, {290, 360});
    }

    void onEnter() override {
        if (isFirstVisit()) game.stage.play(game.stage.suspenseSound);
        if (!game.events.isTriggered(sourceDone)) return;
        timeline.after(messageDelay, [this] { scroll("YOU ARE A MURDERER"); });
        // The steps run in order, and blast is handed the action that ends its own step: it must
        // call done, or the last captions and the move outside would not come.
        runStory(
            {
                chainStep("conference.source_msg",
                          {{"It was me. The game, the rings, the bodies: every trail ends at my own door."},
                           {"And I don't remember any of it. Not one night."},
                           {"I can't think in here. I have to get out and clear my head."}}),
                {"conference.expo.explosion", [this](const Action& done) { blast(done); }},
                chainStep("conference.expo.explosion_react",
                          {{"Another one! The whole place is coming down."}, {"I have to get out of here. Now."}}),
            },
            go("game.conference.explosion", 1500));
    }

    void onExit() override {
        _scroll.cancel();
        _shake.reset();
    }

    void blast(const Action& done) {
        _shake.reset();
        playSound("explosion");
        game.platform.shell.vibrateDevice();
        _shake.emplace(game.random,
                       ShakeOptions{.group = &rootGroup(), .amount = blastShake, .onComplete = [this, done] {
                                        _shake.reset();
                                        done();
                                    }});
        _shake->start();
    }

    void addSign(const std::string& text) {
        _sign = add<ClipContainer>(signWindow);
        _sign->centerAt(signWindow.center());
        _text = _sign->add<TextLabel>(text, TextStyle{.font = "Score Board", .size = 13, .color = {0.3, 1, 0.4, 1}});
        _text->alpha = 0.3;
        _text->blendMode = BlendMode::screen;
        // With the anchor at the right edge, x is the text's right end, so half its width centres
        // it. scroll() counts on the same anchor.
        _text->anchor = {1, 0.5};
        _text->moveTo({_text->width / 2, 0});
    }

    void scroll(const std::string& text) {
        if (!_text) return;
        _text->setText(text);
        // Moves one unit a frame. Take a window 75 wide and a text of 200: once x falls below -125
        // it jumps to 275, which puts the left end at 75, beyond the window's right edge at 37.5.
        // For the jump to go unseen, the text must be at least one and a half windows wide.
        _scroll = timeline.everyFrame([this] {
            const double width = _text->width;
            _text->x -= 1;
            // The right edge, from the window's centre: the text is gone a while before it comes round again.
            if (_text->x < signWindow.width - width) _text->x = width + signWindow.width;
        });
    }

    Ref<DisplayGroup> _fireLayer;
    Ref<ClipContainer> _sign;
    Ref<TextLabel> _text;
    FrameTick _scroll;
    std::optional<ShakeEffect> _shake;
};

const RegisterScene<ExpoRoom> registered{"scene.game.conference.expo_room"};

}
}
