/*
 * Touches the office shelf spot by spot and compares each remark, then enters the catalogue.
 */
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using RayOfficeShelf = Investigation;

TEST_F(RayOfficeShelf, EachPartOfTheShelfHasItsRemark) {
    visit("ray_office", "ray_office_shelf");
    const std::pair<Point, std::string_view> remarks[]{
        {{180, 95}, "Nothing interesting in these books"},
        {{255, 95}, "A very strange statue"},
        {{187, 285}, "Nothing interesting in these books"},
        {{340, 310}, "Nothing interesting in these books"},
        {{479, 188}, "These are empty"},
    };
    for (const auto& [position, remark] : remarks) {
        EXPECT_TRUE(answers(position, remark)) << position.x << ", " << position.y;
        // The pause lets one remark go before the next spot is touched.
        player->wait(2000);
    }
    // The finger is held down, not tapped, until the catalogue opens.
    player->down({340, 95});
    player->watchUntilIn("game.office.ray_office_catalog");
}

}
}
