/*
 * Tests the hospital visit: the nurse at the counter, the search of the office and the call that
 * rings on the street. Some tests play the visit by numbered legs, while others jump to one scene
 * with the driver and check its timing to a fraction of a second. Events set by the office's
 * close-ups decide where its doors lead, and the phone's memory of an answered call decides
 * whether the street rings again.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "innergame/minigames/sokoban_board.h"
#include "support/playing.h"
#include "walkthrough/phone.h"

namespace nightfolio {
namespace {

using innergame::SokobanBoard;
using Hospital = Playing;

constexpr Point officeDoor{285, 200};
constexpr Point entranceDoor{285, 210};
// Each name ends both a scene name, "zoriz_office_body", and an event name, "hospital.zoriz.body".
const std::vector<std::string> closeUps{"body", "alarm", "desk", "table"};

TEST_F(Hospital, TheNurseLeadsToTheBodyAndDovCallsOnTheStreet) {
    startAt("chapter3/hospital");
    playLegs(330, 339);
    EXPECT_TRUE(game().events.isTriggered("hospital.zoriz.done"));
    EXPECT_TRUE(game().maps.hasKnownPlace("conference"));
}

TEST_F(Hospital, TheVisitSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closes the visit at move 15, 146, 277 and so on, until a round finishes before its move
    // comes.
    for (int closedAt = 15;; closedAt += 131) {
        SCOPED_TRACE(closedAt);
        startAt("chapter3/hospital");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(330, 339);
            break;
        } catch (const Closed&) {
            player->beforeEachMove = {};
            restart();
            playLegs(330, 339);
        }
        EXPECT_TRUE(game().phone.hasPickedUpCall("ray.hospital"));
    }
}

TEST_F(Hospital, TheNurseWaitsASecondAndHerBackButtonReturnsToTheLobby) {
    startAt("chapter3/hospital");
    player->goTo("game.hospital.lobby");
    driver->gotoScene("game.hospital.lobby_counter");
    // Leaves before the nurse's second is up. The later wait of 1500 ms would show her dialog if
    // the pending opening had outlived the scene.
    player->wait(600);
    driver->back();
    player->goTo("game.hospital.lobby");
    player->wait(1500);
    EXPECT_FALSE(game().dialog.isOpen()) << "leaving within the second opens nothing";

    player->touch({292, 212});
    player->waitUntil([this] { return game().dialog.isOpen(); }, "the nurse", 2500);
    player->readToQuestions();
    player->pressBack();
    player->watchUntilIn("game.hospital.lobby");
}

TEST_F(Hospital, TheFirstKnockWaitsForTheSoundUnlessMuted) {
    for (const bool isMuted : {false, true}) {
        SCOPED_TRACE(isMuted);
        startAt("chapter3/hospital/zoriz");
        game().edit().isMuted = isMuted;
        player->tap(officeDoor);
        player->wait(500);
        // This tap must not cut the knock short. With sound, no fade has begun some 1.2 seconds
        // after the knock; muted, it is running after about 0.6.
        player->tap({100, 100});
        player->wait(isMuted ? 100 : 700);
        EXPECT_EQ(game().flow.isFading(), isMuted) << "the fade begins only after the knock";
        player->watchUntilIn("game.hospital.zoriz_office");
    }
}

TEST_F(Hospital, EachCloseUpCountsOnlyOnceItsRemarkIsRead) {
    startAt("chapter3/hospital/zoriz_office");
    for (const auto& spot : closeUps) {
        SCOPED_TRACE(spot);
        const std::string event = "hospital.zoriz." + spot;
        driver->gotoScene("game.hospital.zoriz_office_" + spot);
        player->wait(1500);
        ASSERT_TRUE(game().hud.isCaptionActive());
        // Tries both ways out, the system's back and the icon on screen. Neither may leave while
        // the remark is up.
        driver->back();
        player->tap(player->findPicture("hud/back_icon.png")->center());
        EXPECT_EQ(player->scene(), "game.hospital.zoriz_office_" + spot) << "the remark holds every tap";
        // The table has two remarks, and its event must wait for the second. The other three set
        // theirs as soon as the first remark has been tapped away.
        const bool hasSecondRemark = spot == "table";
        EXPECT_EQ(game().events.isTriggered(event), !hasSecondRemark) << "a second remark waits its turn";
        player->settle();
        EXPECT_TRUE(game().events.isTriggered(event));
    }
    // With all four close-ups read, going back leads out to the street, and so does the office
    // door from then on.
    player->pressBack();
    player->watchUntilIn("game.hospital.front");
    player->goTo("game.hospital.zoriz_door");
    player->touch(officeDoor);
    player->watchUntilIn("game.hospital.front");
}

TEST_F(Hospital, TheStreetRingsForDovOnlyInChapterThreeAfterTheOfficeUntilAnswered) {
    struct Case {
        std::string checkpoint;
        bool isAnswered;
        bool rings;
    };
    for (const auto& [checkpoint, isAnswered, rings] : {
             Case{"chapter3/hospital", false, false},
             Case{"chapter3/hospital/front-done", false, true},
             Case{"chapter3/hospital/front-done", true, false},
         }) {
        SCOPED_TRACE(checkpoint + (isAnswered ? " answered" : ""));
        startAt(checkpoint);
        // Places the call and answers it outside the story, so that this case differs from the one
        // before in nothing but the answered call.
        if (isAnswered) {
            game().phone.startCall({.name = "ray.hospital", .caller = "Dov"});
            walkthrough::answerCall(*player);
            walkthrough::putPhoneAway(*player);
        }
        // The two steps give the Sokoban board moves to undo. Arriving on the street must clear
        // them in all three cases, whether or not the phone rings.
        for (const auto direction : {SokobanBoard::left, SokobanBoard::up}) game().edit<SokobanBoard>().step(direction);
        driver->gotoScene("game.hospital.front");
        player->wait(1000);
        EXPECT_EQ(game().phone.isIncomingCall("ray.hospital"), rings);
        EXPECT_FALSE(game().record<SokobanBoard>().canUndo());
    }
}

TEST_F(Hospital, TheEntranceRefusesOnceTheWardHasCuredHim) {
    startAt("chapter3/hospital");
    // The event is set by hand, since the ward that would set it is not played here.
    game().events.trigger("mental.cured");
    driver->gotoScene("game.hospital.entrance");
    EXPECT_TRUE(answers(entranceDoor, "I won't go in there again"));
    EXPECT_EQ(player->scene(), "game.hospital.entrance");
}

}
}
