/*
 * Runs a jammed door that opens once its three hinges are broken with the axe. Each broken hinge
 * is kept as a game event, and onCreate rebuilds the scene from those events, so progress outlasts
 * a visit. breakHinge sets a hinge's event and, after the last one, gives up the axe, sets the
 * event that opens the doorway and lets the door drop.
 */
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/door/";

constexpr const char* doorOff = "conference.rooftop_door.unlocked";
constexpr Box doorway{160, 60, 180, 270};
constexpr std::array<double, 3> hingeTops{82, 159, 236};

std::string hingeEvent(size_t index) {
    // Indexes count from 0 but event names from 1, so index 0 gives
    // "conference.rooftop_door.hinge1".
    return "conference.rooftop_door.hinge" + std::to_string(index + 1);
}

/// The jammed door down into the building, and the service gate beside it.
class RooftopDoor final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        // This region lies under the door picture and does nothing until the door is off, when it
        // becomes the way into the hallway.
        addRegion(doorway, [this] {
            if (game.events.isTriggered(doorOff)) go("game.conference.hallway")();
        });
        const bool isOff = game.events.isTriggered(doorOff);
        if (!isOff) {
            _door = addPicture(folder + "door.jpg", doorway, [this] { tryDoor(); });
        }
        addPicture(folder + "door_frame.png", {130, 36, 240, 300});
        // With the door off the loop ends at once; otherwise hinges broken earlier are skipped,
        // and the rest keep their own index for their event.
        for (size_t index = 0; !isOff && index < hingeTops.size(); ++index) {
            if (game.events.isTriggered(hingeEvent(index))) continue;
            const auto hinge = addPicture(folder + "hinge.png", {185, hingeTops[index], 45, 33});
            hinge->onTap(withItem({.item = "Axe",
                                   .onUse = [this, hinge, index] { breakHinge(hinge, index); },
                                   .onWrongItem = say("This doesn't seem to help", 3000),
                                   .onNoItem = say("If only I had something to break this.", 3000)}));
        }
        // The gate picture sits 40 higher for each level raised, from y 0 when shut to -120 at
        // level 3.
        addPicture(folder + "gate.jpg", {413, -40.0 * roofGateLevel(game), 157, 360});
        addBackButton([this] {
            // One broken hinge is enough to close the way back. The hinge events stay set after
            // the door falls, so the doorway is then the way on.
            if (isAnyHingeBroken()) return say("I'm close, I have to get outta here.")();
            game.flow.gotoGameScene("game.conference.rooftop");
        });
    }

    void onWillEnter() override {
        loadSound("door", "assets/sounds/game/conference/metalic_door_impact.mp3");
        loadSound("hinge", "assets/sounds/game/conference/hinge.mp3");
        loadSound("doorlocked", "assets/sounds/game/conference/deadbolt.mp3");
    }

    bool isAnyHingeBroken() const {
        for (size_t index = 0; index < hingeTops.size(); ++index) {
            if (game.events.isTriggered(hingeEvent(index))) return true;
        }
        return false;
    }

    void tryDoor() {
        playSound("doorlocked");
        if (game.inventory.hasSelection()) return say("This doesn't seem to help", 3000)();
        // The first try plays the longer captions, and the event is set when they end; later tries
        // get the short remark.
        if (game.events.isTriggered("conference.rooftop_door.inspect")) return say("It's jammed!", 3000)();
        game.hud.showCaptionChain(
            {.chain = {{.text = "Jammed. From the other side. I'm stuck out here."},
                       {.text = "Who else knew I was up here? Dov. And whoever was listening to Dov."}},
             .callback = [this] { game.events.trigger("conference.rooftop_door.inspect"); }});
    }

    void breakHinge(const Ref<Picture>& hinge, size_t index) {
        hinge.remove();
        // The event must be set before the loop below, which reads the events to see whether any
        // hinge is left. The hinges can go in any order.
        game.events.trigger(hingeEvent(index));
        playSound("hinge");
        for (size_t other = 0; other < hingeTops.size(); ++other) {
            if (!game.events.isTriggered(hingeEvent(other))) return;
        }
        // The axe is given up only after the last hinge, since each of them needs it.
        game.inventory.discard("Axe");
        // Set ahead of the 800 ms delay, so the door counts as open even if the scene is left
        // before it drops.
        game.events.trigger(doorOff);
        timeline.after(800, [this] {
            playSound("door");
            _door.remove();
        });
    }

    Ref<Picture> _door;
};

const RegisterScene<RooftopDoor> registered{"scene.game.conference.rooftop_door"};

}
}
