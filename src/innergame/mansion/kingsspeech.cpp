/*
 * Stages the closing scene on the castle town's tiles, with a camera that stays put and no player
 * to move. The court and a random crowd are placed at once, and the king's speech opens after four
 * seconds. Three seconds after it has been read, a veil dims the town while the final animation
 * plays, and once the veil is down a tap leads to the credits.
 */
#include "game/flow.h"
#include "game/ui/ui.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile cameraTile{18, 9.5};
constexpr Tile endingTile{18, 13};
constexpr double speechDelay = 4000;
constexpr double endingDelay = 3000;
constexpr double endingTime = 2000;
constexpr double veilTime = 1000;
constexpr int endingFrames = 30;
constexpr int peasantLooks = 7;

/// The inner game's ending: the king thanks the hero before the whole town.
class KingsSpeech final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        loadTileMap("castletown");
        engine.placeCamera(cameraTile);
        iObjectsSetup();
        iPortalSetup();
        manager.restartMusic("assets/music/innergame/Fanfare.mp3");
        addCourt();
        addCrowd();
        timeline.after(speechDelay, [this] { dialogs.show("welcome"); });
        afterDialog("welcome", [this] { timeline.after(endingDelay, [this] { showEnding(); }); });
    }

    void addCourt() {
        newNPC({"king", "king.png", {18, 10}});
        // An ordinary NPC and not the `player`, so `heroTile` gives nothing and no position is
        // saved on leaving.
        newNPC({"hero", "player.png", {20, 9.5}});
        newNPC({"princess", "princess.png", {21, 9.5}});
        newNPC({"musician", "musician.png", {15, 9.5}});
        newNPC({"witch", "witch.png", {16, 9.5}});
        newNPC({"general", "general.png", {15.5, 10}});
    }

    void addCrowd() {
        for (int column = 10; column <= 26; ++column) {
            // The outer columns, 10 to 13 and 23 to 26, reach down to row 24 and the middle ones
            // only to row 14, all from row 12.
            const int lastRow = column <= 13 || column >= 23 ? 24 : 14;
            // Counts in half rows to keep the loop in whole numbers: 24 to 28 gives rows 12, 12.5
            // and so on to 14. That is 5 peasants in each of 9 middle columns and 25 in each of 8
            // outer ones, 245 in all.
            for (int halfRows = 2 * 12; halfRows <= 2 * lastRow; ++halfRows) {
                const std::string kind = game.random.integer(0, 1) ? "femalepeasant" : "malepeasant";
                const std::string look = std::to_string(game.random.integer(1, peasantLooks));
                newNPC({"peasant", kind + look + ".png", Tile(column, halfRows / 2.0), facingUp});
            }
        }
    }

    void showEnding() {
        const auto veil = game.ui.newRectFullScreen(black);
        // Inserted before the animation, so that it lies behind it.
        layer->insert(veil);
        veil->alpha = 0;
        timeline.tween(veil, {.alpha = 0.5, .time = veilTime, .onComplete = [this] { awaitTap(); }});

        const auto ending =
            add<Sprite>(SpriteSheet{"assets/images/innergame/mansion/theend.png", 324, 212},
                        std::vector<FrameSequence>{{"theend", frameRange(1, endingFrames), endingTime, 1}});
        ending->anchor = {0.5, 1};
        // The layer does not scroll with the map, so the place is worked out from the camera's: 0
        // columns and 3.5 rows from its tile.
        ending->moveTo(platform::MapCamera::originFor(laptopScreen) + (endingTile - cameraTile) * platform::tileSize);
        ending->isNearestFiltered = true;
        ending->play("theend");
    }

    void awaitTap() {
        layer->insert(game.ui.newTouchFullScreen([this](const TouchEvent& event) {
            // Further taps while the scene is already leaving must not ask for the credits again.
            if (event.isUp() && !game.flow.isLeaving()) game.flow.gotoInnerGameScene("innergame.credits");
            return true;
        }));
    }
};

const RegisterMap<KingsSpeech> registered{"innergame.mansion.kingsspeech"};

}
}
