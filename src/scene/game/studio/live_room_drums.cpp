/*
 * Runs a game of call and response on the drums. After an opening caption simonSays() schedules
 * the notes of the lesson's current pattern, playNote() sounds them, and the last one opens the
 * kit to taps. Each tap goes to strike(), which asks DrumLesson for a verdict and then waits for
 * the next tap, closes the kit for a remark and another round, or ends the lesson. _areTapsOpen
 * says whose turn it is. Once the puzzle is finished the hits are no longer judged, just counted.
 */
#include "game/achievements/achievements.h"
#include "game/instructions.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "platform/random.h"
#include "scene/game/studio/drum_lesson.h"

namespace nightfolio {
namespace {

using Pad = DrumLesson::Pad;

struct Drum {
    // A file name without its ending: addPad() appends ".jpg" for the plain picture and
    // "_correct.jpg" for the one that lights up on a right hit.
    const char* image;
    Box box;
    const char* sound;
};

// Indexed by Pad, so the rows must keep the order of that enum. The sound numbers follow no such
// order: the first row, crash, plays "drums-07".
constexpr std::array<Drum, Pad::padCount> drums{{
    {"crash", {138, 31, 79, 73}, "drums-07"},
    {"toms_snare", {218, 83, 58, 58}, "drums-03"},
    {"toms_snare", {278, 83, 58, 58}, "drums-04"},
    {"toms_snare", {347, 163, 58, 58}, "drums-05"},
    {"ride", {371, 62, 75, 66}, "drums-06"},
    {"toms_snare", {202, 168, 58, 58}, "drums-02"},
    {"bass_drum", {262, 163, 32, 24}, "drums-01"},
    {"bass_drum", {138, 110, 58, 58}, "drums-08"},
}};

constexpr std::array excuses{"I was never good at this", "Damn, rockstars make it look so easy!",
                             "Miss a beat, you lose the rhythm, and nothing falls into place"};
constexpr std::array boasts{"Yes! I'm getting good at this!", "Piece of cake!"};

const std::string folder = "assets/images/game/studio/live_room/drums/";
constexpr const char* puzzle = "studio.drums";
constexpr const char* missSound = "miss";
constexpr double flashTime = 100;

/// The kit plays a pattern by itself and the detective repeats it. After the fourth it is his to play.
class StudioDrums final : public LocationScene {
    using LocationScene::LocationScene;

    // A picture with the timer that will hide it, kept together so that a new flash can call off
    // the old timer.
    struct Light {
        Ref<Picture> picture;
        Timer goesOut;
    };

    void onCreate() override {
        // A finished puzzle leaves the kit free from the start. Otherwise it stays closed until a
        // pattern has been played.
        _areTapsOpen = game.puzzles.hasFinished(puzzle);
        // The lesson outlives a visit. A half-repeated pattern has to start over, because onEnter
        // plays it from its first note; the pattern reached so far is kept.
        _lesson.restartPattern();
        addBackground(folder + "background.jpg");
        addBackground(folder + "drum_set.jpg");
        for (int pad = 0; pad < Pad::padCount; ++pad) addPad(static_cast<Pad>(pad));
        // A pad holds on to a touch from its first phase, so a tap on a closed kit would never reach the caption
        // that it should read away. While taps are closed the kit keeps them from the pads.
        addToScene(game.ui.newTouchRegion(game.device.screen, [this](const TouchEvent&) { return !_areTapsOpen; }));
        loadSound(missSound, "assets/sounds/game/conference/lights/woosh.mp3");
        addBackButton("game.studio.live_room");
    }

    void onEnter() override {
        if (game.puzzles.hasFinished(puzzle)) return;
        sayThen("The drums are twitching, and nobody is on the stool. What is going on here?", [this] { simonSays(); });
        game.instructions.show(*this, {"Try to follow the rhythm."});
    }

    void onExit() override {
        _padChannel = game.stage.stop(_padChannel);
        game.instructions.close();
    }

    void addPad(Pad pad) {
        const Drum& drum = drums[pad];
        const std::string image = folder + drum.image;
        const auto onTouch = [this, pad](const TouchEvent& event) {
            // The gate is checked at the release as well, since a pad touched while the kit was
            // open may be let go after it has closed.
            if (event.isUp() && _areTapsOpen) strike(pad);
        };
        const auto button = add<ImageButton>(drum.box, ButtonOptions{.image = image + ".jpg", .touchAction = onTouch});
        button->alpha = 0.1;
        button->blendMode = BlendMode::screen;
        _missLights[pad] = newLight(image + ".jpg", drum.box);
        _hitLights[pad] = newLight(image + "_correct.jpg", drum.box);
        loadSound(drum.sound, std::string("assets/sounds/game/studio/drums/") + drum.sound + ".mp3");
    }

    Light newLight(const std::string& file, const Box& box) {
        const auto picture = addHiddenPicture(file, box);
        // Screen blending can only brighten, so black parts of the picture leave the kit beneath
        // unchanged.
        picture->blendMode = BlendMode::screen;
        return {picture, {}};
    }

