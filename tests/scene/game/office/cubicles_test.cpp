/*
 * Walks the crime scene in the cubicles from the body to the arrival of the police, with restarts
 * on the way.
 */
#include "game/inventory/inventory.h"
#include "game/speech/speech_overlay.h"
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using CrimeScene = Investigation;

TEST_F(CrimeScene, PlaysFromTheBodyToThePolice) {
    visit("cubicles");
    playLegs(120, 120);
    // The inner game is not played here; its level and event are set by hand so the story can go
    // on to leg 140.
    game().innergame.finishLevel("office");
    game().events.trigger("innergame");
    playLegs(140, 140);
    EXPECT_TRUE(player->isIn("game.office.hallway"));
    EXPECT_TRUE(hasUnlocked("achievementCsiInvestigator"));
}

TEST_F(CrimeScene, DovsLastQuestionCannotBeAskedEarly) {
    visit("cubicles");
    player->touch({90, 200});
    player->talk();
    EXPECT_FALSE(game().events.isTriggered("cubicles.ray.dialog"));
}

TEST_F(CrimeScene, TheArrivalOfThePoliceResumesAfterARestart) {
    visit("cubicles-done");
    game().inventory.openAndPickUp("Devove.Fob");
    game().events.trigger("cubicles.ray.dialog");
    resume();
    EXPECT_TRUE(player->findPicture("ray_phone.png"));
    player->waitUntil([&] { return game().state.isSet("office.policeArrived"); }, "the call to end");
    // Restarted after the flag is set, the scene must come back with the speech, past the call.
    resume();
    EXPECT_TRUE(game().speech.isOpen());
    EXPECT_TRUE(player->findPicture("zevedo_dialog.png"));
    player->watchUntilIn("game.office.hallway");
}

}
}
