/*
 * Plays the devove level through a simulated player, first from end to end and then map by map.
 * The fixture jumps straight to a map, reads or waits for conversations by their key, and retries
 * after an arrest or a crash. The tests then compare actors, tiles, dialogs, sounds and the saved
 * record with what the story requires. An empty dialog key stands for no conversation, and waiting
 * moves the game's own time, so durations in the tests are exact parts of the rules.
 */
#include "game/achievements/catalogue.h"
#include "innergame/devove/progress.h"
#include "innergame/manager.h"
#include "support/playing.h"
#include "walkthrough/inner_devove.h"

namespace nightfolio {
namespace {

using platform::Tile;

/// Whether a guard's cone is drawn: one of the view pictures, with nothing hidden between it and him.
bool showsCone(const DisplayObject& object) {
    if (!object.isVisible) return false;
    const auto* picture = dynamic_cast<const Picture*>(&object);
    if (picture && picture->path().find("devove/view") != std::string::npos) return true;
    return std::ranges::any_of(object.children(), [](const auto& child) { return showsCone(*child); });
}

class DevoveLevelTest : public Playing {
protected:
    // Passes through an ordinary game scene before it enters the map, and returns once the map is
    // up. A test may call it again for a fresh start, since emplace replaces the previous
    // InnerGamePlayer; actors fetched before that belong to the earlier run.
    void startOn(const std::string& map) {
        startAt("chapter2/devove/innergame");
        inner.emplace(*player);
        inner->start();
        game().flow.gotoGameScene("game.office.storage_box", Effect::none);
        player->settle();
        game().flow.gotoInnerGameMap("devove", map);
        inner->waitForMap(map);
    }
    void readAll() {
        inner->readUntil([this] { return inner->dialog().empty(); }, "the conversations to end");
    }
    void waitForDialog(const std::string& key) {
        player->waitUntil([&] { return inner->dialog() == key; }, key);
    }
    // Retries the current map after a failure. The tap comes after 1100 ms because an earlier one
    // is ignored, as the guard test shows. A failed ASSERT leaves this helper but not the test
    // that called it.
    void tryAgain() {
        // Noted before the tap, so that the wait below is for the same map to load again.
        const std::string map = inner->map();
        ASSERT_TRUE(isShown("TRY AGAIN"));
        player->wait(1100);
        player->tap(middle);
        ASSERT_TRUE(inner->manager()->isLoading());
        inner->waitForMap(map);
        EXPECT_FALSE(isShown("TRY AGAIN"));
    }
    // Lets five seconds of game time pass before it looks, so a false result means the achievement
    // did not come late either. Each call costs that time again.
    bool hasUnlocked(const std::string& name) {
        player->wait(5000);
        return game().record().achievements.contains(achievementIdentifier(name));
    }

