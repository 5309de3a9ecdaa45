/*
 * Plays the visit to the rivals' office, from the street up to the interview with Razadu and back
 * to the reception for the surgery note. One event, the locking of Razadu's door, divides the
 * visit. Before it the way leads past the secretary to his office; after it those two routes close
 * and the box in the reception opens. The interview therefore has to come first.
 */
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// Serves both as the first leg's goal and as a condition on the routes, so it has to be
// initialized above them.
const Progress isInterviewOver = triggered("rivals.razadu.doorLocked");

void rideUp(Player& player) {
    player.touch({285, 222});
    player.watchUntilIn("game.rivals.reception");
}

bool isAwaited(const Game& game) {
    return !isInterviewOver(game);
}

void talkPastSecretary(Player& player) {
    const auto talk = [&] {
        player.touchPicture("reception/attendant.png");
        player.talk({"police"});
    };
    // The picture is touched inside the helper, so a second try opens the conversation again
    // before choosing "police".
    talk();
    // A restart may have left the conversation on its last line. Closing it starts it afresh.
    if (player.isIn("game.rivals.reception")) talk();
    player.watchUntilIn("game.rivals.hallway");
}

void interviewRazadu(Player& player) {
    player.goTo("game.rivals.office_closer");
    player.talk();
    player.watchUntilIn("game.rivals.door");
}

// After the interview the detective stands at Razadu's door. goTo can still walk back through the
// hallway to the reception, since the conditions there bar the way in and not the way out.
void findSurgeryNote(Player& player) {
    player.goTo("game.rivals.reception_box");
    player.touch({300, 210});
}

const RegisterRoutes routes{
    {"game.rivals.front", "game.rivals.entrance", touchAt({285, 200})},
    {"game.rivals.entrance", "game.rivals.front", backButton()},
    {"game.rivals.entrance", "game.rivals.lobby", touchAt({320, 220})},
    {"game.rivals.lobby", "game.rivals.entrance", backButton()},
    {"game.rivals.lobby", "game.rivals.elevator", touchAt({370, 200})},
    {"game.rivals.elevator", "game.rivals.lobby", backButton()},
    {"game.rivals.elevator", "game.rivals.reception", rideUp},
    {"game.rivals.reception", "game.rivals.elevator", backButton()},
    {"game.rivals.reception", "game.rivals.reception_box", touchAt({392, 245}), isInterviewOver},
    {"game.rivals.reception_box", "game.rivals.reception", backButton()},
    {"game.rivals.reception", "game.rivals.hallway", talkPastSecretary, isAwaited},
    {"game.rivals.hallway", "game.rivals.reception", backButton()},
    {"game.rivals.hallway", "game.rivals.door", touchAt({285, 185})},
    {"game.rivals.door", "game.rivals.hallway", backButton()},
    {"game.rivals.door", "game.rivals.office", touchAt({285, 200}), isAwaited},
    {"game.rivals.office", "game.rivals.door", backButton()},
    {"game.rivals.office", "game.rivals.office_closer", touchAt({330, 220})},
    {"game.rivals.office_closer", "game.rivals.office", backButton()},
};

const RegisterLegs legs{320,
                        {
                            {"interview Razadu", isInterviewOver, interviewRazadu},
                            {"find the surgery note", triggered("knows_zoriz"), findSurgeryNote},
                        }};

}
}
