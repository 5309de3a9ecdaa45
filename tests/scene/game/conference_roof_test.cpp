/*
 * Plays the conference roof, from the press questions and the blast over the hinges, the gate and
 * the storage room to the axe. Some tests run whole legs of the walkthrough, others load a saved
 * stage and work on one scene. State is put in place by editing the record, triggering events or
 * handing over items, and enter then loads the scene, so the edit has to come before the enter.
 * The gate is moved by accelerometer samples fed in by jerk or by the simulator's button.
 */
#include "game/achievements/catalogue.h"
#include "game/dialog/dialog_overlay.h"
#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "game/ui/ui.h"
#include "platform/platform.h"
#include "scene/game/conference/roof.h"
#include "support/playing.h"
#include "walkthrough/phone.h"

namespace nightfolio {
namespace {

using platform::Acceleration;

constexpr Point workshopDoor{117, 170};
// From top to bottom, 77 apart; the tests address them by index.
constexpr std::array<Point, 3> hinges{{{207, 98}, {207, 175}, {207, 252}}};

class ConferenceRoof : public Playing {
protected:
    bool isTriggered(const std::string& event) { return game().events.isTriggered(event); }
    int gateLevel() { return roofGateLevel(game()); }
    /// A jerk among the samples of a phone held still, which keep the force from ebbing.
    void jerk(const Acceleration& sample) {
        // Only the first frame carries the sample, the other 44 are near stillness. With 1800
        // frames to a minute this takes about 1.5 seconds.
        for (int frame = 0; frame < 45; ++frame) {
            // Looked up in every frame, because the scene may set or clear its listener while the
            // player waits; with none set the sample is dropped.
            const auto& listener = game().platform.deviceEvents.onAccelerometer;
            if (listener) listener(frame == 0 ? sample : Acceleration{0.01, 0.02, 0.01});
            player->wait(platform::Clock::frameTime);
        }
    }
    // Also used on the scene the player is already in, to have it built anew from the record.
    void enter(const std::string& scene) {
        driver->gotoScene(scene);
        player->settle();
    }
    /// Plays on from the start of the roof until the condition holds.
    void playUntil(const std::function<bool()>& condition, const std::string& what) {
        player->talk({"too soon"});
        player->watchUntil(condition, what);
    }
};

TEST_F(ConferenceRoof, ThePressLeadsUpToTheRoofAndTheAxeOutOfIt) {
    startAt("chapter3/conference");
    EXPECT_TRUE(isShown("Mr. Rivaz")) << "the questions come first";
    playLegs(340, 349);
    EXPECT_TRUE(isTriggered("conference.rooftop_door.unlocked"));
    // The axe has been used up on the way, so it must not be left among the items.
    EXPECT_FALSE(game().inventory.hasItem("Axe"));
    EXPECT_EQ(gateLevel(), RoofGateRecord::openLevel);
    EXPECT_EQ(game().record().achievements.count(achievementIdentifier("achievementStrongman")), 1U);
}

TEST_F(ConferenceRoof, NothingOfTheFrontPlaysOnAfterATaxiFromIt) {
    startAt("chapter3/conference");
    // The taxi is taken as soon as the questions are reached, while the scene still has things to
    // play.
    player->watchUntil([this] { return isTriggered("conference.ray_interview_QA"); }, "the questions");
    walkthrough::travelTo(*player, "station");
    ASSERT_TRUE(game().maps.isCurrentPlace("station"));
    EXPECT_EQ(game().platform.mixer.playingOn(Stage::AmbienceMusicChannel), "");
}

TEST_F(ConferenceRoof, TheRoofSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closes the game at move 15, then 248, then 481 and so on, each time from a new start. The
    // loop ends with the first run that finishes in fewer moves than closedAt.
    for (int closedAt = 15;; closedAt += 233) {
        SCOPED_TRACE(closedAt);
        startAt("chapter3/conference");
        int moves = 0;
        player->beforeEachMove = [&] {
            // Tests for equality, so the throw comes once: the count has passed closedAt when the
            // legs are played again.
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(340, 349);
            break;
        } catch (const Closed&) {
            restart();
            playLegs(340, 349);
        }
        EXPECT_TRUE(isTriggered("conference.rooftop_door.unlocked"));
        EXPECT_EQ(game().record().achievements.count(achievementIdentifier("achievementStrongman")), 1U);
    }
}

TEST_F(ConferenceRoof, ThePhoneDuringDovsExitPutsItOff) {
    startAt("chapter3/conference/rooftop_main");
    player->watchUntil([this] { return game().dialog.isOpen(); }, "the talk");
    player->readToQuestions();
    player->ask("too soon");
    player->readToQuestions();
    // Only as far as his last words: the player's own reading would wait out the exit.
    for (int line = 0; line < 40 && !isShown("You stay here"); ++line) {
        player->tap({285, 200});
        player->wait(600);
    }
    player->tap({285, 200});
    player->tap({285, 200});
    player->wait(500);
    // The test has a meaning only if the phone is opened during this fade, so it stops here if the
    // fade is not running.
    ASSERT_TRUE(game().ui.isFadingOutIn());

    game().phone.open();
    player->wait(6000);
    EXPECT_EQ(player->scene(), "cellphone.home");
    EXPECT_FALSE(game().ui.isFadingOutIn()) << "no exit fade over the phone";
    EXPECT_FALSE(isTriggered("conference.roof.ray_left"));

    walkthrough::putPhoneAway(*player);
    // His exit was put off and not lost: it takes place once the phone is away.
    player->watchUntil([this] { return isTriggered("conference.roof.ray_left"); }, "Dov to leave");
    EXPECT_FALSE(player->findPicture("rooftop/ray.png") || player->findPicture("rooftop/ray_phone.png"));
}

TEST_F(ConferenceRoof, TheRoofLetsGoOnlyAfterTheBlastAndTheBlastComesOnce) {
    startAt("chapter3/conference/rooftop_main");
    playUntil([this] { return game().phone.hasIncomingSMS(); }, "the warning");
    // The warning has come but the blast has not, so the door must not lead on; the same point
    // does at the end of the test.
    player->tap(workshopDoor);
    player->wait(800);
    EXPECT_EQ(player->scene(), "game.conference.rooftop_main");

    walkthrough::openPhone(*player);
    walkthrough::putPhoneAway(*player);
    player->waitUntil([this] { return isTriggered("conference.roof.explosion"); }, "the blast", 8000);
    // Gone before the dust settles, and back: the next step follows without a second blast.
    walkthrough::openPhone(*player);
    walkthrough::putPhoneAway(*player);
    player->waitUntil([this] { return isShown("get out of here"); }, "the resolve", 8000);
    player->settle();
    EXPECT_TRUE(isTriggered("conference.roof.after_explosion"));
    player->touch(workshopDoor);
    EXPECT_EQ(player->scene(), "game.conference.rooftop_workshop_door");
}

TEST_F(ConferenceRoof, OnlyAStrongUpwardJerkLiftsTheGate) {
    struct Case {
        Acceleration sample;
        int levels;
    };
    // The jerk counts along negative X from 0.8: -0.8 lifts a level, -0.79 does not, and 0.95 the
    // other way is ignored. Sideways force spoils it on Y, where 0.45 beside -0.9 gives nothing,
    // while 0.43 on Z does no harm.
    const Case cases[] = {
        {{-0.8, 0, 0}, 1}, {{-0.79, 0, 0}, 0},   {{-1.7, 0.1, 0}, 1},  {{0.1, 0, 0}, 0},
        {{0.95, 0, 0}, 0}, {{-0.9, 0.45, 0}, 0}, {{-0.9, 0, 0.43}, 1},
    };
    startAt("chapter3/conference/rooftop_gate");
    for (const auto& [sample, levels] : cases) {
        SCOPED_TRACE(testing::Message() << sample.instantX << " " << sample.instantY << " " << sample.instantZ);
        // A lifted gate stays in the record, so each case is put back to 0 before the scene is
        // entered.
        game().edit<RoofGateRecord>().roofTopGateLevel = 0;
        enter("game.conference.rooftop_gate");
        jerk(sample);
        EXPECT_EQ(gateLevel(), levels);
    }
}

TEST_F(ConferenceRoof, TheSimulatorsButtonLiftsTheGateALevelAPress) {
    startAt("chapter3/conference/rooftop_gate");
    ASSERT_EQ(game().platform.deviceInfo.environment(), "simulator");
    EXPECT_TRUE(answers({300, 200}, "act of physical strength"));
    for (int level = 1; level <= RoofGateRecord::openLevel; ++level) {
        player->touchPicture("keys/c.png");
        player->wait(1500);
        EXPECT_EQ(gateLevel(), level);
        if (level < RoofGateRecord::openLevel) {
            // A tap below the half-open gate tells how far it is: one line at level 1, another at
            // the levels after it, until the open level lets the detective through.
            EXPECT_TRUE(answers({300, 330}, level == 1 ? "I can't fit" : "still can't fit"));
        }
    }
    EXPECT_TRUE(isTriggered("conference.roof.gate_open"));
    player->wait(3500);
    EXPECT_FALSE(player->findPicture("keys/c.png"));

    enter("game.conference.rooftop_gate");
    // An open gate takes no more jerks: the picture stays at -150 and the way below it stays free.
    jerk({-1, 0, 0});
    EXPECT_EQ(player->findPicture("gate/gate.jpg")->y, -150);
    EXPECT_FALSE(player->findPicture("keys/c.png"));
    player->touch({300, 300});
    EXPECT_EQ(player->scene(), "game.conference.rooftop_storage");
}

TEST_F(ConferenceRoof, TheGateIsDrawnAsFarUpAsItWasLifted) {
    startAt("chapter3/conference/rooftop");
    for (int level = 0; level <= RoofGateRecord::openLevel; ++level) {
        SCOPED_TRACE(level);
        game().edit<RoofGateRecord>().roofTopGateLevel = level;
        enter("game.conference.rooftop");
        EXPECT_TRUE(player->findPicture("doors_" + std::to_string(level) + ".jpg"));
        enter("game.conference.rooftop_door");
        // Each level moves the picture up by 40, so level 2 puts it at -80.
        EXPECT_EQ(player->findPicture("door/gate.jpg")->y, -40 * level);
    }
}

TEST_F(ConferenceRoof, TheHingesGiveInAnyOrderAndThenTheDoorHoldsTheDetective) {
    startAt("chapter3/conference/rooftop");
    game().inventory.pickUp("Axe", true);
    enter("game.conference.rooftop_door");
    EXPECT_TRUE(answers(hinges[1], "something to break"));
    // The same point has two answers: this one the first time, "jammed" from then on.
    EXPECT_TRUE(answers({300, 300}, "stuck out here"));
    player->settle();
    EXPECT_TRUE(answers({300, 300}, "jammed"));

    // Starts with the lowest hinge and goes on with the top and the middle one, to show that no
    // order is asked for.
    player->useItem("Axe", hinges[2]);
    player->pressBack();
    EXPECT_EQ(player->scene(), "game.conference.rooftop_door");
    EXPECT_TRUE(isShown("I'm close"));
    player->useItem("Axe", hinges[0]);
    player->useItem("Axe", hinges[1]);
    EXPECT_FALSE(game().inventory.hasItem("Axe"));
    EXPECT_TRUE(player->findPicture("door/door.jpg")) << "it comes off a moment later";
    player->wait(1000);
    EXPECT_FALSE(player->findPicture("door/door.jpg"));

    enter("game.conference.rooftop_door");
    EXPECT_FALSE(player->findPicture("door/door.jpg") || player->findPicture("door/hinge.png"));
    // Going back is refused after the first hinge and still refused when the door is off.
    player->pressBack();
    EXPECT_TRUE(isShown("I'm close"));
}

TEST_F(ConferenceRoof, TheStorageRoomGivesItsThingsUpInOrder) {
    startAt("chapter3/conference/rooftop_gate");
    game().events.trigger("conference.roof.gate_open");
    enter("game.conference.rooftop_storage");
    EXPECT_FALSE(player->findPicture("storage/metal_bar.png"));
    // Aims at the place where the bar will lie; until the cart has been moved there is nothing to
    // take.
    player->tap({335, 272});
    player->wait(500);
    EXPECT_FALSE(game().inventory.hasPickedUpItem("ClampPart"));

    player->touchPicture("storage/shoppingcart.png");
    player->wait(300);
    // Comes back 300 ms after the touch, when cart and bar must already stand at their final
    // places and not somewhere on the way.
    enter("game.conference.rooftop_storage");
    EXPECT_EQ(player->findPicture("storage/shoppingcart.png")->x, 328);
    EXPECT_EQ(player->findPicture("storage/metal_bar.png")->x, 313);
    EXPECT_TRUE(answers(player->findPicture("storage/shoppingcart.png")->center(), "nothing of interest"));

    player->touchPicture("storage/blue_key.png");
    EXPECT_TRUE(answers({236, 160}, "It's bent"));
    player->useItem("Conference.WorkshopKey", {236, 160});
    EXPECT_TRUE(isShown("not going to help"));
    // With the briefcase open the cabinet answers as to an item tried on it; once it is closed,
    // the same point says that it is locked.
    EXPECT_TRUE(answers({91, 146}, "doesn't seem to help"));
    player->closeBriefcase();
    EXPECT_TRUE(answers({91, 146}, "It's locked"));

    // Hands over the finished clamp, so the test need not put it together.
    game().inventory.pickUp("Clamp", true);
    player->useItem("Clamp", {236, 160});
    // The clamp has to be used first, as it is what brings the cabinet key within reach.
    player->useItem("Conference.CabinetKey", {91, 146});
    EXPECT_TRUE(isShown("now unlocked"));
    EXPECT_FALSE(game().inventory.hasPickedUpItem("Axe")) << "the door is still shut";
    // This tap opens the door and no more; the axe takes a touch of its own.
    player->tap({91, 146});
    player->wait(500);
    EXPECT_FALSE(game().inventory.hasPickedUpItem("Axe"));
    player->touchPicture("storage/axe.png");
    EXPECT_TRUE(game().inventory.hasItem("Axe"));
}

TEST_F(ConferenceRoof, TheBarFromUnderTheCartLiesClearOfTheOpenItemBar) {
    startAt("chapter3/conference/rooftop_gate");
    game().events.trigger("conference.roof.gate_open");
    enter("game.conference.rooftop_storage");
    player->touchPicture("storage/blue_key.png");
    // Taking the key leaves the item bar open, and the test is about a bar that has to be reached
    // beside it.
    ASSERT_TRUE(game().inventory.isOpen());
    player->touchPicture("storage/shoppingcart.png");
    player->wait(2000);

    const Box bar = *player->findPicture("storage/metal_bar.png");
    // The bar itself is drawn across the middle of its picture.
    const Point onBar{bar.center().x, bar.y + 19};
    // Y grows downwards, so the point lies above the item bar's top edge and the tap reaches the
    // scene.
    EXPECT_LT(onBar.y, player->findPicture("hud/items_bar.png")->y);
    player->tap(onBar);
    player->settle();
    EXPECT_TRUE(game().inventory.hasPickedUpItem("ClampPart"));
}

TEST_F(ConferenceRoof, TheStaffStairsClimbFlightByFlightToTheRoof) {
    startAt("chapter3/conference/rooftop");
    enter("game.conference.stairs_down");
    player->touch({290, 200});
    ASSERT_EQ(player->scene(), "game.conference.stairs");
    for (const char* flight : {"stairs_1.jpg", "stairs_2.jpg", "stairs_3.jpg"}) {
        SCOPED_TRACE(flight);
        EXPECT_TRUE(player->findPicture(flight));
        // The flights change by themselves, one in each 4 seconds, with no touch in between.
        player->wait(4000);
    }
    player->settle();
    EXPECT_EQ(player->scene(), "game.conference.rooftop_main");

    enter("game.conference.rooftop_axe");
    player->touchPicture("axe/axe.png");
    EXPECT_TRUE(game().inventory.hasItem("Axe"));
}

}
}
