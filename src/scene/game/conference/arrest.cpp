/*
 * Plays the arrest without any choice for the player: onWillEnter loads the sound, onEnter plays
 * it and starts four captions, and the end of the chain calls endChapter, which closes this
 * chapter and opens the next one in the hospital.
 */
#include "game/location/location_scene.h"
#include "game/phone/phone.h"

namespace nightfolio {
namespace {

/// Outside, in the floodlights: the police have been waiting for him.
class ConferenceArrest final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override { addBackground("assets/images/game/conference/arrest/background.jpg"); }

    bool showsHud() const override { return false; }

    void onWillEnter() override { loadSound("gun", "assets/sounds/game/conference/rifle_cock.mp3"); }

    void onEnter() override {
        game.stage.clearAmbience();
        playSound("gun");
        game.hud.showCaptionChain({.chain = {{"Police! Freeze! Don't move!"},
                                             {"Hands where we can see them! Slowly!"},
                                             {"George Divavo, you are under arrest for murder."},
                                             {"You're coming with us. Anything you say can be used against you."}},
                                   .filterTouch = true,
                                   .callback = [this] { endChapter(); }});
    }

    void endChapter() {
        game.phone.drop();
        game.inventory.discard("PoliceBadge");
        game.flow.beginChapter(Chapter::chapter4);
        // Written after beginChapter, so this is the place that stands, whatever beginChapter may
        // set.
        game.edit().currentPlace = "hospital";
        // The scene is recorded as the current one as well as opened; the two names must stay the
        // same.
        game.flow.setCurrentGameScene("game.hospital.mental_room_intro");
        game.flow.gotoGameScene("game.hospital.mental_room_intro", Effect::fade, 1200);
    }
};

const RegisterScene<ConferenceArrest> registered{"scene.game.conference.arrest"};

}
}
