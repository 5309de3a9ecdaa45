/*
 * Stages the dismissal of the detective and then moves the story on. The characters and lines are
 * plain data, filled in by speechCreated. The consequences are all in speechComplete, which
 * updates the office progress, plays the door and changes the scene.
 */
#include "game/chat/speech.h"
#include "game/flow.h"
#include "game/game.h"
#include "game/stage/stage.h"
#include "game/state/office_progress.h"

namespace nightfolio {
namespace {

/// The police arrive at the cubicles and turn the detective out.
class RayPoliceOffice final : public Speech {
    using Speech::Speech;

    static constexpr double leavingTime = 250;

    void speechCreated() override {
        // Only those who speak are listed. The detective is addressed throughout but has no line,
        // so he is not among them.
        characters = {{"ray"}, {"zevedo"}};
        lines = {
            {"zevedo",
             "Detective Deviro, Homicide. Zevedo, to people who know me. We came as soon as you called, Mr. Rivaz."},
            {"ray", "That was two hours ago. I'm amazed you came at all. What do I pay taxes for?"},
            {"zevedo",
             "I've often wondered if you do. The police will do all they can, and they'll do it without outside "
             "talent."},
            {"zevedo", "That's you, Divavo. I've told you before about wandering into my investigations."},
            {"zevedo",
             "You're not a policeman. So if you've touched anything in here, I'd hate to find it in your pockets."},
            {"zevedo", "Now run along and leave us to our work. The dead man and I would like some quiet."},
            {"ray", "Go and wait in my office, Divavo. Across the hall. I'll be there when I've dealt with this."},
        };
    }

    void speechComplete() override {
        // Both flags are set before the change of scene is asked for, so whatever the hallway
        // reads as it is built is already up to date.
        game.edit<OfficeProgress>().isCubiclesLocked = true;
        game.edit<OfficeProgress>().isWaitInRayOffice = true;
        game.stage.play(game.stage.doorLongSound);
        game.flow.gotoGameScene("game.office.hallway", Effect::fade, leavingTime);
    }
};

const RegisterSpeech<RayPoliceOffice> registered{"speech.ray_police_office"};

}
}
