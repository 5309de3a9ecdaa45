/*
 * Shows the office in one of two states, chosen by isSceneComplete. Until the letter is pieced
 * together and the credits are found, the player can go to the desk, to the shelf or back out.
 * After that there are no ways out, just Dov: the story first lets him in out of the dark and then
 * opens his dialogue. The event in rayEntered keeps his entrance from being staged again.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

constexpr const char* rayEntered = "ray_office.ray_entered";

/// Dov's office. He comes in once the detective has read what he should not have, and their talk ends the first day.
class RayOffice final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/ray_office/background.jpg");
        // Both conditions are met in other scenes, those of the letter and the catalogue, so the
        // player comes back here to a room in its new state.
        isSceneComplete() ? addRay() : addWays();
    }

    bool showsHud() const override { return !isSceneComplete(); }

    void onEnter() override {
        if (isFirstVisit()) game.hud.showCaption({.text = tr("Office.Dov.NiceOffice"), .time = usualCaptionTime});
        if (!isSceneComplete()) return;
        runStory({{rayEntered, [this](const Action& done) { letRayIn(done); }}}, [this] {
            // _ray is set by now, because onCreate took the branch with addRay under the same
            // condition.
            game.dialog.show({.scene = this, .name = "ray.office", .objects = {_ray}, .autoReturn = false});
        });
    }

    bool isSceneComplete() const {
        return game.puzzles.hasFinished("ray_office.letter") && game.events.isTriggered("ray_office.seeGameCredits");
    }

    void addWays() {
        const Action toDesk = go("game.office.ray_office_table", 250);
        const Action toShelf = go("game.office.ray_office_shelf", 250);
        addPressRegion({45, 185, 312, 130}, toDesk);
        addPressRegion({90, 104, 120, 70}, toDesk);
        addPressRegion({280, 40, 227, 125}, toShelf);
        addPressRegion({380, 180, 111, 50}, toShelf);
        addBackButton(goWithSound(game.stage.doorLongSound, "game.office.ray_entrance"));
    }

    void addRay() {
        _ray = addPicture("assets/images/game/office/cubicles/ray.png", {0, 35, 160, 325});
        // The darkness is needed just for the entrance, and letRayIn belongs to the step of this
        // same event.
        if (game.events.isTriggered(rayEntered)) return;
        // Added after Dov so that it covers him, and made to take the touches while he comes in.
        _darkness = addToScene(game.ui.newRectFullScreen(black));
        _darkness->swallowTouches();
    }

    void letRayIn(const Action& done) {
        game.stage.play(game.stage.doorLongSound);
        // The door sounds at once, the dark holds for 2000 and then fades for 1000, so the
        // dialogue waits about 3000.
        timeline.tween(_darkness, {.alpha = 0, .time = 1000, .delay = 2000, .onComplete = [this, done] {
                                       // At alpha 0 the rectangle is unseen but still there and
                                       // set to swallow touches, so it goes before the story
                                       // continues.
                                       _darkness.remove();
                                       done();
                                   }});
    }

    Ref<Picture> _ray;
    Ref<Rect> _darkness;
};

const RegisterScene<RayOffice> registered{"scene.game.office.ray_office"};

}
}
