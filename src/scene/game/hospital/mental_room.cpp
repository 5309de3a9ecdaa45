#include "game/logic.h"
#include "game/phone/phone.h"
#include "innergame/minigames/sokoban_board.h"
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
        addRegion({212, 58, 122, 224}, [this] {
            if (game.events.isTriggered("hospital.mental_room.door_unlocked")) {
                doorTo("game.hospital.mental_hallway")();
            } else {
                game.stage.play(game.stage.doorLockedSound);
                say("It's locked")();
            }
        });
        const std::string stains = "Whatever that was, it looks disgusting. It smells worse.";
        addCaptions({
            {{246, 88, 56, 54}, "A window with a view of the hallway. It opens from the other side, like everything in here."},
            {{242, 184, 62, 44}, "A slot for meals. I bet it's dog food. I bet it's cold dog food."},
            {{58, 92, 74, 78}, stains},
            {{112, 276, 92, 50}, stains},
            {{348, 196, 176, 96}, "Hard as a park bench, and half as comfortable."},
        });
        addRegion({418, 156, 96, 52}, go("game.hospital.mental_room_pillow"));
        _phoneLight = {};
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        if (!game.record().hasMobilePhone && game.phone.hasIncomingCall()) startPhoneLight();
    }

    void onEnter() override {
        if (game.record<innergame::SokobanBoard>().canUndo()) game.edit<innergame::SokobanBoard>().forgetUndo();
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
        constexpr double blinkTime = 800;
        if (_phoneLight) return;
        _phoneLight = addPicture(std::string(folder) + "phone_light.png", {440, 160, 56, 36});
        _phoneLight->timeline().every(blinkTime, [light = _phoneLight] { light->isVisible = !light->isVisible; });
    }

    Ref<Picture> _phoneLight;
};

const RegisterScene<MentalRoom> registered{"scene.game.hospital.mental_room"};

}
}
