/*
 * Builds a corridor whose doors answer according to OfficeProgress. While isFollowingRay is set,
 * the door to Dov's office and the back button give just a line from him; later the office opens,
 * and the back button turns into a hint. The door to the cubicles depends on isCubiclesLocked
 * alone, and the storage door on the clip that picks its lock.
 */
#include "game/state/office_progress.h"
#include "scene/game/office/dov_says.h"
#include "scene/game/office/rattle.h"

namespace nightfolio {
namespace {

/// Joins the crime scene, Dov's office and the storage room. It is crossed behind Dov, and again after the police come.
class OfficeHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const Sound doorSound = game.stage.doorLongSound;
        // A copy taken once: the regions below keep the answers chosen now, and a later change of
        // progress shows when the scene is next created.
        const OfficeProgress progress = game.record<OfficeProgress>();
        addBackground("assets/images/game/office/hallway/background.jpg");
        addRegion({210, 90, 140, 205},
                  progress.isFollowingRay ? say(dovSays("No, not there")) : walk("game.office.ray_entrance", 600));
        addRegion({434, 118, 81, 155}, progress.isCubiclesLocked ? rattle(game, say("It's locked.", usualCaptionTime))
                                                                 : goWithSound(doorSound, "game.office.cubicles", 250));
        // A wrong item rattles the lock before the remark, while a press on the locked door gives
        // the hint alone.
        addRegion({48, 83, 90, 210},
                  lockedDoor({
                      .key = "Office.Clip",
                      .unlockedEvent = "office.hallway_door.unlocked",
                      .onUnlock = say("You used the clip to pick the lock.", usualCaptionTime),
                      .onWrongItem = rattle(game, say("This doesn't seem to help", usualCaptionTime)),
                      .onLocked = say("It's locked, but looks easy to pick", usualCaptionTime),
                      .onOpen = goWithSound(doorSound, "game.office.storage", 250),
                  }));
        addCaptions({
            {{155, 121, 44, 68}, "I should follow this advice."},
            {{337, 139, 62, 84}, "Now that I know Dov, I kinda agree."},
        });
        addBackButton(progress.isFollowingRay ? say(dovSays("I am not going back there"))
                                              : say("I should go look around Dov's office", usualCaptionTime));
    }

    void onEnter() override {
        if (game.record<OfficeProgress>().isFollowingRay)
            game.hud.showCaption(dovSays("The body is in that room over there"));
    }
};

const RegisterScene<OfficeHallway> registered{"scene.game.office.hallway"};

}
}
