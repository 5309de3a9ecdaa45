/*
 * Carries the hero through three maps by water, with nobody steering him. Each map lays its tiles,
 * puts a swimmer on them and chains timed swims through their completion callbacks; in the first
 * two the chain ends by asking the manager for the next map. In the third the chain ends in a
 * splash and a conversation, whose last part finishes the level. The shared base class holds the
 * swimmer and reports his tile as the hero's.
 */
#include "innergame/devove/swimmer.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr const char* waterfallSound = "assets/sounds/innergame/Waterfall.mp3";

/// A cut-scene in which the water carries the hero along.
class DriftMap : public InnerGameMap {
public:
    using InnerGameMap::InnerGameMap;

protected:
    /// Saved on leaving, though each drift starts again from its mark.
    std::optional<Tile> heroTile() const override { return swimmer ? std::optional(swimmer->tile()) : std::nullopt; }

    /// The camera starts on `camera` and then follows him.
    void addSwimmer(Tile tile, Swimmer::Stroke stroke, std::optional<Tile> camera = {}) {
        swimmer = engine.addMapSprite<Swimmer>("player", tile, stroke);
        engine.placeCamera(camera.value_or(tile));
        engine.followSprite(swimmer);
    }

    void swimBy(Point tiles, double time, Action then) {
        // The offset counts from where he is at the call, so chained swims add up: {2, 0} and then
        // {0, -8} end two columns and minus eight rows from the mark.
        swimmer->walkSpriteTo(swimmer->tile() + tiles, time, std::move(then));
    }

    Ref<Swimmer> swimmer;
};

/// Along the moat and into the river.
class WorldPrisonExit final : public DriftMap {
    using DriftMap::DriftMap;

    void loadMap() override {
        loadTileMap("world");
        addSwimmer(arrivalMark("PortalCastleRightOutside"), Swimmer::Stroke::crawl);
        musicFadeIn("assets/sounds/innergame/RiverNoise.mp3");
        swimBy({2, 0}, 700, [this] { swimBy({0, -8}, 2000, [this] { leave(); }); });
    }

    void leave() {
        constexpr double time = 1000;
        swimBy({4, 0}, time, [this] { musicFadeOut(time); });
        // Asked for as the last swim begins, not after it, so the screen darkens during the same
        // 1000 ms in which he drifts on.
        manager.loadNewMap("waterFallPrison", "", time);
    }
};

/// To the brink, and over it.
class WaterFallPrison final : public DriftMap {
    using DriftMap::DriftMap;

    void loadMap() override {
        constexpr double fallsColumn = 21;
        loadTileMap("waterfallPrison");
        addSwimmer(arrivalMark("PortalCastleRightOutside"), Swimmer::Stroke::flailing);
        musicFadeIn(waterfallSound);
        // The distance is worked out from his mark so that he ends on column 21 wherever it lies:
        // from column 5 he would swim 16 tiles. The time stays at 4500 ms, so a nearer mark makes
        // him slower.
        swimBy({fallsColumn - swimmer->tileX(), 0}, 4500, [this] { swimBy({0, 16}, 4000, [this] { dwindle(); }); });
    }

    void dwindle() {
        constexpr double time = 2000;
        // The camera lets go of him first, or it would travel along with the fall.
        engine.followSprite({});
        swimmer->walkSpriteTo(swimmer->atHeight(900), time);
        timeline.tween(swimmer->figure(), {.alpha = 0, .xScale = 0.5, .yScale = 0.5, .time = time});
        manager.loadNewMap("waterFallMusician", "", time);
    }
};

/// Into the pool, beside which the musician is at work on his ballad. His last words end the level.
class WaterFallMusician final : public DriftMap {
    using DriftMap::DriftMap;

    static constexpr int verses = 7;
    static constexpr int lastDialog = 10;

    static std::string dialogKey(int number) { return "musicianD" + std::to_string(number); }

    void loadMap() override {
        loadTileMap("waterfallPrison");
        const Tile mark = arrivalMark("WaterFallMusician");
        // He starts in the map's top row, four columns past the mark, while the camera is placed
        // on the mark's own row.
        addSwimmer({mark.x + 4, 0}, Swimmer::Stroke::crawl, mark + Point{4, 0});
        swimmer->walkSpriteTo(swimmer->atHeight(120), 1000, [this] { splash(); });
        newNPC({"musician", "musician.png", mark + Point{6.5, -1}});
        playRiff();
        musicFadeIn(waterfallSound);
        // Links musicianD1 to musicianD10, each opening the next. Riffs follow numbers 1 to 7, so
        // with the one played on loading there are eight.
        for (int number = 1; number < lastDialog; ++number) {
            afterDialog(dialogKey(number), [=, this] {
                if (number <= verses) playRiff();
                dialogs.show(dialogKey(number + 1));
            });
        }
        afterDialog(dialogKey(lastDialog), [this] { manager.finishLevel("devove"); });
    }

    void splash() {
        const auto spray = engine.addMapSprite("splash", swimmer->atHeight(145))
                               ->addFigure<Sprite>(SpriteSheet{"assets/images/innergame/devove/splash.png", 80, 43});
        timeline.tween(spray, {.alpha = 0, .xScale = 0, .yScale = 0, .time = 500});
        game.stage.play("assets/sounds/innergame/splash.mp3");
        dialogs.show(dialogKey(1));
    }

    void playRiff() { game.stage.play("assets/sounds/innergame/guitar_riff.mp3"); }
};

// The last part of each name is what `loadNewMap` is given, and the middle part is the level, so a
// change here must be made there too.
const RegisterMap<WorldPrisonExit> moat{"innergame.devove.worldPrisonExit"};
const RegisterMap<WaterFallPrison> falls{"innergame.devove.waterFallPrison"};
const RegisterMap<WaterFallMusician> pool{"innergame.devove.waterFallMusician"};

}
}
