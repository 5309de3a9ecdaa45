/*
 * Receives the player before and after the interview upstairs, and changes with it. Afterwards the
 * secretary's line is different, a box stands in the room, and a short story step points it out on
 * entry. The attendant's picture opens a dialog at either time.
 */
#include "game/dialog/dialog_overlay.h"
#include "scene/game/rivals/interview.h"

namespace nightfolio {
namespace {

/// The top floor's reception, where the secretary guards the way to Razadu.
class RivalsReception final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/rivals/reception/";
        addBackground(folder + "background.jpg");
        addCaptions({
            {{284, 88, 68, 100},
             "A video game conference, tomorrow. Every suspect I have, under one roof, wearing a name tag."},
            {{364, 100, 104, 72},
             "It reminds me of the golden ratio and the Fibonacci sequence. Odd. I don't remember being good at math."},
        });
        // The line is chosen while the scene is built. If the interview ended with the scene
        // already built, the old line would stay until the next onCreate().
        addRegion({88, 196, 190, 132},
                  say(secretarySays(isInterviewOver(game) ? "Mr. Zidi is busy now, please come back at another time."
                                                          : "Can I help you?")));
        if (isInterviewOver(game)) addPicture(folder + "box.png", {340, 204, 104, 84}, go("game.rivals.reception_box"));
        // The picture is given a callback that reads _attendant when pressed, after this
        // assignment has filled it.
        _attendant = addPicture(folder + "attendant.png", {158, 88, 80, 138}, [this] {
            game.dialog.show(
                {.scene = this, .name = "others.rivals_attendant", .objects = {_attendant}, .autoReturn = false});
        });
        addBackButton("game.rivals.elevator");
    }

    void onEnter() override {
        if (!isInterviewOver(game)) return;
        // The step carries its own name, apart from the event that isInterviewOver() reads.
        runStory({chainStep(
            "rivals.attendant.shownDavadBox",
            {
                secretarySays("One moment, detective. Mr. Zidi has asked me to show you Zir Davad's things."),
                secretarySays("Everything he had is in that box. Help yourself, and do keep it off the sofa."),
            })});
    }

    // Gives a caption its speaker, so that the region and the story step use the same one.
    static CaptionOptions secretarySays(std::string text) {
        return {.text = std::move(text), .who = "rival_secretary"};
    }

    Ref<Picture> _attendant;
};

const RegisterScene<RivalsReception> registered{"scene.game.rivals.reception"};

}
}
