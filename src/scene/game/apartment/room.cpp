/*
 * Sets up the room from the chapter and the story.asleep flag. While he sleeps, closeEyes covers
 * the view in onCreate, onEnter starts the waking effect two seconds later, and wakeUp clears the
 * flag and brings up the HUD. Entering also starts the call of the first two chapters again if it
 * has not been picked up, and the light on the phone follows from that call.
 */
#include "game/location/weather.h"
#include "game/logic.h"
#include "game/maps/maps.h"
#include "game/ui/ui.h"
#include "scene/game/apartment/apartment_scene.h"

namespace nightfolio {
namespace {

/// The detective's room, where each of the first three days begins.
class ApartmentRoom final : public ApartmentScene {
    using ApartmentScene::ApartmentScene;

    void onCreate() override {
        addBackgroundFrom("assets/images/game/apartment/");
        if (isPhoneOnTable()) addPicture("assets/images/game/apartment/phone.png", {241, 182, 23, 6});
        if (isAsleep()) closeEyes();

        const std::string drinking = "I can't keep drinking like this.";
        addCaptions({
            {{93, 30, 111, 89}, tr("Apartment.Walls")},
            {{320, 183, 66, 150}, tr("Apartment.Chair")},
            {{390, 275, 133, 83}, tr("Apartment.Floor")},
            {{228, 19, 38, 73}, "The image of a desperate man asking for forgiveness."},
            {{100, 271, 31, 50}, drinking},
            {{83, 303, 23, 30}, drinking},
        });
        if (isNight()) addRegion({387, 0, 110, 130}, say(tr("Apartment.Raining")));
        // Covers the spot where the phone is drawn. The flag is read at the tap, so the same
        // region starts to work once wakeUp has cleared it.
        addRegion({95, 160, 170, 100}, [this] {
            if (!isAsleep()) game.flow.gotoGameScene("game.apartment.table", Effect::fade, 250);
        });
    }

    void onEnter() override {
        constexpr double lieIn = 2000;
        game.maps.allowFastTravel();
        if (isNight()) {
            ringUntilAnswered("ray.hire", "Dov");
            startStorm(*this);
        } else if (game.isChapter(Chapter::chapter2)) {
            ringUntilAnswered("zorev.apartment_about_devove", "Zorev");
        }
        // Comes after the calls are started, since addPhoneLight gives no picture unless a call is
        // already incoming.
        addPhoneLight("assets/images/game/apartment/phone_light.png", {237, 169, 31, 17});
        // _eyelids is filled by closeEyes in onCreate alone, so the flag must not become set
        // between there and here.
        if (isAsleep()) timeline.after(lieIn, [this] { _eyelids->start(); });
        game.logic.checkAfterRayHireCall();
    }

    bool showsHud() const override { return !isAsleep(); }

    bool isAsleep() const { return game.state.isSet("story.asleep"); }

    void ringUntilAnswered(const std::string& name, const std::string& caller) {
        if (!game.phone.hasPickedUpCall(name)) game.phone.startCall({.name = name, .caller = caller});
    }

    void closeEyes() {
        const auto blur = game.ui.newRectFullScreen({0.5, 0.5, 0.5, 0.7});
        _eyelids = rootGroup().add<WakeUpEffect>(WakeUpOptions{blur, [this] { wakeUp(); }});
    }

    void wakeUp() {
        game.stage.play("assets/sounds/game/apartment/man_yawning.mp3");
        game.state.unset("story.asleep");
        // say() only builds an action; the second pair of brackets runs it at once. In chapters
        // other than the first two he wakes without a remark.
        if (game.isChapter(Chapter::chapter1)) say("What the hell?", usualCaptionTime)();
        if (game.isChapter(Chapter::chapter2)) say("Who is it this time?", usualCaptionTime)();
        game.hud.show();
    }

    Ref<WakeUpEffect> _eyelids;
};

const RegisterScene<ApartmentRoom> registered{"scene.game.apartment.room"};

}
}
