/*
 * Plays a tour of the tracked places. A blinking title comes first; then nextPlace flies the
 * cross-hair to a marker and showPlace reveals the marker, its note and a caption, whose callback
 * calls nextPlace with the following index. That index travels through the callbacks and is kept
 * in no field. Past the last place, control passes to the voice recognition scene.
 */
#include "game/maps/maps.h"
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

// duration and visits are std::string so that addNote can join them to a literal with +; with
// const char* on both sides that would not compile.
struct TrackedPlace {
    const char* place;
    const char* name;
    std::string duration;
    std::string visits;
    const char* caption;
};

const std::vector<TrackedPlace> trackedPlaces{
    {"apartment", "Brentdale Apartments", "4.9 months", "17",
     "Home. Five months, and I went out seventeen times. That much, sadly, sounds like me."},
    {"office", "Doz Eroz", "4.5 hours", "12",
     "Twelve visits? I went there once, the night Dov hired me. The guard didn't even know my face."},
    {"devove", "Sky Apartments", "6 hours", "1",
     "Six hours at Devove's. I searched that place in twenty minutes. What did I do with the rest?"},
    {"studio", "Cadenza Studio", "5.3 hours", "3",
     "Three visits to the studio, and I remember only the one with the body. Phone, who am I?"},
};

constexpr double blinkTime = 400;
// Nine flips of 400 ms keep the title up for 3.6 seconds before the tour starts.
constexpr int blinks = 9;
/// In units a millisecond.
constexpr double crossHairSpeed = 0.2;
/// From a marker's corner to the corner of the cross-hair that is aimed at it.
constexpr Point aim{-44, -44};

/// Where the detective's own phone has been.
class TrackingMap final : public TrackingScene {
public:
    static constexpr bool isResumable = true;
    using TrackingScene::TrackingScene;

private:
    void onCreate() override {
        addBackground(image("maps/background.jpg"));
        // The bar keeps to the top edge of the screen, whatever its shape, and its ends go off it alike.
        const Box& screen = game.device.screen;
        _titleBar = addPicture(image("source/map/top_bar.png"), {0, screen.y, 570, 41});
        _titleText = addLine("Tracking: Last 5 months", screen.y + 9, 25, {1, 0, 0});
        _crossHair = addPicture(image("source/map/target.png"), {230, 150, 119, 119});
    }

    void onEnter() override {
        _flips = 0;
        _flickerTimer = timeline.every(blinkTime, [this] { blink(); });
    }

    void onExit() override {
        _placeMarker.remove();
        _placeNote.remove();
    }

    void blink() {
        _titleText->isVisible = !_titleText->isVisible;
        // Eight flips return here. After the ninth the timer has to be cancelled by hand, because
        // every() was given no count.
        if (++_flips < blinks) return;
        _flickerTimer.cancel();
        _titleBar.remove();
        _titleText.remove();
        nextPlace(0);
    }

    void nextPlace(size_t index) {
        if (index == trackedPlaces.size()) {
            return game.flow.gotoVoiceRecognitionScene(
                {[this] { game.events.trigger("source.tracking_map"); }, "cellphone.source_identity"});
        }
        // The note goes before the flight, while the previous marker stays until showPlace
        // replaces it. At the first place the handle is still empty.
        _placeNote.remove();
        const Place::Icon& icon = game.maps.getPlace(trackedPlaces[index].place)->icon;
        // Time is distance over speed, so 100 units take 500 ms. The callback holds icon by
        // reference, so the place must stay in game.maps until the tween ends.
        timeline.tween(_crossHair, {.x = icon.position.x + aim.x,
                                    .y = icon.position.y + aim.y,
                                    .time = (icon.position - _crossHair->position()).length() / crossHairSpeed,
                                    .onComplete = [this, index, &icon] { showPlace(index, icon); }});
    }

    void showPlace(size_t index, const Place::Icon& icon) {
        _placeMarker.remove();
        _placeMarker = addPicture(icon.fileName(), icon.box());
        addNote(trackedPlaces[index]);
        // The marker and the note were added after the cross-hair and would otherwise cover it.
        _crossHair->toFront();
        // The caption belongs to the HUD, so its callback may come when this scene is no longer on
        // stage; the tour then stops instead of moving on.
        const Action goOn = [this, index] {
            if (isOnStage()) nextPlace(index + 1);
        };
        const CaptionOptions remark{.text = trackedPlaces[index].caption, .callback = goOn};
        timeline.tween(_placeNote,
                       {.alpha = 1, .time = 400, .onComplete = [this, remark] { game.hud.showCaption(remark); }});
    }

    void addNote(const TrackedPlace& tracked) {
        _placeNote = add<DisplayGroup>();
        // Starts invisible; showPlace fades the whole group in, and the caption waits for that.
        _placeNote->alpha = 0;
        _placeNote->add<Picture>(image("source/map/text.png"), Box{59, 227, 203, 76});
        _placeNote->insert(addText(tracked.name, {69, 237, 300, 40}, 15, white));
        _placeNote->insert(addText("Total Time: " + tracked.duration, {69, 257, 300, 40}, 12, white));
        _placeNote->insert(addText("Total Visits: " + tracked.visits, {69, 277, 300, 40}, 12, white));
    }

    Ref<Picture> _titleBar;
    Ref<TextBox> _titleText;
    Ref<Picture> _crossHair;
    Ref<Picture> _placeMarker;
    Ref<DisplayGroup> _placeNote;
    Timer _flickerTimer;
    int _flips = 0;
};

const RegisterScene<TrackingMap> registered{"scene.cellphone.source_map"};

}
}
