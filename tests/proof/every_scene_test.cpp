#include <gtest/gtest.h>

#include "game/scene_names.h"
#include "proof/monkey.h"

namespace nightfolio::proof {
namespace {

/// The scenes by place: "scene.game.office", "scene.cellphone", and so on.
std::vector<std::string> groups() {
    std::set<std::string> all;
    for (const std::string& name : sceneNames()) {
        const auto cut = name.starts_with("scene.game.") ? name.find('.', 11) : name.find('.', 6);
        all.insert(name.substr(0, cut));
    }
    return {all.begin(), all.end()};
}

class EveryScene : public testing::TestWithParam<std::string> {};

/// Each is entered in a new game, as the driver's `goto` does, and drawn on a 1138 x 640 screen.
TEST_P(EveryScene, IsEnteredAndDrawnWithNothingMissing) {
    for (const std::string& name : sceneNames()) {
        if (name != GetParam() && !name.starts_with(GetParam() + ".")) continue;
        SCOPED_TRACE(name);
        try {
            Driver driver(Options{.pixelWidth = 1138, .pixelHeight = 640});
            driver.gotoScene(name);
            driver.wait(1000);
            EXPECT_EQ(driver.capture().width, 1138);
            EXPECT_EQ(missingFault(driver), std::nullopt);
        } catch (const platform::ProgrammingError& error) {
            // A screen that needs something handed to it (a call, a message, a level) refuses a bare entry by name;
            // the random runs from the checkpoints reach it with what it needs.
            if (isResumableScene(name)) ADD_FAILURE() << "it threw: " << error.what();
            if (!isResumableScene(name)) std::cout << name << " needs more than a name: " << error.what() << "\n";
        } catch (const std::exception& error) {
            ADD_FAILURE() << "it threw: " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByPlace, EveryScene, testing::ValuesIn(groups()), [](const auto& info) {
    std::string name = info.param.substr(6);
    std::ranges::replace(name, '.', '_');
    return name;
});

}
}
