#include "game/achievements/catalogue.h"
#include "game/dialog/dialog_overlay.h"
#include "support/playing.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/minigames.h"
#include "walkthrough/phone.h"

namespace nightfolio {
namespace {

using namespace walkthrough;
using Identifiers = std::set<std::string>;

/// Earned only off the story's straight road.
const std::vector<std::string> sideAchievements{
    "achievementTheProfessional",  "achievementHottempered", "achievementSnakeCharmer", "achievementTheFool",
    "achievementTheChickenChaser", "achievementGameCritic",  "achievementUrbanLegend",
};

Identifiers sideIdentifiers() {
    Identifiers identifiers;
    for (const std::string& name : sideAchievements) identifiers.insert(achievementIdentifier(name));
    return identifiers;
}

TEST(SideAchievements, AreAllInTheCatalogue) {
    for (const std::string& name : sideAchievements) EXPECT_FALSE(achievementIdentifier(name).empty()) << name;
}

class StoryAchievements : public Playing {};

TEST_F(StoryAchievements, TheStraightRoadEarnsEveryOneButTheSideAchievements) {
    startAt("");
    playLegs(0, 999);
    ASSERT_TRUE(game().events.isTriggered("game.credits"));

    Identifiers expected;
    for (const auto& listing : achievementCatalogue().listings) expected.insert(listing.identifier);
    for (const std::string& side : sideIdentifiers()) expected.erase(side);
    EXPECT_EQ(game().record().achievements, expected);
}

/// One way off the road: where it starts, and what is played from there.
struct Detour {
    std::string achievement;
    std::string checkpoint;
    std::function<void(Driver&, Player&)> play;
};

/// Plays chapter one to its end, talking with Dov on the phone and in his office by these preferences.
auto withDov(std::vector<std::string> preferred) {
    return [preferred](Driver& driver, Player& player) {
        struct Dov {};
        const auto isDovOn = [&] {
            if (!player.game().dialog.isOpen()) return false;
            return player.findText("Who is this?") || player.findText("You lied about the game.");
        };
        int talks = 0;
        while (player.game().record().currentChapter == Chapter::chapter1) {
            player.beforeEachMove = [&] {
                if (isDovOn()) throw Dov{};
            };
            try {
                walkthrough::playLegs(player, driver, 0, 199);
            } catch (const Dov&) {
                player.beforeEachMove = {};
                if (++talks > 2) player.giveUp("Dov to have done talking");
                player.talk(preferred);
                if (player.isIn("cellphone.active")) player.pressBack();
                putPhoneAway(player);
            }
        }
        player.beforeEachMove = {};
        EXPECT_EQ(talks, 2) << "the call and the talk in his office";
    };
}

void readTheCatalogue(Driver&, Player& player) {
    constexpr Point page{270, 230};
    constexpr double turningTime = 1400;
    player.goTo("game.office.ray_office_catalog");
    for (int number = 1; number <= 6; ++number) {
        player.touch(page);
        if (number < 6) player.touchPicture("catalog/right.png");
        player.wait(turningTime);
    }
}

void chaseTheChicken(Driver&, Player& player) {
    InnerGamePlayer inner(player);
    inner.openLaptop("game.office.cubicles", {470, 200});
    if (!inner.dialog().empty()) inner.readDialog();
    if (inner.map() == "myhouse") {
        inner.talkTo("princessLetter");
        inner.takePortal("PortalHomeExit", "world");
    }
    inner.talkTo("chicken");
}

void pickTheWrongCard(Driver&, Player& player) {
    const auto isFooled = [&] {
        return player.game().record().achievements.contains(achievementIdentifier("achievementTheFool"));
    };
    InnerGamePlayer inner(player);
    inner.openLaptop("game.office.cubicles", {470, 200});
    // The first card may be free to choose; the wrong one shows when the next is asked for.
    for (int picks = 0; !isFooled() && pickCard(player, false); ++picks) {
        if (picks == 4) player.giveUp("a card to be followed");
    }
}

void feedTheSnake(Driver&, Player& player) {
    feedSnake(player, 21);
}

void laughAtTheJoke(Driver&, Player& player) {
    player.touch({253, 158});
}

void PrintTo(const Detour& detour, std::ostream* out) {
    *out << detour.achievement << " from " << detour.checkpoint;
}

class Detours : public Playing, public testing::WithParamInterface<Detour> {};

TEST_P(Detours, EarnTheirOwnSideAchievementAndNoOther) {
    const Detour& detour = GetParam();
    startAt(detour.checkpoint);
    detour.play(*driver, *player);
    const std::string identifier = achievementIdentifier(detour.achievement);
    player->watchUntil([&] { return game().record().achievements.contains(identifier); }, detour.achievement, 10'000);
    player->wait(1000);

    Identifiers earned;
    std::ranges::set_intersection(game().record().achievements, sideIdentifiers(), std::inserter(earned, earned.end()));
    EXPECT_EQ(earned, Identifiers{identifier});
}

INSTANTIATE_TEST_SUITE_P(
    SideAchievements, Detours,
    testing::Values(Detour{"achievementTheProfessional", "chapter1",
                           withDov({"Who is this?", "I'm on my way.", "Yes, and now I want the truth.",
                                    "Tell me about the game.", "Why cancel this one?"})},
                    Detour{"achievementHottempered", "chapter1",
                           withDov({"This had better be worth it.", "Can't it wait until morning?",
                                    "Me? I never left this chair.", "Tell me about the game.",
                                    "All your games are bad."})},
                    Detour{"achievementSnakeCharmer", "chapter1/office/ray_office", feedTheSnake},
                    Detour{"achievementTheFool", "chapter1/office/innergame-fortune", pickTheWrongCard},
                    Detour{"achievementTheChickenChaser", "chapter1/office/innergame", chaseTheChicken},
                    Detour{"achievementGameCritic", "chapter1/office/ray_office", readTheCatalogue},
                    Detour{"achievementUrbanLegend", "chapter3/station/office_desk", laughAtTheJoke}),
    [](const auto& detour) { return detour.param.achievement.substr(std::string_view("achievement").size()); });

}
}
