/*
 * Plays the hospital ward from the waking to the way out and tests the puzzles between in
 * isolation: the dial lock, the medicine cabinet, the burner and the phone messages. The Ward
 * fixture adds helpers that act through the simulated player and others that look straight into
 * the record, the scene's layers and the mixer, for things no caption reveals. The brewing tests
 * share one sequence: pour into the main bottle, light it, wait for the burn to end, then draw
 * from the receiving bottle. Many tests leave and return, or restart, to separate what is stored
 * from what belongs to a single visit.
 */
#include "walkthrough/legs/ward.h"
#include "game/achievements/catalogue.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "scene/game/hospital/ward_scene.h"
#include "support/playing.h"
#include "walkthrough/phone.h"

namespace nightfolio {
namespace {

constexpr Point mainBottle{160, 220};
constexpr Point receivingBottle{392, 270};
constexpr Point creepyMan{252, 200};

class Ward : public Playing {
protected:
    // Fetches the state from the record at each call, so a check made after a burn or a new visit
    // does not read an old copy.
    const MentalLab& lab() { return game().record<WardProgress>().mentalLab; }
    bool hasAchievement(const std::string& name) {
        // Half a second is left for an achievement to arrive. This matters for the negative checks
        // as well, which could otherwise pass by looking too soon.
        player->wait(500);
        return game().record().achievements.contains(achievementIdentifier(name));
    }

    // Turning needs the number the dial stands at as well as the target, so the last one is
    // remembered: dial(94) then dial(75) turns from 0 to 94, then from 94 to 75.
    void dial(int next) {
        walkthrough::turnDialAndPress(*player, _number, next);
        _number = next;
    }
    // A visit starts with the dial at 0, so _number has to be reset here. Reaching the lock
    // without this helper would make the next turn start from a stale number.
    void enterLock() {
        player->goTo("game.hospital.mental_lab_lock");
        player->settle();
        _number = 0;
    }

