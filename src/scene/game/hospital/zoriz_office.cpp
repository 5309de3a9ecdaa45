/*
 * The office is a hub: its regions lead to four closeups, each of which records its own event once
 * read. Every return runs onEnter(), which checks those events and, when all four are set, plays
 * the closing remark and moves the story to the front of the hospital.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/hospital/zoriz/office/";
constexpr double fadeTime = 3000;

/// Dr. Vore's consulting room, where she lies behind her own desk.
class HospitalZorizOffice final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        addRegion({150, 252, 190, 78}, go("game.hospital.zoriz_office_body"));
        addPicture(folder + "alarm.png", {466, 100, 54, 46}, go("game.hospital.zoriz_office_alarm"));
        addRegion({150, 178, 196, 72}, go("game.hospital.zoriz_office_desk"));
        addRegion({380, 176, 102, 124}, go("game.hospital.zoriz_office_table"));
        addBackButton("game.hospital.zoriz_door");
    }

    void onEnter() override {
        // The first visit is tested first, so the shock caption and the closing remark can't both
        // show on one entry.
        if (isFirstVisit()) {
            game.stage.play(game.stage.suspenseSound);
            game.hud.showCaption({.text = "Oh no. No, no, no. Doctor Vore... I'm too late.", .filterTouch = true});
        } else if (isSceneComplete()) {
            getOutOfHere();
        }
    }

    // The order of the closeups doesn't matter, but three of four is still incomplete. The names
    // must match the seenEvent() strings exactly.
    bool isSceneComplete() const {
        return std::ranges::all_of(
            std::array{"hospital.zoriz.body", "hospital.zoriz.alarm", "hospital.zoriz.desk", "hospital.zoriz.table"},
            [this](const char* event) { return game.events.isTriggered(event); });
    }

    void getOutOfHere() {
        game.hud.showCaption(
            {.text = "I've seen enough. I'd better be gone before the police find me standing over another body.",
             .filterTouch = true,
             .callback = [this] {
                 // If the scene is left before the callback, nothing is recorded, and the next
                 // entry shows the remark again.
                 if (!isOnStage()) return;
                 game.events.trigger("hospital.zoriz.done");
                 game.flow.gotoGameScene("game.hospital.front", Effect::fade, fadeTime);
             }});
    }
};

const RegisterScene<HospitalZorizOffice> registered{"scene.game.hospital.zoriz_office"};

}
}
