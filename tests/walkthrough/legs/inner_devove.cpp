/*
 * Plays the whole devove level in one leg, from the laptop's lock to the crash that ends it. The
 * stages are checked in the order of the story and each leads into the next, so a start in the
 * middle skips what is behind.
 */
#include "walkthrough/inner_devove.h"

#include "walkthrough/legs.h"
#include "walkthrough/minigames.h"

namespace nightfolio::walkthrough {
namespace {

constexpr const char* table = "game.devove.living_table";
constexpr const char* lockScreen = "game.devove.living_laptop";

/// The touch that leads to the laptop's lock leads into the game once the lock is open.
void openLaptop(Player& player) {
    player.settle();
    if (!player.scene().starts_with("innergame.") && !player.isIn(lockScreen)) {
        player.goTo(table);
        // The touch is taken from the route but made by hand: with the lock open it leads straight
        // into the game, and a goTo would look for a lock screen that does not come.
        const Route* route = firstStep(player.game(), table, lockScreen);
        if (!route) player.giveUp("a route to the laptop");
        route->take(player);
    }
    // Only a lock that is still shut shows this scene, so an open one needs no buttons.
    if (player.isIn(lockScreen)) {
        for (const char* button : {"dino5.png", "dino1.png", "dino4.png"}) player.touchPicture(button);
    }
    InnerGamePlayer(player).start();
}

void playLevel(Player& player) {
    InnerGamePlayer inner(player);
    openLaptop(player);
    if (inner.map() == "princess_balcony") {
        inner.readUntil([&] { return inner.dialog().empty(); }, "the princess to finish");
        inner.takePortal("PortalPrincessRoom", "palace");
    }
    if (inner.map() == "palace") {
        crossPalace(player);
        inner.use("PortalSecretRoom");
        player.watchUntilIn("innergame.falling");
    }
    // Having no manager is the sign that the box puzzle is on the screen and not a map. This holds
    // after the palace as well as after a restart inside the puzzle.
    if (!inner.manager()) {
        winSokoban(player);
        inner.waitForMap("prison");
    }
    if (inner.map() == "prison") {
        inner.walkTo({27, 6});
        inner.readUntil([&] { return inner.map() == "prison_2"; }, "the king to finish");
    }
    if (inner.map() == "prison_2") crossPrison(player);
    if (inner.map() == "escape") swimRiver(player);
    inner.watchCrash("devove");
}

const RegisterLegs legs{230, {{"find the true king, and escape", finishedLevel("devove"), playLevel}}};

}
}
