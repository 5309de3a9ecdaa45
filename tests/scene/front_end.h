#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/game.h"

namespace nightfolio {

/// The game as it is launched, standing at the main menu.
class FrontEnd : public testing::Test {
protected:
    FrontEnd() { driver.wait(600); }
    void TearDown() override { EXPECT_EQ(driver.missing(), std::set<std::string>{}); }

    Game& game() { return driver.game(); }

    bool reads(std::string_view text) const {
        return std::ranges::any_of(driver.texts(), [&](const auto& shown) { return shown.name == text; });
    }
    std::optional<Box> picture(std::string_view pathEnd) const {
        for (const auto& shown : driver.pictures()) {
            if (shown.name.ends_with(pathEnd)) return shown.box;
        }
        return std::nullopt;
    }
    void press(std::string_view pathEnd, double thenWait = 600) {
        ASSERT_TRUE(picture(pathEnd)) << pathEnd;
        driver.tap(picture(pathEnd)->center());
        driver.wait(thenWait);
    }
    void relaunch() {
        driver.restart();
        driver.wait(600);
    }
    /// How long it takes until the scene is the current one; a minute if it never is.
    double timeUntil(const std::string& scene) {
        int frames = 0;
        for (; frames < 1800 && driver.scene() != scene; ++frames) driver.wait(1);
        return frames * platform::Clock::frameTime;
    }

    Driver driver;
};

}