    static constexpr Point middle{285, 180};
    std::optional<walkthrough::InnerGamePlayer> inner;
};

TEST_F(DevoveLevelTest, ItIsPlayedFromItsCoverToItsCrashWithEveryAchievement) {
    startAt("chapter2/devove/innergame");
    playLegs(230, 230);
    EXPECT_TRUE(game().innergame.hasSeenCover("devove"));
    for (const char* name : {"NoseyReporter", "TheShadow", "TheShadowMaster", "RockDodger", "RockDodgerMaster"}) {
        EXPECT_TRUE(hasUnlocked(std::string("achievement") + name)) << name;
    }
}

TEST_F(DevoveLevelTest, ItCanBeFinishedThoughTheAppIsClosedOnEveryMap) {
    struct Closed {};
    startAt("chapter2/devove/innergame");
    inner.emplace(*player);
    std::map<std::string, int> movesOn;
    int restarts = 0;
    player->beforeEachMove = [&] {
        constexpr int movesBeforeClosing = 90;
        // The counts outlive the restarts, and the comparison is for equality, so a map closes the
        // app once: on its 90th move. After the restart its count goes on from 91 and the map can
        // be finished. Moves made while no map is named are not counted.
        if (!inner->map().empty() && ++movesOn[inner->map()] == movesBeforeClosing) throw Closed{};
    };
    while (!game().innergame.hasFinishedLevel("devove")) {
        try {
            playLegs(230, 230);
        } catch (const Closed&) {
            ++restarts;
            driver->restart();
        }
    }
    // One restart for each map on which the player makes at least 90 moves.
    EXPECT_EQ(restarts, 8);
}

TEST_F(DevoveLevelTest, TheAlarmRingsOnceAndFollowsTheHeroIntoThePalaceOnly) {
    startOn("princess_balcony");
    readAll();
    inner->takePortal("PortalPrincessRoom", "palace");
    // Fetched while the hero is in the palace, because mapData is read from the current manager. A
    // missing entry or another type throws and fails the test here.
    const auto bell = std::any_cast<Channel>(inner->manager()->mapData.at(innergame::palaceAlarms));
    readAll();
    EXPECT_TRUE(game().stage.isChannelPlaying(bell));
    inner->takePortal("PortalPrincessBalcony", "princess_balcony");
    EXPECT_FALSE(game().stage.isChannelPlaying(bell));
    // The balcony's opening conversations were read on the first visit and must not start again.
    EXPECT_EQ(inner->dialog(), "");
    inner->talkTo("PB_Phase2");
}

TEST_F(DevoveLevelTest, AGuardArrestsTheHeroAndThePalaceStartsAgainWithoutTheFirstIntruder) {
    startOn("palace");
    // Kept to show later that a retry puts the hero back where he came in.
    const Tile arrival = inner->hero()->tile();
    walkthrough::sneakThroughGallery(*player);
    inner->walkTo({26, 12});
    waitForDialog("guards");
    EXPECT_TRUE(player->findPicture("alert.png"));
    EXPECT_FALSE(inner->hero()->isDpadEnabled());
    const auto guards = inner->actors("guards");
    // The guard nearest to the hero is taken for the one who saw him. min_element needs at least
    // one guard, or the dereference is undefined.
    const auto seer = *std::ranges::min_element(
        guards, {}, [&](const auto& guard) { return (guard->tile() - inner->hero()->tile()).length(); });
    EXPECT_EQ(seer->tile().x, 26) << "the one who walks down the column";
    EXPECT_TRUE(showsCone(*seer)) << "a cone along a column stays";

    inner->readDialog();
    // This tap follows the last line of the conversation at once, and must not count as the wish
    // to try again.
    player->tap(middle);
    EXPECT_FALSE(inner->manager()->isLoading()) << "a tap that was meant for the conversation";
    tryAgain();
    EXPECT_EQ(inner->hero()->tile(), arrival);
    EXPECT_EQ(inner->dialog(), "guardsIntro");
    const auto maskedMen = inner->actors("maskedMan");
    ASSERT_EQ(maskedMen.size(), 1U);
    // On the first visit he stands in the corridor at 26, 13; after an arrest that scene is over
    // and he is already at his second post.
    EXPECT_EQ(maskedMen[0]->tile(), Tile(9, 29)) << "waiting in the library";
    EXPECT_EQ(maskedMen[0]->alpha, 1);

    // Sneaking and being caught a second time shows that the guards are on duty again after the
    // reload.
    walkthrough::sneakThroughGallery(*player);
    inner->walkTo({26, 12});
    waitForDialog("guards");
}

TEST_F(DevoveLevelTest, TheMaskedManIsOneManWhoRunsFromTheCorridorAndLaterFromTheLibrary) {
    startOn("palace");
    const auto maskedMen = inner->actors("maskedMan");
    ASSERT_EQ(maskedMen.size(), 1U);
    const auto maskedMan = maskedMen[0];
    EXPECT_EQ(maskedMan->tile(), Tile(26, 13));
    walkthrough::sneakThroughGallery(*player);
    // The same actor object has moved from the corridor to the library and faded out; no second
    // masked man was made for it.
    EXPECT_EQ(maskedMan->tile(), Tile(9, 30));
    EXPECT_EQ(maskedMan->alpha, 0);

    startOn("palace");
    walkthrough::crossPalace(*player);
    ASSERT_EQ(inner->actors("maskedMan").size(), 1U);
    EXPECT_EQ(inner->actors("maskedMan")[0]->tile(), Tile(9, 80));
    EXPECT_EQ(inner->actors("maskedMan")[0]->alpha, 0);
    ASSERT_TRUE(inner->use("globe"));
    player->wait(1000);
    EXPECT_EQ(inner->dialog(), "") << "the A button is deaf until the next conversation";
}

TEST_F(DevoveLevelTest, SixSoldiersAndTheMaskedManFightUnseenAndWalkAway) {
    startOn("prison_2");
    const auto soldiers = inner->actors("soldier");
    ASSERT_EQ(soldiers.size(), 6U);
    std::vector<Tile> starts;
    // Starts are recorded before the conversation, in the order of soldiers, so that the index
    // below pairs each man with his own starting tile.
    for (const auto& soldier : soldiers) {
        EXPECT_EQ(soldier->alpha, 1);
        starts.push_back(soldier->tile());
    }
    EXPECT_EQ(std::ranges::count(starts, Tile(21, 21)), 2);
    EXPECT_TRUE(inner->actors("TombB").empty());

    readAll();
    EXPECT_EQ(inner->actors("TombB").size(), 9U);
    const auto maskedMan = inner->actors("maskedMan").at(0);
    EXPECT_EQ(maskedMan->alpha, 0);
    // A soldier takes half a second a step.
    for (const int steps : {18, 20}) {
        // 9000 ms at 500 ms a step make 18 steps. Another 2000 ms would make 22, but 20 are
        // expected, so the second round also proves that the walk ends there.
        player->wait(steps == 18 ? 9000 : 2000);
        for (size_t each = 0; each < soldiers.size(); ++each) {
            EXPECT_EQ(soldiers[each]->alpha, 0);
            EXPECT_EQ(soldiers[each]->tile(), starts[each] + Point(0, steps)) << each;
        }
    }
    EXPECT_EQ(maskedMan->tile().y, 37);
}

TEST_F(DevoveLevelTest, AnArrestInThePrisonCostsTheMasterAchievementAndTheFightIsStillOn) {
    startOn("prison_2");
    readAll();
    inner->walkTo({25, 9});
    waitForDialog("soldier");
    inner->readDialog();
    tryAgain();
    // The opening conversation is not repeated after a retry, yet the fight it led to must be set
    // up as if it had just been read.
    EXPECT_EQ(inner->dialog(), "");
    EXPECT_EQ(inner->actors("fightCloud").size(), 1U);
    EXPECT_EQ(inner->actors("soldier").size(), 6U);
    for (const auto& hidden : inner->actors("soldier")) EXPECT_EQ(hidden->alpha, 0);
    EXPECT_FALSE(inner->findWay([](Tile tile) { return tile.y > 18; })) << "a way through the fight";

    walkthrough::crossPrison(*player);
    EXPECT_TRUE(hasUnlocked("achievementTheShadow"));
    // The full playthrough above earns both achievements; here the one arrest makes the
    // difference.
    EXPECT_FALSE(hasUnlocked("achievementTheShadowMaster"));
}

TEST_F(DevoveLevelTest, TalkingToASoldierIsAnArrestTooAndTheHeroStandsStill) {
    startOn("prison_2");
    readAll();
    auto& manager = dynamic_cast<innergame::InnerGameManager&>(*game().platform.scenes.currentScene());
    // The touch is reported directly to the manager, since the fight bars the way to the soldiers
    // on foot. The cast throws if another kind of scene is showing.
    manager.onObjectTouch(*inner->actors("soldier").at(0));
    inner->readDialog();
    EXPECT_FALSE(inner->hero()->isDpadEnabled());
    EXPECT_TRUE(game().record<innergame::DevoveLevel>().prison2Found);
    player->wait(1100);
    EXPECT_TRUE(isShown("TRY AGAIN"));
}

TEST_F(DevoveLevelTest, TheCameraComesBackFromTheFightHoweverFastItsLinesAreRead) {
    // Zero reads the second conversation at once, and 5000 leaves the camera plenty of time first.
    // Both must end with the hero's origin, converted to stage coordinates, inside the laptop's
    // screen.
    for (const double readingTime : {0, 5000}) {
        startOn("prison_2");
        inner->readDialog();
        player->wait(readingTime);
        inner->readDialog();
        player->wait(1000);
        EXPECT_TRUE(innergame::laptopScreen.contains(inner->hero()->toStage()(Point{}))) << readingTime;
    }
}

TEST_F(DevoveLevelTest, ARockEndsTheSwimAndCostsTheMasterAchievement) {
    startOn("escape");
    readAll();
    // Nobody steers, so the swimmer runs into a rock by himself.
    player->waitUntil([this] { return isShown("TRY AGAIN"); }, "a rock");
    tryAgain();
    EXPECT_EQ(inner->dialog(), "story");

    walkthrough::swimRiver(*player);
    EXPECT_TRUE(hasUnlocked("achievementRockDodger"));
    EXPECT_FALSE(hasUnlocked("achievementRockDodgerMaster"));
}

TEST_F(DevoveLevelTest, LeavingTheSwimSavesTheSwimmersPlaceButTheRunStartsAgainAtItsCheckPoint) {
    startOn("escape");
    const auto swimmer = walkthrough::findSwimmer(*inner);
    const Tile start = swimmer->tile();
    readAll();
    player->wait(1500);
    // The tile at which he is left, not a direction. He may swim on a little before the place is
    // saved, hence the tolerance of 1 below.
    const Tile left = swimmer->tile();
    ASSERT_GT(left.x, start.x);

    game().flow.gotoGameScene("game.office.storage_box", Effect::none);
    player->settle();
    const auto& saved = game().record<innergame::HeroPlace>();
    EXPECT_EQ(saved.positionMap, "escape");
    EXPECT_NEAR(saved.playerPositionX, left.x, 1);
    EXPECT_EQ(saved.portalName, innergame::HeroPlace::noPortal);

    game().flow.gotoInnerGameMap("devove", "escape");
    inner->waitForMap("escape");
    // Looked up again, because the map has been loaded anew; the saved place does not move the
    // swimmer past his check point.
    EXPECT_EQ(walkthrough::findSwimmer(*inner)->tile(), start);
}

TEST_F(DevoveLevelTest, ASwipeMustBeLongerThanFiftyAndAHeldOneGoesOnToTheLastLane) {
    startOn("escape");
    readAll();
    const auto swimmer = walkthrough::findSwimmer(*inner);
    const double middleRow = swimmer->checkPoint().y;
    // The drag is measured from the middle of the screen, where the finger went down, and not from
    // the previous move. The result is the lane relative to the middle one: -1 above, 1 below.
    const auto laneAfterMove = [&](double drag) {
        player->move(middle + Point{0, drag});
        player->wait(250);
        return swimmer->checkPoint().y - middleRow;
    };
    player->down(middle);
    EXPECT_EQ(laneAfterMove(-50), 0);
    EXPECT_EQ(laneAfterMove(-51), -1);
    EXPECT_EQ(laneAfterMove(-90), -1);
    EXPECT_EQ(laneAfterMove(51), 0);
    // One unit further than the last move, yet another lane: a move beyond 50 from the touch
    // shifts one lane, here from -1 to 0 and then to 1. The move to 90 shows that the last lane
    // stops it.
    EXPECT_EQ(laneAfterMove(52), 1);
    EXPECT_EQ(laneAfterMove(90), 1);
}

TEST_F(DevoveLevelTest, ANewFingerCanChangeLaneAgainBeforeTheLastChangeHasEnded) {
    startOn("escape");
    readAll();
    const auto swimmer = walkthrough::findSwimmer(*inner);
    const double middleRow = swimmer->checkPoint().y;
    player->down(middle);
    player->move(middle + Point{0, 51});
    // The wait of 50 ms is shorter than the 250 ms allowed for a whole change, so the second swipe
    // arrives during the first. One lane down and one up end in the middle.
    player->wait(50);
    player->up();
    player->down(middle);
    player->move(middle + Point{0, -51});
    player->wait(250);
    player->up();
    EXPECT_EQ(swimmer->checkPoint().y, middleRow);
}

TEST_F(DevoveLevelTest, EveryGapLeavesTimeToHesitate) {
    // Passed to the walkers as extra delay in milliseconds. There is no EXPECT here: the test
    // passes if they still get through. The swim needs no startOn because the prison leads to it.
    constexpr double hesitation = 700;
    startOn("palace");
    walkthrough::crossPalace(*player, hesitation);
    startOn("prison_2");
    walkthrough::crossPrison(*player, hesitation);
    walkthrough::swimRiver(*player, hesitation);
}

}
}
