#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/game.h"

namespace nightfolio {

/// A new game, standing in a quiet place with the HUD showing.
class InGame : public testing::Test {
protected:
    static constexpr const char* quietScene = "scene.game.office.storage_box";
    /// Where that scene has nothing to touch.
    static constexpr Point nowhere{500, 24};

    InGame() {
        driver.gotoScene(quietScene);
        driver.wait(500);
    }

    Game& game() { return driver.game(); }
    bool isShown(std::string_view text) const {
        return std::ranges::any_of(driver.texts(), [&](const auto& shown) { return shown.name == text; });
    }

    Driver driver;
};

}
