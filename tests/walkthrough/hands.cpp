#include "walkthrough/hands.h"

#include "game/location/password_scene.h"

namespace nightfolio::walkthrough {

Grip findLoosePiece(Player& player, std::string_view pathEnd) {
    constexpr int step = 9;
    player.settle();
    const Game& game = player.game();
    for (int down = step; down < game.device.screen.height; down += step) {
        for (int across = step; across < game.device.screen.width; across += step) {
            const Point point = game.device.onScreen(across, down);
            const auto listeners = game.platform.display.touchInput.listenersAt(point);
            const auto* piece = listeners.empty() ? nullptr : dynamic_cast<const DraggablePiece*>(&*listeners.front());
            if (piece && piece->path().ends_with(pathEnd)) return {*piece, point};
        }
    }
    player.giveUp("a loose piece " + std::string(pathEnd));
}

void carry(Player& player, const Grip& grip, Point target) {
    player.drag(grip.at, grip.at + target - grip.piece.position());
}

void typePassword(Player& player, std::string_view word) {
    constexpr int mostLetters = 9;
    for (int deleted = 0; deleted < mostLetters; ++deleted) player.touchPicture(keyPicture("delete"));
    for (const char letter : word) player.touchPicture(keyPicture({letter}));
    player.touchPicture(keyPicture("enter"));
}

}
