/*
 * Walks the hero through the office level's house, world and castle town, and checks what the
 * level remembers when he leaves, returns or loses the app. Two ways back matter: leaveAndReturn()
 * keeps the running game, while crashAndReturn() restarts and reads the saved file, so it shows
 * what really reached the save. Positions are compared as tiles, either where a portal sets him
 * down or where he walked. Most tests begin in the house, whose door stays shut until the letter
 * has been talked to.
 */
#include "office_fixture.h"

namespace nightfolio {
namespace {

using namespace innergame;

using OfficeLevelTest = InOfficeLevel;

TEST_F(OfficeLevelTest, ItIsPlayedFromItsCoverToItsCrash) {
    // With this flag cleared, the play button leads through the intro pictures, so the run takes
    // them in too.
    game().edit().innergame.intro = false;
    playLegs(130, 130);
    EXPECT_TRUE(game().innergame.hasSeenCover("office"));
    player->goTo("game.office.cubicles");
}

TEST_F(OfficeLevelTest, ThePostComesOnceAndTheDoorWaitsForTheLetter) {
    inner->start();
    EXPECT_EQ(inner->dialog(), "mailDeliver");
    EXPECT_FALSE(music().ends_with("Thaxted_.mp3"));
    inner->readDialog();
    EXPECT_TRUE(music().ends_with("Thaxted_.mp3"));

    // use() succeeds at the shut door as well, so its result cannot tell whether the door opened.
    // That no load has begun does.
    ASSERT_TRUE(inner->use("PortalHomeExit"));
    EXPECT_FALSE(manager().isLoading());
    ASSERT_TRUE(inner->use("princessLetter"));
    EXPECT_FALSE(player->findPicture("letter.png"));
    leaveAndReturn();
    EXPECT_EQ(inner->dialog(), "");
    EXPECT_FALSE(player->findPicture("letter.png"));

    inner->takePortal("PortalHomeExit", "world");
    EXPECT_EQ(heroTile(), Tile(52, 67));
    inner->takePortal("PortalHome1", "myhouse");
    EXPECT_EQ(heroTile(), Tile(13, 15));
}

TEST_F(OfficeLevelTest, EverySpeakerCanBeReachedAndHasSomethingToSay) {
    const auto talkToAll = [this] {
        std::set<std::string> names;
        for (const auto& actor : inner->actors()) {
            if (actor->name == Actor::npcName && actor->myName != "witch") names.insert(actor->myName);
        }
        // Keeps the loop from passing on a map with few or no speakers. Names are held in a set,
        // so actors that share one are talked to once; the witch has a test of her own.
        EXPECT_GE(names.size(), 9u);
        for (const std::string& name : names) inner->talkTo(name);
    };
    enterHouse();
    talkToAll();
    inner->takePortal("PortalHomeExit", "world");
    // Counted after the house and before the town, so the one new achievement must come from the
    // talks in the world.
    const size_t earned = game().record().achievements.size();
    talkToAll();
    EXPECT_EQ(game().record().achievements.size(), earned + 1) << "the chicken's";
    inner->takePortal("PortalCastleInside", "castletown");
    inner->readDialog();
    talkToAll();
    inner->takePortal("PortalCastleOutside", "world");
    EXPECT_EQ(heroTile(), Tile(40, 62));
}

TEST_F(OfficeLevelTest, TheFortuneTellerCallsUntilSheIsHeardAndThenWalksToHerTable) {
    enterWorld();
    inner->takePortal("PortalCastleInside", "castletown");
    // He leaves with her call unread, so it must open again on his return. Once read, it stays
    // silent and she is found at her table.
    leaveAndReturn();
    ASSERT_EQ(inner->dialog(), "townEvent1");
    const auto witch = inner->actors("witch").at(0);
    EXPECT_EQ(witch->tile(), Tile(18, 30));
    inner->readDialog();
    player->wait(6000);
    // exactTile() can hold a fraction of a tile, so this equality also shows that her walk is
    // over.
    EXPECT_EQ(witch->exactTile(), Tile(10, 24));
    leaveAndReturn();
    EXPECT_EQ(inner->dialog(), "");
    EXPECT_EQ(inner->actors("witch").at(0)->tile(), Tile(10, 24));
}

TEST_F(OfficeLevelTest, TheHeroAlwaysComesBackToATileHeCanStandOn) {
    const Tile start{13, 11};
    enterHouse();
    crashAndReturn();
    EXPECT_EQ(heroTile(), start) << "no position was ever saved";

    inner->walkTo({16, 13});
    leaveAndReturn();
    EXPECT_EQ(heroTile(), Tile(16, 13));

    inner->use("PortalHomeExit");
    crashAndReturn();
    EXPECT_EQ(heroTile(), start) << "the door that did not open has its mark on another map";

    game().edit<HeroPlace>() = {.positionMap = "myhouse", .playerPositionX = 6, .playerPositionY = 10};
    crashAndReturn();
    EXPECT_EQ(heroTile(), start) << "the saved tile is in a wall";

    inner->talkTo("princessLetter");
    inner->takePortal("PortalHomeExit", "world");
    // The save made after this walk does not hold (50, 70): he returns to (52, 67), where the door
    // of his house set him down.
    inner->walkTo({50, 70});
    crashAndReturn();
    EXPECT_EQ(inner->map(), "world");
    EXPECT_EQ(heroTile(), Tile(52, 67));
}

TEST_F(OfficeLevelTest, AFacingServesOneArrivalOnly) {
    const auto heroFrame = [this] { return dynamic_cast<Sprite&>(*inner->hero()->children().front()).frame(); };
    enterHouse();
    // The order matters: the empty facing comes second, so a facing left over from the first load
    // would show as frame 13 instead of 1.
    for (const auto& [facing, frame] : {std::pair{facingUp, 13}, {"", 1}}) {
        manager().loadNewMap("myhouse", facing);
        inner->waitForMap("myhouse");
        EXPECT_EQ(heroFrame(), frame);
    }
}

TEST_F(OfficeLevelTest, LeavingDuringALoadKeepsTheOldMap) {
    enterHouse();
    inner->talkTo("princessLetter");
    // use() does not wait for the new map as takePortal() does, so he leaves while the world is
    // still loading. The door must work again afterwards.
    inner->use("PortalHomeExit");
    leaveAndReturn();
    EXPECT_EQ(inner->map(), "myhouse");
    inner->takePortal("PortalHomeExit", "world");
}

TEST_F(OfficeLevelTest, ASaveThatNamesNoMapOfItsLevelCannotBePlayed) {
    enterHouse();
    // The palace is a map of the devove level, so under the office level it is refused just like
    // an empty name.
    for (const auto& [map, isPlayable] : {std::pair{"world", true}, {"palace", false}, {"", false}}) {
        game().edit().innergame.currentMap = map;
        game().save();
        EXPECT_EQ(game().hasSavedGame(), isPlayable) << map;
    }
}

}
}
