/*
 * Gives the chase maps their guards, the arrest and the "TRY AGAIN" screen. A guard who sees the
 * hero raises an alert and opens the dialog named by setArrest; its end runs the map's own action
 * and then shows the screen, where a tap reloads the map. A map may also call showTryAgain
 * directly, with no arrest.
 */
#include "innergame/devove/pursuit.h"

#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio::innergame {
namespace {

constexpr double tryAgainFadeTime = 1000;
constexpr double alertPanTime = 2000;
constexpr int alertLayer = platform::TileMapEngine::mainSpriteLayer + 1;

}

void PursuitMap::setArrest(const std::string& dialog, const std::string& facingAfter, Action then) {
    _arrestDialog = dialog;
    // An arrest leaves this true, so a map has to call setArrest at every load, or its guards
    // would raise alerts but open no dialog.
    _isArrested = false;
    afterDialog(dialog, [=, this] {
        if (then) then();
        // Also after a talk with a soldier, who saw nothing and so stopped nobody.
        player->disableDpad();
        showTryAgain(facingAfter, tryAgainFadeTime);
    });
}

Ref<NPC> PursuitMap::addGuard(const Patrol& patrol) {
    const auto guard = newNPC({.myName = "guards",
                               .url = patrol.url,
                               .tile = patrol.from,
                               .sequence = patrol.facing,
                               .path = {patrol.from, patrol.to},
                               .timeAnimation = 800,
                               .speed = 500,
                               .event = patrol.isHeld});
    guard->setGuard([this, guard] {
        showAlert(guard->tile());
        // When two guards see him, both raise an alert but only the first finds false here and
        // opens the dialog.
        if (!std::exchange(_isArrested, true)) dialogs.show(_arrestDialog);
    });
    return guard;
}

void PursuitMap::showAlert(Tile guard) {
    const auto alert = engine.addMapSprite("alert", guard - Point{0, 1});
    alert->addFigure<Sprite>(SpriteSheet{charactersFolder + "alert.png", 32, 32});
    engine.putSpriteOnLayer(alert, alertLayer);
    // The sign rises by a tile: over a guard at {26, 13} it goes from {26, 12} to {26, 11}.
    alert->walkSpriteTo(guard - Point{0, 2}, 500);
    engine.panCameraTo(guard, alertPanTime);
}

void PursuitMap::showTryAgain(const std::string& facing, double deafTime) {
    const Box& screen = game.device.screen;
    const auto group = add<DisplayGroup>();
    const auto veil = game.ui.newRectFullScreen(black);
    group->insert(veil);
    group->insert(game.ui.newTextBox({.set_name = "InnerGame",
                                      .text = "TRY AGAIN",
                                      .x = screen.x,
                                      .y = 180,
                                      .width = screen.width,
                                      .height = 100,
                                      .size = 28,
                                      .color = white,
                                      .align = TextAlign::center}));
    group->alpha = 0;
    timeline.tween(group, {.alpha = 1, .time = tryAgainFadeTime});
    // The moment is fixed when the screen is made: shown at 5000 with a deaf time of 1000, it
    // ignores a tap at 5400 and obeys one at 6000.
    veil->onTap([=, this, readyAt = timeline.now() + deafTime] {
        if (timeline.now() >= readyAt) manager.loadNewMap(manager.mapName(), facing);
    });
}

}
