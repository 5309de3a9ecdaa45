/*
 * Shows the crime scene and ends the chapter once the laptop's level is done. The laptop leads
 * first to its password scene, then straight to the inner game, and finally nowhere, depending on
 * what has been finished. When the player comes in with the level finished, onEnter shows a
 * closing caption, and the tap on it starts the next chapter.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/zorizov/garage/";
constexpr const char* level = "zorizov";
constexpr Box laptop{262, 142, 62, 50};
constexpr double nightfallTime = 2500;

/// Where Zorizov died, and where the second day ends.
class ZorizovGarage final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        addCaptions({
            {{140, 84, 104, 96}, "Blood on the walls, higher than my head. Somebody wanted this to look like rage."},
            {{392, 112, 110, 150}, "The crime-scene team, sifting for any scrap of evidence. So far: one sock."},
            {{196, 252, 190, 62}, "Poor Zorizov. He never stood a chance. He didn't even get to finish his coffee."},
            {{92, 196, 102, 122}, "She's busy looking for evidence. I'd hate to become some."},
        });
        addPicture(folder + "laptop.png", laptop, [this] { useLaptop(); });
        // Has the same box as the laptop and is added later, so it covers it. The check is made
        // once, at creation.
        if (game.innergame.hasFinishedLevel(level)) addPicture(folder + "crash_garage.png", laptop);
        addBackButton("game.zorizov.front_closer");
    }

    void onEnter() override {
        // The closing caption comes back on each entry with the level finished, so a player who
        // leaves without tapping it gets another chance.
        if (!game.innergame.hasFinishedLevel(level)) return;
        // Only the player's tap ends the day: a caption that goes with a scene change must not start another.
        game.hud.showCaption({.text = "Three rings, three bodies, and it's late. I should head home and get some rest "
                                      "while I still know the way.",
                              .filterTouch = true,
                              .callback = [this] {
                                  if (isOnStage()) endChapter();
                              }});
    }

    void useLaptop() {
        // The checks run from the latest state to the earliest. The finished level has to come
        // first, because the password puzzle is finished by then too and would send the player
        // into the level again.
        if (game.innergame.hasFinishedLevel(level)) return;
        if (game.puzzles.hasFinished("zorizov.laptop")) return game.flow.gotoInnerGame(level);
        game.flow.gotoGameScene("game.zorizov.garage_laptop");
    }

    void endChapter() {
        // The new chapter is set up before the change of scene, so the room opens with chapter 3
        // already begun.
        game.flow.beginChapterAsleep(Chapter::chapter3, "apartment", "game.apartment.room");
        game.flow.gotoGameScene("game.apartment.room", Effect::fade, nightfallTime);
    }
};

const RegisterScene<ZorizovGarage> registered{"scene.game.zorizov.garage"};

}
}
