#include "game/location/location_scene.h"
#include "game/phone/phone.h"
#include "innergame/minigames/sokoban_undo.h"

namespace nightfolio {
namespace {

/// St. Odile's from across the street, late at night.
class HospitalFront final : public LocationScene {
    using LocationScene::LocationScene;

    static constexpr const char* dovsCall = "ray.hospital";

    void onCreate() override {
        addBackground("assets/images/game/hospital/front/background.jpg");
        addPressRegion(game.device.screen, go("game.hospital.entrance"));
    }

    void onEnter() override {
        // Dov keeps ringing until he is answered: he has the next place for the detective.
        if (game.isChapter(Chapter::chapter3) && game.events.isTriggered("hospital.zoriz.done") &&
            !game.phone.hasPickedUpCall(dovsCall))
            game.phone.startCall({.name = dovsCall, .caller = "Dov"});
        innergame::forgetSokobanUndo(game);
    }
};

const RegisterScene<HospitalFront> registered{"scene.game.hospital.front"};

}
}
