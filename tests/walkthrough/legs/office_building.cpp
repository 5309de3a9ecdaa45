/*
 * Gives the walkthrough the ways through the office building and plays two groups of legs in it. A
 * route names a scene, the next scene, the move between them and sometimes a condition on the
 * game; a leg names a goal, the test that it is met and the moves that meet it. The legs ask for a
 * scene with goTo, and the routes hold the touches that lead there. The clip used on the storage
 * room is taken by the group at 145, and the key found inside is spent by the group at 160.
 */
#include "game/state/office_progress.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// Both the clip and the walk through the opened door aim here, so the two stay in step if the door
// moves.
constexpr Point storageDoor{93, 190};

/// For a touch whose answer takes a while, and for scenes that move on by themselves.
Move waitFor(const std::string& scene, std::optional<Point> afterTouching = std::nullopt) {
    // Captures by copy, because the move is played long after the arguments of waitFor are gone.
    return [=](Player& player) {
        if (afterTouching) player.touch(*afterTouching);
        player.watchUntilIn(scene);
    };
}

Move wayTo(const std::string& scene) {
    return [=](Player& player) { player.goTo(scene); };
}

// Splits the hallway's ways: while isCubiclesLocked is false it leads to the cubicles, and once it
// is true to ray_entrance instead.
bool havePoliceCome(const Game& game) {
    return game.record<OfficeProgress>().isCubiclesLocked;
}

const RegisterRoutes routes{
    {"game.office.front", "game.office.entrance", waitFor("game.office.entrance")},
    {"game.office.entrance", "game.office.entrance_door", touchAt({290, 210})},
    {"game.office.entrance_door", "game.office.lobby", waitFor("game.office.lobby", Point{250, 200}),
     triggered("office.entrance.unlocked")},
    {"game.office.lobby", "game.office.lobby_elevator", waitFor("game.office.lobby_elevator")},
    {"game.office.lobby_elevator", "game.office.top_floor", waitFor("game.office.top_floor", Point{322, 210})},
    {"game.office.top_floor", "game.office.hallway", touchAt({440, 190})},
    {"game.office.hallway", "game.office.cubicles", touchAt({470, 190}), std::not_fn(havePoliceCome)},
    {"game.office.hallway", "game.office.ray_entrance", touchAt({272, 190}), havePoliceCome},
    {"game.office.ray_entrance", "game.office.hallway", backButton()},
    {"game.office.ray_entrance", "game.office.ray_office", touchAt({285, 180})},
    {"game.office.hallway", "game.office.storage", touchAt(storageDoor), triggered("office.hallway_door.unlocked")},
    {"game.office.storage", "game.office.hallway", backButton()},
    {"game.office.storage", "game.office.storage_box", touchAt({345, 235})},
    {"game.office.storage_box", "game.office.storage", backButton()},
};

// The route from the entrance door to the lobby stays shut until office.entrance.unlocked, so the
// talk with the guard has to come before the legs that walk further in.
const RegisterLegs arrival{
    110,
    {
        {"get past the guard", triggered("office.entrance.unlocked"),
         [](Player& player) {
             player.goTo("game.office.entrance_door");
             player.touchPicture("door/guard.png");
             player.talk({"Dov Rivaz"});
         }},
        {"meet Dov", triggered("office.introduction"), wayTo("game.office.lobby_elevator")},
        {"follow Dov to the crime scene's door", visited("game.office.hallway"), wayTo("game.office.hallway")},
    }};

const RegisterLegs storage{150,
                           {
                               {"pick the storage room's lock", triggered("office.hallway_door.unlocked"),
                                [](Player& player) {
                                    player.goTo("game.office.hallway");
                                    player.useItem("Office.Clip", storageDoor);
                                }},
                               {"take the spare key", pickedUp("Office.DeskKey"),
                                [](Player& player) {
                                    player.goTo("game.office.storage_box");
                                    player.touchPicture("storage/key.png");
                                }},
                           }};

}
}
