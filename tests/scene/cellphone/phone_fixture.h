/*
 * Sets up a fresh game with the phone in hand, and gives the phone tests a driver, a player and a
 * restart that loads the save and goes on from it.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/flow.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "platform/platform.h"
#include "walkthrough/phone.h"

namespace nightfolio {

/// The detective, phone in pocket, in a room where nothing happens by itself.
class WithPhone : public testing::Test {
protected:
    static constexpr const char* room = "game.office.storage";

    WithPhone() {
        game().startNew();
        game().edit().showChapterHeading = false;
        game().edit().hasMobilePhone = true;
        game().maps.setCurrentPlace("office");
        enter(room);
    }

    Game& game() const { return driver.game(); }
    Phone& phone() const { return game().phone; }

    void enter(const std::string& scene) {
        game().flow.gotoGameScene(scene);
        player.settle();
    }
    void restartAndContinue() {
        driver.restart();
        player.settle();
        // A failed load ends only this method, not the test that called it.
        ASSERT_TRUE(game().load());
        game().go();
        player.settle();
    }

    // Declared before the player, which is built on it.
    Driver driver;
    walkthrough::Player player{driver};
};

}