    /// Each note is timed from the pattern's start, so that frame rounding cannot stretch a long pattern.
    void simonSays() {
        double time = 0;
        for (size_t index = 0; index < _lesson.pattern().size(); ++index) {
            // The first note waits for its delay too. The second pattern sounds at 500, 1000,
            // 1500, 2000, 2400 and 2500.
            time += _lesson.pattern()[index].delay;
            after(time, [this, index] { playNote(index); });
        }
    }

    // The light lasts 100 or half the gap to the next note, whichever is less: 50 before a gap of
    // 100, the full 100 before one of 500. The last note has no next one to look at, which is why
    // _areTapsOpen is set first and tested there.
    void playNote(size_t index) {
        const auto& pattern = _lesson.pattern();
        const Pad pad = pattern[index].pad;
        _areTapsOpen = index + 1 == pattern.size();
        playOnPadChannel(drums[pad].sound);
        // A light goes out before the next note, or a quick double beat would look like a single one.
        flash(_hitLights[pad], _areTapsOpen ? flashTime : std::min(flashTime, pattern[index + 1].delay / 2));
    }

    void strike(Pad pad) {
        using enum DrumLesson::Verdict;
        // Played outside _padChannel, so that a tap does not cut off the one before it.
        playSound(drums[pad].sound);
        if (game.puzzles.hasFinished(puzzle)) return playFreely(pad);
        const auto verdict = _lesson.checkSolution(pad);
        flash(verdict == miss ? _missLights[pad] : _hitLights[pad]);
        // Only a right note inside the pattern keeps the kit open. The other verdicts close it
        // until the next pattern has been played or the closing words are over.
        _areTapsOpen = verdict == hit;
        // The lesson has already moved by now: after a miss simonSays() repeats the same pattern,
        // after patternDone it plays the next.
        if (verdict == miss) {
            playOnPadChannel(missSound);
            remarkAndGoOn(game.random.pick(excuses));
        } else if (verdict == patternDone) {
            remarkAndGoOn(game.random.pick(boasts));
        } else if (verdict == lessonDone) {
            onSuccess();
        }
    }

    void playFreely(Pad pad) {
        int& hits = game.edit<DrumSolo>().studioDrumRockCount;
        // Stops at the upper bound that DrumSolo::fields() gives for this value.
        hits = std::min(hits + 1, DrumSolo::mostHits);
        // Asks for the achievement at the 20th hit and again at each one after it.
        if (hits >= DrumSolo::rockStarHits) game.achievements.unlock("achievementRockStar");
        flash(_hitLights[pad]);
    }

    // The puzzle counts as finished before the closing words. Taps open only after them, but a
    // player who leaves early loses nothing, as onCreate opens the kit for a finished puzzle.
    void onSuccess() {
        game.stage.playSuccessSound();
        game.puzzles.finish(puzzle);
        game.instructions.remove();
        sayThen("Finally! Now let's continue dancing to the rhythm of this psycho's mind.",
                [this] { _areTapsOpen = true; });
    }

    // Waits 1000 for the last hit to ring out, then speaks. sayThen() adds 800 after the caption,
    // and the pattern's first note comes after its own delay on top of that.
    void remarkAndGoOn(const char* remark) {
        constexpr double ringOutTime = 1000;
        after(ringOutTime, [this, remark] { sayThen(remark, [this] { simonSays(); }); });
    }

    // The pause starts at the caption's callback, not when the caption appears.
    void sayThen(const std::string& text, const Action& next) {
        constexpr double pause = 800;
        game.hud.showCaption({.text = text, .callback = [this, next] { after(pause, next); }});
    }

    /// Nothing more happens once the scene has begun to fade out.
    void after(double delay, const Action& action) {
        timeline.after(delay, [this, action] {
            if (isOnStage()) action();
        });
    }

    void flash(Light& light, double time = flashTime) {
        light.picture->isVisible = true;
        // Without this the timer of an earlier flash would put out the new light too soon. Hits at
        // 0 and 60 should keep it on until 160, not 100.
        light.goesOut.cancel();
        light.goesOut = timeline.after(time, [picture = light.picture] { picture->isVisible = false; });
    }

    // Holds one sound at a time, either a note of the kit's own playing or the miss sound, so that
    // onExit has a single channel to stop. The handle is dropped when the sound ends by itself.
    void playOnPadChannel(const std::string& sound) {
        game.stage.stop(_padChannel);
        _padChannel = playSound(sound, {.onComplete = [this] { _padChannel.reset(); }});
    }

    DrumLesson _lesson;  ///< Kept between visits, but not saved.
    bool _areTapsOpen = false;
    Channel _padChannel;
    // Indexed by Pad, like drums. Each pad has a second light for a miss, made from its plain
    // picture.
    std::array<Light, Pad::padCount> _hitLights;
    std::array<Light, Pad::padCount> _missLights;
};

const RegisterScene<StudioDrums> registered{"scene.game.studio.live_room_drums"};

}
}
