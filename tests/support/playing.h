#pragma once

#include <gtest/gtest.h>

#include "game/flow.h"
#include "game/hud.h"
#include "walkthrough/legs.h"

namespace nightfolio {

/// The whole game and a player, for the tests of a place. Nothing that it asks for may be missing.
class Playing : public testing::Test {
protected:
    /// With no checkpoint it starts in the menu.
    void startAt(const std::string& checkpoint) { startAt(Options{.checkpoint = checkpoint}); }
    void startAt(const Options& options) {
        driver.emplace(options);
        player.emplace(*driver);
        player->wait(500);
    }
    void TearDown() override { EXPECT_EQ(driver->missing(), std::set<std::string>{}); }

    Game& game() { return driver->game(); }
    bool isShown(std::string_view part) const { return player->findText(part).has_value(); }
    void playLegs(int first, int last) { walkthrough::playLegs(*player, *driver, first, last); }

    /// Closes the app and continues the game, leaving the scene's first caption unread.
    void restart() {
        driver->restart();
        player->settle();
        player->waitUntil([this] { return player->findPicture("menu/continue.png").has_value(); }, "the menu");
        player->tap(player->findPicture("menu/continue.png")->center());
        player->waitUntil([this] { return !player->isIn("menu"); }, "the game to go on");
    }

    /// Whether a touch there brings up a caption that holds these letters.
    bool answers(Point position, std::string_view part) {
        player->settle();
        player->tap(position);
        player->wait(2000);
        return isShown(part);
    }

    std::optional<Driver> driver;
    std::optional<walkthrough::Player> player;
};

}
