/*
 * Shows one of two scenes, chosen by whether the `calledOver` event has been triggered. Before it,
 * onEnter plays the journalists' questions and a tap anywhere starts a chain: raiseHand slides the
 * hand up, Ray's caption follows, and followRay records the event and leaves for the entrance.
 * After it, only a background and a region leading to the entrance are built.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "innergame/minigames/sokoban_undo.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/front/";
constexpr const char* questionsHeard = "conference.ray_interview_QA";
constexpr const char* calledOver = "conference.ray_interview";

/// The press conference under the centre's glass canopy, and the way in once it is over.
class ConferenceFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        // This branch returns before the pictures are made, so `_hand` and `_rayHead` are set only
        // while the interview is still to be played.
        if (game.events.isTriggered(calledOver)) {
            addBackground(folder + "background.jpg");
            addPressRegion({300, 80, 200, 200}, go("game.conference.entrance"));
            return;
        }
        addBackground(folder + "interview.jpg");
        _rayHead = addHiddenPicture(folder + "ray_head.png", {199, 76, 38, 58});
        // The hand starts with its top edge on the bottom of the device's screen, so the tween in
        // raiseHand brings it in from outside the view.
        _hand = addHiddenPicture(folder + "player_hand.png", {250, game.device.screen.bottom(), 185, 235});
        const auto screen = addToScene(game.ui.newTouchFullScreen());
        screen->swallowTouches();
        screen->onTap([this] { raiseHand(); });
    }

    void onEnter() override {
        // The questions count as heard only when their last caption is done. A visit that ends
        // before that plays them again, while a later one goes straight to waiting for the tap.
        if (!game.events.isTriggered(calledOver) && !game.events.isTriggered(questionsHeard)) {
            game.hud.showCaptionChain(
                {.chain = {{.text = "Mr. Rivaz! How many murders is it now? Four? Five?", .who = "journalist"},
                           {.text = "Were all the victims on your payroll?", .who = "journalist"},
                           {.text = "Did they all work on the same video game? The cancelled one?",
                            .who = "journalist"},
                           {.text = "No comment on the murders. Next question, and make it about my share price.",
                            .who = "ray"}},
                 .filterTouch = true,
                 .callback = [this] { game.events.trigger(questionsHeard); }});
        }
        innergame::forgetSokobanUndo(game);
    }

    void raiseHand() {
        // Visibility doubles as the mark that the hand has been raised: it is set before the tween
        // starts, so more taps can't start a second tween or caption chain.
        if (!_hand || _hand->isVisible) return;
        _hand->isVisible = true;
        timeline.tween(_hand, {.y = 126, .time = 1000, .easing = Easing::outQuad, .onComplete = [this] {
                                   _rayHead->isVisible = true;
                                   game.hud.showCaptionChain(
                                       {.chain = {{.text = "Divavo! Yes, you with the hand up. Over here, we need to "
                                                           "talk. Now!",
                                                   .who = "ray"}},
                                        .filterTouch = true,
                                        .callback = [this] { followRay(); }});
                               }});
    }

    void followRay() {
        // The event must be set before the scene changes, since onCreate reads it on the next
        // visit to choose the open way in.
        game.events.trigger(calledOver);
        game.state.set("conference.follow_ray");
        go("game.conference.entrance")();
    }

    Ref<Picture> _rayHead;
    Ref<Picture> _hand;
};

const RegisterScene<ConferenceFront> registered{"scene.game.conference.front"};

}
}
