/*
 * A chess king lies under a screwed-down grill. The first opening takes the screwdriver and sets
 * an event, after which a tap is enough. One flag, _openingGrill, covers both opening and closing,
 * so no two slides run at once and the king can't be taken in the middle of one. Going back slides
 * the grill shut before the scene changes.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/dining/grill/";
constexpr const char* unscrewed = "mansion.dining_grill";
constexpr Point closed{194, 78};
// At rest the grill covers x 194 to 407, with the king at 268 to 292 beneath it. Moved to x 20 it
// ends at 233, which leaves the king clear.
constexpr Point lifted{20, 70};

/// The grill in the dining room's floor, and what lies under it.
class MansionDiningGrill final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        // Both are reset so that nothing remains from an earlier creation; an empty _screws tells
        // openGrill() that there is nothing to fade out.
        _openingGrill = false;
        _screws = {};
        addBackground(folder + "wooden_floor.jpg");
        if (!game.inventory.hasPickedUpItem("Mansion.Piece2")) {
            const auto king = addPicture(folder + "king_grill.png", {268, 159, 24, 53});
            king->onTap([this, king] {
                if (_openingGrill) return;
                king.remove();
                game.inventory.openAndPickUp("Mansion.Piece2");
            });
        }
        // Added after the king and before the bolts, so the grill lies between them.
        _grill = addPicture(folder + "grill.png", {closed.x, closed.y, 213, 212}, [this] { tapGrill(); });
        if (!game.events.isTriggered(unscrewed)) _screws = addPicture(folder + "bolt.png", {202, 86, 198, 197});
        addBackButton([this] { closeGrill(); });
    }

    void tapGrill() {
        if (game.events.isTriggered(unscrewed)) return openGrill();
        // withItem() gives back an action, which is called right away by the last pair of
        // brackets.
        withItem({.item = "Screwdriver",
                  .onUse =
                      [this] {
                          openGrill();
                          game.inventory.discard("Screwdriver");
                      },
                  .onWrongItem = say("I can't use this here"),
                  .onNoItem = say("What's down there?")})();
    }

    void openGrill() {
        constexpr double fadeTime = 300;
        if (_openingGrill) return;
        _openingGrill = true;
        // Recorded before the animation, so leaving halfway doesn't ask for the screwdriver again.
        game.events.trigger(unscrewed);
        const auto slide = [this] {
            // The grill rises by 8 first and only then slides 174 to the left; closeGrill() undoes
            // the two moves in reverse order.
            timeline.tween(_grill, {.y = lifted.y, .time = 200, .onComplete = [this] {
                                        timeline.tween(_grill, {.x = lifted.x, .time = 1200, .onComplete = [this] {
                                                                    _openingGrill = false;
                                                                }});
                                    }});
        };
        if (!_screws) return slide();
        timeline.tween(_screws, {.alpha = 0, .time = fadeTime, .onComplete = slide});
    }

    // While the screws are in, the grill can't have moved, so the scene is left at once. Otherwise
    // the two moves take 1400 in all before leave() runs.
    void closeGrill() {
        if (!game.events.isTriggered(unscrewed)) return leave();
        if (_openingGrill) return;
        _openingGrill = true;
        timeline.tween(_grill, {.x = closed.x, .time = 1200, .onComplete = [this] {
                                    timeline.tween(_grill, {.y = closed.y, .time = 200, .onComplete = [this] {
                                                                _openingGrill = false;
                                                                leave();
                                                            }});
                                }});
    }

    void leave() { game.flow.gotoGameScene("game.mansion.dining", Effect::fade, 400); }

    Ref<Picture> _grill;
    Ref<Picture> _screws;
    bool _openingGrill = false;
};

const RegisterScene<MansionDiningGrill> registered{"scene.game.mansion.dining_grill"};

}
}
