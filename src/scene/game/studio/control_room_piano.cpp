#include "game/instructions.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/studio/melody_lock.h"
#include "scene/game/studio/piano_keys.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/studio/control_room/piano/";
constexpr const char* puzzle = "studio.piano";

/// One octave of the control room's keyboard, which listens for the melody on the live room's shelf.
class StudioPiano final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        _whiteFlashes = add<DisplayGroup>();
        addPicture(folder + "sharps.png", {121, 128, 326, 128});
        for (const PianoKey& key : pianoKeys) {
            loadSound(key.note, std::string("assets/sounds/game/studio/piano/") + key.note + ".mp3");
            addPressRegion(key.box, [this, &key] { press(key); });
        }
        _display = addToScene(game.ui.newTextBox({"Standard", "", 245, 79, 80, 30, 16, white, TextAlign::center}));
        addBackButton("game.studio.control_room");
        if (!game.puzzles.hasFinished(puzzle)) game.instructions.show(*this, {"Tap the keys to play a melody."});
    }

    void onExit() override { game.instructions.close(); }

    void press(const PianoKey& key) {
        playSound(key.note);
        _display->setText(key.note);
        _lock.play(key.note);
        flash(key);
        checkValues();
    }

    void flash(const PianoKey& key) {
        constexpr double fadeTime = 500;
        _flash.remove();
        _flash = key.isBlack ? add<Picture>(folder + "black_keys.png", key.box)
                             : _whiteFlashes->add<Picture>(folder + "white_keys.png", key.box);
        _flash->tweenTo({.alpha = 0, .time = fadeTime, .onComplete = [this] { _flash.remove(); }});
    }

    void checkValues() {
        if (game.puzzles.hasFinished(puzzle) || !_lock.isOpen()) return;
        game.hud.showCaption("Nailed it!");
        game.stage.playSuccessSound();
        game.puzzles.finish(puzzle);
        game.instructions.remove();
    }

    MelodyLock _lock;  ///< Kept between visits, so that a melody can be finished after a look at the shelf.
    Ref<TextBox> _display;
    Ref<DisplayGroup> _whiteFlashes;  ///< Under the black keys, which a white key's light must not cover.
    Ref<Picture> _flash;
};

const RegisterScene<StudioPiano> registered{"scene.game.studio.control_room_piano"};

}
}
