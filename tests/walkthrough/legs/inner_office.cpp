/*
 * Plays the office level of the inner game in two legs, first the way to the fortune teller and
 * then her minigame, whose end brings the crash that finishes the level.
 */
#include "innergame/office/progress.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"
#include "walkthrough/minigames.h"

namespace nightfolio::walkthrough {
namespace {

// A finished level counts too, since the saved scene has moved on from the table by then.
bool isAtTheFortuneTable(const Game& game) {
    return game.innergame.hasFinishedLevel("office") || game.record().innergame.scene == "innergame.fortune";
}

InnerGamePlayer openTheLaptop(Player& player) {
    InnerGamePlayer inner(player);
    inner.openLaptop("game.office.cubicles", {470, 200});
    return inner;
}

void findTheFortuneTeller(Player& player) {
    InnerGamePlayer inner = openTheLaptop(player);
    // A dialog still open from before is read to its end first, so that the walk can begin.
    if (!inner.dialog().empty()) inner.readDialog();
    if (inner.map() == "myhouse") {
        // The letter is asked for only if the save lacks it, so a restart in the house does not
        // repeat that talk.
        if (!player.game().record<innergame::OfficeLevel>().letter) inner.talkTo("princessLetter");
        inner.takePortal("PortalHomeExit", "world");
    }
    if (inner.map() == "world") inner.takePortal("PortalCastleInside", "castletown");
    if (!inner.dialog().empty()) inner.readDialog();
    inner.talkTo("witch");
}

void hearTheFortune(Player& player) {
    InnerGamePlayer inner = openTheLaptop(player);
    winFortune(player);
    inner.watchCrash("office");
}

const RegisterLegs legs{130,
                        {{"find the fortune teller", isAtTheFortuneTable, findTheFortuneTeller},
                         {"hear the fortune", finishedLevel("office"), hearTheFortune}}};

}
}
