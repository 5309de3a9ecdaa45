/*
 * Joins the cell to the two ends of the hallway, and plays a chain of captions on entry if the
 * call `zorev.mental` is active.
 */
#include "game/phone/phone.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

// Takes the text by value and moves it into the caption, so a literal can be passed and is not
// copied again.
CaptionOptions zorev(std::string text) {
    return {.text = std::move(text), .who = "zorev"};
}

/// The hallway outside the cell: the utility room to the left, the way out and the lab to the right.
class MentalHallway final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/hallway/background.jpg");
        addRegion({48, 60, 150, 250}, walk("game.hospital.mental_hallway_left"));
        addRegion({372, 60, 150, 250}, walk("game.hospital.mental_hallway_right"));
        addBackButton(doorBack("game.hospital.mental_room"));
    }

    void onEnter() override {
        // Nothing here starts the call, so it has to be active already when the scene is entered;
        // otherwise the hallway stays quiet and is just a passage.
        if (!game.phone.isActiveCall("zorev.mental")) return;
        runStory({chainStep(
            "hospital.mental.zorev.hallway",
            {
                zorev("Out you come. Now listen: whatever your doctor has been feeding you is still in your blood."),
                zorev("You need a detox, George. Flush out the drugs, and the ghosts go with them. Most of them."),
                zorev("So focus. Look around you. Hospitals are careless with their cupboards, and you know it."),
                zorev("And get out of that gown. Nobody walks out of a ward dressed for one. Trust me."),
            })});
    }
};

const RegisterScene<MentalHallway> registered{"scene.game.hospital.mental_hallway"};

}
}
