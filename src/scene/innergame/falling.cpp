/*
 * Animates two falls through a shaft as chains of tweens and then moves on to the sokoban scene.
 * Both chains start in onCreate and run independently; a delay on the hero's first move keeps him
 * back. It takes no input.
 */
#include "game/flow.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

const std::string folder = "assets/images/innergame/falling/";

/// The masked man, and then the hero, fall down the shaft behind the palace's secret door.
class Falling final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    void onCreate() override {
        addBackground(folder + "tunnel.png");
        loadSound("plop", "assets/sounds/innergame/plop.mp3");
        fall(addPicture(folder + "masked_man.png", {270, -5, 34, 49}),
             {{.x = 237, .y = 175, .rotation = 40, .time = 500},
              {.x = 223, .y = 201, .rotation = 45, .time = 50},
              {.x = 102, .y = 345, .time = 600}});

        const auto hero = addPicture(folder + "player.png", {270, -35, 34, 49});
        hero->rotation = 180;
        // The first body is done after 500 + 50 + 600 = 1150. The hero starts at 1900, lands at
        // 2850, and the scene changes 1500 later.
        fall(hero, {{.x = 297, .y = 245, .time = 250, .delay = 1900, .onComplete = [this] { playSound("plop"); }},
                    {.x = 307, .y = 195, .time = 200},
                    {.x = 497, .y = 405, .rotation = 135, .time = 500, .onComplete = [this] { land(); }}});
    }

    /// Makes the moves one after the other.
    void fall(const Ref<Picture>& body, std::vector<platform::TweenOptions> moves) {
        if (moves.empty()) return;
        auto move = moves.front();
        moves.erase(moves.begin());
        // The move's own callback is kept in "then" and runs before the next move starts, which
        // puts the plop exactly at the bounce. The lambda holds its own copy of the remaining
        // moves.
        move.onComplete = [=, this, then = move.onComplete] {
            if (then) then();
            fall(body, moves);
        };
        timeline.tween(body, move);
    }

    void land() {
        timeline.after(1500, [this] {
            // The player may have left during the pause, and must not be pulled into the next
            // scene.
            if (isOnStage()) game.flow.gotoInnerGameScene("innergame.sokoban");
        });
    }
};

const RegisterScene<Falling> registered{"scene.innergame.falling"};

}
}
