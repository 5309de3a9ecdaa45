/*
 * Plays pieces of three levels, starts a new game without restarting the app, and plays the same
 * pieces again to see that nothing carries over. Each leg goes through enter(), which shows the
 * level's cover if that level is not the current one, then loads the map straight from an office
 * scene. The first half must leave real traces behind, so its assertions end the test before the
 * second half could pass for nothing.
 */
#include "game/flow.h"
#include "support/playing.h"
#include "walkthrough/inner_conference.h"
#include "walkthrough/inner_devove.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/inner_studio.h"

namespace nightfolio {
namespace {

using platform::Tile;

/// The maps remember their story as long as the app runs. A new game in the same run finds them as they first were.
class NewGameInTheSameRun : public Playing {
protected:
    void SetUp() override {
        startAt("chapter1/office/innergame");
        inner.emplace(*player);
    }
    /// Through the level's cover the first time, and from a laptop's scene, as the story would come to it.
    void enter(const std::string& level, const std::string& map) {
        if (!game().innergame.isCurrentLevel(level)) {
            leaveForTheOffice();
            game().flow.gotoInnerGame(level);
            player->wait(300);
            inner->start();
        }
        leaveForTheOffice();
        game().flow.gotoInnerGameMap(level, map);
        inner->waitForMap(map);
    }
    void leaveForTheOffice() {
        player->settle();
        game().flow.gotoGameScene("game.office.storage_box", Effect::none);
        player->settle();
    }
    // A missing man comes back as Tile{}, which matches neither of the expected tiles, so his
    // absence fails the comparison instead of reading an empty list.
    Tile maskedMan() const {
        const auto found = inner->actors("maskedMan");
        return found.empty() ? Tile{} : found[0]->tile();
    }

    std::optional<walkthrough::InnerGamePlayer> inner;
};

TEST_F(NewGameInTheSameRun, FindsTheMaskedManTheQuizAndTheLapsAsTheyFirstWere) {
    enter("devove", "palace");
    walkthrough::sneakThroughGallery(*player);
    enter("devove", "palace");
    ASSERT_EQ(maskedMan(), Tile(9, 29)) << "a second visit is spared his run from the corridor";

    enter("studio", "castletown");
    ASSERT_TRUE(inner->use("PortalMusicianHouse"));
    walkthrough::answerQuestion(*player);
    walkthrough::answerQuestion(*player);

    // Two laps and two right answers leave both puzzles open. A count that outlived the new game
    // would stand at 2 + 1 = 3 after the single lap or answer below.
    enter("conference", "graveyard");
    walkthrough::walkTombLap(*inner, *player);
    walkthrough::walkTombLap(*inner, *player);
    ASSERT_FALSE(walkthrough::hasTombFallen(*inner));

    // The driver is not restarted here, so objects in memory live on; the new game itself has to
    // reset them.
    leaveForTheOffice();
    game().flow.gotoScene("scene.menu");
    player->settle();
    game().startNewAndGo();
    enter("devove", "palace");
    EXPECT_EQ(maskedMan(), Tile(26, 13)) << "waiting in the corridor";

    enter("studio", "castletown");
    ASSERT_TRUE(inner->use("PortalMusicianHouse"));
    walkthrough::answerQuestion(*player);
    EXPECT_NE(inner->dialog(), "questionsFinal") << "one right answer after two of the last game";

    enter("conference", "graveyard");
    walkthrough::walkTombLap(*inner, *player);
    EXPECT_FALSE(walkthrough::hasTombFallen(*inner)) << "one lap after two of the last game";
}

}
}
