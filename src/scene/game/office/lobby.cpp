/*
 * Plays the meeting as a story of three steps, each under an event name: the greeting, the
 * handshake and the briefing. The handshake leaves for a timed picture and then comes back to this
 * scene, so onEnter runs again and hands the same steps to runStory. After the last step,
 * followDov marks the detective as following Dov and walks on to the elevator.
 */
#include "game/location/location_scene.h"
#include "game/maps/maps.h"
#include "game/state/office_progress.h"

namespace nightfolio {
namespace {

/// Dov meets the detective, shakes his hand and leads him to the elevator.
class OfficeLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/lobby/background.jpg");
        addPicture("assets/images/game/office/lobby/ray_waiting.png", {2, 76, 237, 311});
    }

    void onEnter() override {
        game.stage.clearAmbience();
        game.maps.stopFastTravel("I should stay here, I need the work.");
        runStory(
            {
                dovsStep("office.has_met_ray", {"Welcome Mr. Divavo. I've been expecting you."}),
                {"office.handshake", [this](const Action& done) { shakeHands(done); }},
                dovsStep(
                    "office.introduction",
                    {
                        "I'll be brief, since you bill by the hour. I have an emergency.",
                        "A relative of mine swears you're the best in the city. He's rarely of any use, so I hope he's "
                        "right.",
                        "There has been a murder. Here, tonight, on floor space that I pay for.",
                        "I can't afford a murder in my own company. Do you know what a corpse does to a share price?",
                        "Find whoever is responsible. Quickly, quietly, and keep your receipts.",
                        "Now follow me. And try not to drip on the marble.",
                    }),
            },
            [this] { followDov(); });
    }

    bool showsHud() const override { return false; }

    StoryStep dovsStep(const std::string& event, std::initializer_list<const char*> lines) {
        std::vector<CaptionOptions> chain;
        // A whole speech goes into one chain under one event, so it counts as a single step of the
        // story.
        for (const char* line : lines) chain.push_back({.text = line, .who = "ray"});
        return chainStep(event, std::move(chain));
    }

    void shakeHands(const Action& done) {
        // The action holds its own copy of done, because it runs after shakeHands has returned,
        // when the reference may no longer be valid.
        const Action comeBack = [this, done] {
            // The step has to be reported as done before the lobby is entered again and starts its
            // story anew.
            done();
            game.flow.gotoGameScene("game.office.lobby");
        };
        game.flow.gotoTimedScene({.backgroundFile = "assets/images/game/office/lobby/ray_handshake.jpg",
                                  .duration = 2000,
                                  .nextScene = comeBack});
    }

    void followDov() {
        // Set before the walk, because the elevator scene reads it on entry to choose its caption.
        // The hallway reads it later for its doors.
        game.edit<OfficeProgress>().isFollowingRay = true;
        // walk gives back an action, and the last pair of brackets runs it at once.
        walk("game.office.lobby_elevator", 250)();
    }
};

const RegisterScene<OfficeLobby> registered{"scene.game.office.lobby"};

}
}
