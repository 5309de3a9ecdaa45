/*
 * Watches the ending of the inner game: opens the laptop if needed, reads the king's speech and
 * sits through the credits.
 */
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

void watchTheEnding(Player& player) {
    InnerGamePlayer inner(player);
    player.settle();
    if (!player.scene().starts_with("innergame.")) {
        player.goTo("game.mansion.living_room");
        player.touchPicture("living_room/laptop.png");
    }
    inner.start();
    // A restart may begin in the credits, where there is no speech to read and no closing picture
    // to tap away.
    if (!player.isIn("innergame.credits")) {
        inner.readUntil([&] { return player.findPicture("theend.png").has_value(); }, "the king's speech to end");
        player.wait(2000);
        player.tap(innergame::laptopScreen.center());
    }
    player.waitUntil([&] { return player.game().innergame.hasFinishedLevel("mansion"); }, "the credits to end");
}

const RegisterLegs legs{470, {{"watch the inner game's ending", finishedLevel("mansion"), watchTheEnding}}};

}
}
