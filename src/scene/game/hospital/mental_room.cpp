/*
 * Runs the cell's opening story, which ends by asking the game logic for Zorev's call, and offers
 * the ways out to the hallway and to the pillow. A blinking light on the pillow marks an incoming
 * call while the player is without the phone. It can be started on entering or by the story, and
 * both paths share one handle.
 */
#include "game/logic.h"
#include "game/phone/phone.h"
#include "game/phone/phone_light.h"
#include "innergame/minigames/sokoban_undo.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The padded cell. The door is the only way out, and it opens from the other side.
class MentalRoom final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/room/";

    void onCreate() override {
        const std::string art = folder;
        addBackground(art + "background.jpg");
        // The event is read at each tap, so the door opens as soon as it's unlocked, without the
        // scene being rebuilt.
        addRegion({108, 58, 122, 222}, [this] {
            if (game.events.isTriggered("hospital.mental_room.door_unlocked")) {
                doorTo("game.hospital.mental_hallway")();
            } else {
                game.stage.play(game.stage.doorLockedSound);
                say("It's locked")();
            }
        });
        const std::string stains = "Whatever that was, it looks disgusting. It smells worse.";
        addCaptions({
            {{142, 88, 54, 54},
             "A window with a view of the hallway. It opens from the other side, like everything in here."},
            {{138, 186, 62, 40}, "A slot for meals. I bet it's dog food. I bet it's cold dog food."},
            {{396, 112, 80, 70}, stains},
            {{120, 286, 100, 40}, stains},
            {{296, 244, 184, 80}, "Hard as a park bench, and half as comfortable."},
        });
        addRegion({300, 196, 86, 46}, go("game.hospital.mental_room_pillow"));
        // Clears a handle left by an earlier creation, because startPhoneLight adds nothing while
        // this one is set.
        _phoneLight = {};
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        // Covers a return to the cell while the call is still coming in, when the story step that
        // lights the phone may be long past.
        if (!game.record().hasMobilePhone && game.phone.hasIncomingCall()) startPhoneLight();
    }

    void onEnter() override {
        innergame::forgetSokobanUndo(game);
        runStory(
            {
                {"mental.room.get_me_out",
                 [this](const Action& done) {
                     game.hud.showCaption({.text = "Hey! Let me out of here! I want my lawyer! I want my coat!",
                                           .filterTouch = true,
                                           .callback = done});
                 }},
                {"mental.room.call",
                 [this](const Action& done) {
                     // The step reports itself done right after starting the call and doesn't wait
                     // for an answer, unlike the first step, which hands done to its caption.
                     game.phone.startCall({.name = "zorev.mental", .caller = "Zorev", .isSpeaker = true});
                     startPhoneLight();
                     done();
                 }},
                {"mental.room.huh?",
                 [this](const Action& done) {
                     say("Huh?")();
                     done();
                 }},
            },
            [this] { game.logic.startMentalRoomZorevCall(); });
    }

    void startPhoneLight() {
        // Entering the scene and the call step may both ask for the light; the second request must
        // not stack another picture on the first.
        if (_phoneLight) return;
        _phoneLight = addPicture(std::string(folder) + "phone_light.png", {316, 204, 56, 32});
        blinkPhoneLight(_phoneLight);
    }

    Ref<Picture> _phoneLight;
};

const RegisterScene<MentalRoom> registered{"scene.game.hospital.mental_room"};

}
}
