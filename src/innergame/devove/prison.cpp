/*
 * Lets the hero walk until he stands on the cell door's tile, then takes the pad from him and
 * plays the king's story. The story is a chain of dialogs from "kingD1" to "kingD6": the end of
 * each moves or turns the king and opens the next, and the end of the last loads the second
 * prison.
 */
#include "game/achievements/achievements.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile cellDoor{27, 6};

/// The true king tells his story, pacing his cell, and gives the hero his ring.
class Prison final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        manager.restartMusic("assets/music/innergame/Relent.mp3");
        loadTileMap("prison");
        newPlayer({25, 4});
        iPortalSetup();
        // The king's handlers are registered before the watch below can open "kingD1", whose end
        // they wait for.
        addKing();
        _untilMet = timeline.everyFrame([this] {
            if (player->tile() != cellDoor) return;
            // The watch ends at once, or the next frame would find him on the same tile and open
            // the dialog again.
            _untilMet.cancel();
            player->disableDpad();
            player->walkSpriteTo(cellDoor, Player::timePerTile / 2);
            dialogs.show("kingD1");
        });
    }

    void addKing() {
        const auto king = newNPC({.myName = "kingD6",
                                  .url = "king(prisioner).png",
                                  .tile = {32, 5},
                                  .sequence = facingRight,
                                  .timeAnimation = 500,
                                  .speed = 1000,
                                  .timeIdle = 500});
        // The inner handler runs long after addKing has returned, so it copies the king, the goal
        // and the name; only the outer lambda, called just below, may hold references.
        const auto paceAfter = [&](const std::string& ended, Tile goal, const std::string& next) {
            afterDialog(ended, [=, this] {
                king->move(goal);
                dialogs.show(next);
            });
        };
        paceAfter("kingD1", {29, 6}, "kingD2");
        paceAfter("kingD2", {29, 7}, "kingD3");
        paceAfter("kingD3", {30, 5}, "kingD4");
        paceAfter("kingD4", {29, 6}, "kingD5");
        afterDialog("kingD5", [=, this] {
            game.achievements.unlock("achievementNoseyReporter");
            game.stage.play("assets/sounds/innergame/move.mp3");
            dialogs.show("kingD6");
            king->animation(facingLeft);
        });
        afterDialog("kingD6", [this] { manager.loadNewMap("prison_2", facingLeft); });
    }

    void portal(const std::string& name) override {
        if (name == "nil") manager.loadNewMap("palace", facingDown);
    }

    FrameTick _untilMet;
};

const RegisterMap<Prison> registered{"innergame.devove.prison"};

}
}