    void pour(std::initializer_list<const char*> items) {
        for (const char* item : items) player->useItem(item, mainBottle);
    }
    // Lights the mix and waits, for at most 30 seconds, until the record says that it is no longer
    // burning. It does not tell success from failure; callers check isReady and didFail for that.
    // Here it follows a mix of four bottles.
    void burn() {
        player->useItem("Lighter", mainBottle);
        player->watchUntil([this] { return !lab().isBurning; }, "the burn to end", 30'000);
    }

    /// Whether the spots and clouds drift over the scene that is showing.
    bool isHallucinating() {
        // The current scene may be of another type, or have no layer above it; both count as no
        // hallucination. An effect without children does too, since it is present but draws
        // nothing.
        const auto* scene = dynamic_cast<const Scene*>(game().platform.scenes.currentScene());
        if (!scene || !scene->overSceneLayer) return false;
        return std::ranges::any_of(scene->overSceneLayer->children(), [](const Ref<DisplayObject>& child) {
            const auto* effect = dynamic_cast<const HallucinationEffect*>(child.get());
            return effect && !effect->children().empty();
        });
    }

    /// Whether the receiving bottle shows its liquid at this level: 1 a little, 2 full.
    bool receivingBottleShows(int level) {
        // The liquid is recognised by its mask: level 2 looks for a path ending in
        // mask_dropsbottle2.png. The object must also be shown, because a hidden one can carry the
        // same mask.
        const std::string mask = "mask_dropsbottle" + std::to_string(level) + ".png";
        const auto* scene = dynamic_cast<const Scene*>(game().platform.scenes.currentScene());
        return scene && std::ranges::any_of(scene->sceneLayer->children(), [&](const Ref<DisplayObject>& child) {
                   return child->isShown() && child->mask() && child->mask()->path.ends_with(mask);
               });
    }

    int channelsPlaying(std::string_view file) {
        int playing = 0;
        // Channels are numbered from 1, so the last one is included. A match adds 1, and the same
        // sound on two channels therefore gives 2, which is how doubled sounds are caught.
        for (int channel = 1; channel <= platform::AudioMixer::channelCount; ++channel) {
            playing += game().platform.mixer.playingOn(channel).ends_with(file);
        }
        return playing;
    }

    // The number the dial was last turned to, valid for the current visit to the lock.
    int _number = 0;
};

TEST_F(Ward, TheWardLeadsFromTheWakingToTheWayOut) {
    startAt("chapter4/hospital/mental_room_intro");
    playLegs(400, 423);
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    EXPECT_TRUE(hasAchievement("achievementTheAlchemistMaster"));
    EXPECT_FALSE(game().inventory.hasItem("Lighter"));
    // The last legs are played apart so that the finished brew can be checked before the detective
    // leaves; fast travel is expected after them.
    playLegs(424, 429);
    EXPECT_TRUE(player->isIn("game.hospital.entrance"));
    EXPECT_TRUE(game().maps.canFastTravel());
}

TEST_F(Ward, TheWardSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closes at move 15, 68, 121 and so on until a run is over before closedAt is reached, which
    // is the way out of the loop.
    for (int closedAt = 15;; closedAt += 53) {
        SCOPED_TRACE(closedAt);
        startAt("chapter4/hospital/mental_room_intro");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(400, 423);
            break;
        } catch (const Closed&) {
            player->beforeEachMove = {};
            restart();
            playLegs(400, 423);
        }
        EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    }
}

TEST_F(Ward, EveryWardSceneHallucinatesUntilTheCure) {
    startAt("chapter4/hospital/mental_lab_burner");
    for (const char* scene :
         {"game.hospital.mental_lab", "game.hospital.mental_lab_entrance", "game.hospital.mental_lab_cabinet",
          "game.hospital.mental_lab_entrance", "game.hospital.mental_hallway_right"}) {
        player->goTo(scene);
        player->settle();
        EXPECT_TRUE(isHallucinating()) << scene;
    }
    // Curing by event leaves out the brewing. The next scene is entered afterwards, so the check
    // is on one built with the cure already known.
    game().events.trigger("mental.cured");
    player->goTo("game.hospital.mental_hallway");
    player->settle();
    EXPECT_FALSE(isHallucinating());
}

TEST_F(Ward, TheCellDoorOpensOnlyWhenZorevHasSpoken) {
    startAt("chapter4/hospital/mental_room");
    EXPECT_TRUE(answers({168, 250}, "It's locked"));
    player->goTo("game.hospital.mental_room_pillow");
    EXPECT_FALSE(player->findPicture("pillow/cellphone.png")) << "inside the pillow until it is unzipped";
    player->touchPicture("pillow/zipper1.png");
    player->touchPicture("pillow/cellphone.png");
    player->pressBack();
    EXPECT_TRUE(answers({168, 250}, "It's locked")) << "the phone alone opens nothing";
    EXPECT_FALSE(player->findPicture("room/phone_light.png")) << "the phone rings in the detective's hand now";
    player->goTo("game.hospital.mental_room_pillow");
    EXPECT_FALSE(player->findPicture("pillow/cellphone.png"));
}

TEST_F(Ward, TheDialOpensOnlyToTheWholeCombinationInOrder) {
    struct Case {
        std::vector<int> numbers;
        bool opens;
    };
    // Ending in the right numbers is not enough: 94, 94, 75, 3, 99 stays shut although its last
    // four are correct, because the extra 94 spoils the attempt. After a complete wrong attempt a
    // new one may follow directly, so 94, 75, 3, 42 and then 94, 75, 3, 99 opens. Leaving out the
    // first number fails as well.
    const Case cases[] = {
        {{94, 75, 3, 99}, true},      {{94, 58, 83, 0, 68}, false},           {{58, 83, 0, 68}, false},
        {{94, 94, 75, 3, 99}, false}, {{94, 75, 3, 42, 94, 75, 3, 99}, true}, {{75, 3, 99}, false},
    };
    for (const auto& [numbers, opens] : cases) {
        SCOPED_TRACE(testing::PrintToString(numbers));
        startAt("chapter4/hospital/mental_lab_lock");
        enterLock();
        for (const int number : numbers) dial(number);
        player->wait(1000);
        // The puzzle's state and the scene are both compared with opens, so a lock that is solved
        // but leads nowhere, or the reverse, fails too.
        EXPECT_EQ(game().puzzles.hasFinished("mental.lock"), opens);
        EXPECT_EQ(player->isIn("game.hospital.mental_lab_locker_open"), opens);
    }
}

TEST_F(Ward, TheDialForgetsOnLeavingAndIgnoresPressesOnceOpen) {
    startAt("chapter4/hospital/mental_lab_lock");
    enterLock();
    dial(94);
    dial(75);
    // Two right numbers before leaving and two after would make up the combination if the lock
    // kept them between visits.
    player->pressBack();
    enterLock();
    dial(3);
    dial(99);
    player->wait(1000);
    EXPECT_FALSE(game().puzzles.hasFinished("mental.lock")) << "what was entered went with the visit";

    player->pressBack();
    enterLock();
    for (const int number : {94, 75, 3, 99}) dial(number);
    // The extra presses fall between the last number and the arrival at the open locker. They must
    // neither undo the solution nor stop the change of scene.
    const Point button = player->findPicture("lock/button.png")->center();
    for (int press = 0; press < 3; ++press) player->tap(button);
    player->watchUntilIn("game.hospital.mental_lab_locker_open");
    player->pressBack();
    player->settle();
    EXPECT_FALSE(player->findPicture("lockers/lock.png"));
    // From now on a touch on the locker is enough, with no dialling.
    player->touch({282, 280});
    player->watchUntilIn("game.hospital.mental_lab_locker_open");
}

TEST_F(Ward, TheCabinetLetsFourBottlesBeCarriedAndTakesThemBack) {
    startAt("chapter4/hospital/mental_lab_cabinet");
    player->goTo("game.hospital.mental_lab_cabinet");
    for (const char* file : {"cabinet/cyan.png", "cabinet/cyan2.png", "cabinet/red.png", "cabinet/navy.png"}) {
        player->touchPicture(file);
    }
    player->closeBriefcase();
    // Four bottles are the limit, so the fifth is refused and must not slip into the inventory
    // along with the caption. Dropping one makes room for it again.
    EXPECT_TRUE(answers(player->findPicture("cabinet/yellow.png")->center(), "only have two hands"));
    EXPECT_FALSE(game().inventory.hasItem("Medicine.Yellow"));
    player->selectItem("Medicine.Cyan2");
    player->touchText("Drop");
    EXPECT_TRUE(player->findPicture("cabinet/cyan2.png")) << "the bottle stands in the cabinet again";
    player->closeBriefcase();
    player->touchPicture("cabinet/yellow.png");
    EXPECT_TRUE(game().inventory.hasItem("Medicine.Yellow"));
}

TEST_F(Ward, ALookAlikeMixIsRefusedAndCostsTheMastersAchievement) {
    startAt("chapter4/hospital/mental_lab_burner");
    // Swaps one right bottle for its look-alike, then leaves and returns so that the burner is
    // tried with the changed inventory.
    game().inventory.discard("Medicine.Cyan");
    game().inventory.pickUp("Medicine.Cyan2", true);
    player->goTo("game.hospital.mental_lab");
    player->goTo("game.hospital.mental_lab_burner");
    EXPECT_TRUE(answers(mainBottle, "science experiment"));
    player->useItem("Lighter", mainBottle);
    EXPECT_TRUE(isShown("What am I burning here?"));
    pour({"Medicine.Cyan2", "Medicine.Green2"});
    // A bottle stays in the inventory after pouring and can be offered twice; the second time is
    // refused and the mix goes on.
    player->useItem("Medicine.Green2", mainBottle);
    EXPECT_TRUE(isShown("I already added this"));
    pour({"Medicine.Navy", "Medicine.Yellow"});
    burn();
    EXPECT_TRUE(lab().isReady);
    // A wrong mix still burns to an end: it is ready and failed at once, and the syringe is what
    // turns it down.
    EXPECT_TRUE(lab().didFail);
    player->useItem("Injection", receivingBottle);
    EXPECT_TRUE(isShown("This doesn't look right"));

    // The same bottles may go into the next mix, and the next lighting plays as the first.
    player->closeBriefcase();
    game().inventory.discard("Medicine.Cyan2");
    game().inventory.pickUp("Medicine.Cyan", true);
    pour({"Medicine.Cyan", "Medicine.Green2", "Medicine.Navy", "Medicine.Yellow"});
    // Back at four, not eight: the failed mix has been cleared away before the new one is counted.
    EXPECT_EQ(lab().ingredientCount, 4);
    burn();
    player->useItem("Injection", receivingBottle);
    // Lighter and bottles leave the inventory when the syringe is filled, which is why the failed
    // attempt could be repeated with them.
    EXPECT_FALSE(game().inventory.hasItem("Lighter"));
    EXPECT_FALSE(game().inventory.hasItem("Medicine.Navy"));
    player->touchPicture("burner/syringe.png");
    EXPECT_TRUE(game().events.isTriggered("mental.cured"));
    EXPECT_TRUE(hasAchievement("achievementTheAlchemist"));
    // The cure itself earns the first achievement, but the earlier failure rules out this one for
    // good.
    EXPECT_FALSE(hasAchievement("achievementTheAlchemistMaster"));
}

TEST_F(Ward, LeavingDuringABurnPutsItOutAndKeepsTheMix) {
    startAt("chapter4/hospital/mental_lab_burner");
    pour({"Medicine.Cyan", "Medicine.Green2"});
    player->useItem("Lighter", mainBottle);
    player->wait(9000);
    // ingredientCount falls as the liquid runs off, here from 2 to 1, while the ingredients list
    // keeps both entries. That list is what lets the mix be whole again after leaving.
    EXPECT_EQ(lab().ingredientCount, 1) << "the liquid has started through the coil";
    player->pressBack();
    player->goTo("game.hospital.mental_lab_burner");
    EXPECT_FALSE(lab().isBurning);
    EXPECT_FALSE(lab().isReady);
    EXPECT_EQ(lab().ingredients.size(), 2U);
    // Long enough for a step still pending from the abandoned burn to show itself.
    player->wait(15000);
    EXPECT_FALSE(lab().isReady) << "no product comes of a burn that was left";
}

TEST_F(Ward, TheFilledSyringeWaitsAtTheBurner) {
    startAt("chapter4/hospital/mental_lab_burner");
    // The reverse of the pouring order used in the look-alike test; the order makes no difference
    // to the result.
    pour({"Medicine.Yellow", "Medicine.Navy", "Medicine.Green2", "Medicine.Cyan"});
    burn();
    player->useItem("Injection", receivingBottle);
    player->pressBack();
    player->goTo("game.hospital.mental_lab_burner");
    EXPECT_TRUE(player->findPicture("burner/syringe.png"));
    for (const char* item : {"Injection", "Lighter", "Medicine.Cyan", "Medicine.Yellow"}) {
        EXPECT_FALSE(game().inventory.hasItem(item)) << item;
    }
}

TEST_F(Ward, ABurnCutShortByClosingTheAppLeavesTheBurnerReadyToLight) {
    startAt("chapter4/hospital/mental_lab_burner");
    pour({"Medicine.Cyan", "Medicine.Navy"});
    player->useItem("Lighter", mainBottle);
    player->wait(2000);
    ASSERT_EQ(channelsPlaying("flame.mp3"), 1);
    restart();
    ASSERT_TRUE(player->isIn("game.hospital.mental_lab_burner"));
    player->settle();
    player->useItem("Lighter", mainBottle);
    // Exactly one channel: relighting works after the restart, and no flame from before it plays
    // alongside.
    EXPECT_EQ(channelsPlaying("flame.mp3"), 1);
}

TEST_F(Ward, WhatTheSyringeTookStaysTakenWhenTheBurnerIsBuiltAgain) {
    startAt("chapter4/hospital/mental_lab_burner");
    pour({"Medicine.Yellow", "Medicine.Navy", "Medicine.Green2", "Medicine.Cyan"});
    burn();
    EXPECT_TRUE(receivingBottleShows(2));
    player->useItem("Injection", receivingBottle);
    EXPECT_TRUE(receivingBottleShows(1));
    player->touchPicture("burner/syringe.png");
    // Jumping to the scene already on view builds it anew, so the lower level has to come from the
    // record and not from the old picture.
    driver->gotoScene("game.hospital.mental_lab_burner");
    player->settle();
    EXPECT_TRUE(receivingBottleShows(1));
    EXPECT_FALSE(receivingBottleShows(2));
}

TEST_F(Ward, TheWayOutWantsTheCureAndAChangeOfClothes) {
    startAt("chapter4/hospital/mental_hallway");
    player->goTo("game.hospital.mental_hallway_right");
    EXPECT_TRUE(answers(creepyMan, "creepy guy"));
    EXPECT_TRUE(answers({120, 110}, "Pure Lies"));
    game().events.trigger("mental.cured");
    player->goTo("game.hospital.mental_hallway");
    // The hallway is left and entered again because the same wall must now read differently from
    // before the cure.
    player->goTo("game.hospital.mental_hallway_right");
    EXPECT_FALSE(answers({120, 110}, "Pure Lies"));
    EXPECT_TRUE(answers(creepyMan, "change out of these clothes"));
    EXPECT_FALSE(game().maps.canFastTravel());
    game().inventory.pickUp("Hospital.Clothing", true);
    player->touch(creepyMan);
    player->watchUntilIn("game.hospital.entrance");
    EXPECT_TRUE(game().maps.canFastTravel());
}

TEST_F(Ward, AMoanEndsWithTheVisitAndOnlyOneChainMoansOnReturn) {
    startAt("chapter4/hospital/mental_hallway");
    player->goTo("game.hospital.mental_hallway_right");
    ASSERT_EQ(channelsPlaying("groan.mp3"), 1);
    player->goTo("game.hospital.mental_hallway");
    EXPECT_EQ(channelsPlaying("groan.mp3"), 0) << "the moan stays behind in the right hallway";
    player->goTo("game.hospital.mental_hallway_right");
    int most = 0;
    // Samples for 60 times 250 ms, 15 seconds in all. A peak of 2 would mean that the first
    // visit's chain still runs beside the new one, and 0 that the moaning never resumed.
    for (int step = 0; step < 60; ++step) {
        player->wait(250);
        most = std::max(most, channelsPlaying("groan.mp3"));
    }
    EXPECT_EQ(most, 1);
}

TEST_F(Ward, ZorevsMessagesWaitForAnUnreadOneAndKeepTheDetectiveInTheLab) {
    startAt("chapter4/hospital/mental_lab_burner-done");
    // An unread message from elsewhere holds back the ward's own, and meanwhile the way back is
    // hidden.
    game().phone.startSMS({.name = "elsewhere", .caller = "Zorev", .text = "Unrelated"});
    player->settle();
    EXPECT_FALSE(game().phone.hasReceivedSMS("mental.coroner"));
    EXPECT_FALSE(player->findPicture("hud/back_icon.png"));
    while (!game().events.isTriggered("mental.zorev_profit_after")) {
        // Waits for either ending, because reading the last message may lead to the final event
        // with no further message to come. Waiting for messages alone would then run out of time,
        // hence also the test before reading.
        player->watchUntil(
            [this] { return game().phone.hasIncomingSMS() || game().events.isTriggered("mental.zorev_profit_after"); },
            "a message");
        if (game().phone.hasIncomingSMS()) walkthrough::readMessage(*player);
    }
    player->settle();
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    EXPECT_TRUE(player->findPicture("hud/back_icon.png"));
}

}
}
