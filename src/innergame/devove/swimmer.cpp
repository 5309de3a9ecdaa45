/*
 * Draws the hero swimming in either stroke and converts between his place and map pixels, on the
 * rule that his picture's middle lies half a tile above his position.
 */
#include "innergame/devove/swimmer.h"

#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

using platform::tileSize;

constexpr Point middle{0, -tileSize / 2};
constexpr Point head = middle + Point{0, 10};
constexpr double strokeTime = 300;

}

Swimmer::Swimmer(platform::Display& display, Stroke stroke) : MapSprite(display) {
    const bool isCrawl = stroke == Stroke::crawl;
    const std::string sheet =
        isCrawl ? "assets/images/innergame/environment/custom.png" : charactersFolder + "player_waterfall.png";
    const FrameSequence animation{"animation", isCrawl ? frameRange(13, 14) : frameRange(1, 4), strokeTime};
    _figure = addFigure<Sprite>(SpriteSheet{sheet, 32, 64}, std::vector{animation});
    _figure->centerAt(middle);
    _figure->play();
}

Tile Swimmer::checkPoint() const {
    return platform::pixelToTile(position() + head);
}

Tile Swimmer::atHeight(double pixelY) const {
    // Undoes that offset: were a tile 32 pixels, pixel 304 would give (304 + 16) / 32, row 10.
    return {exactTile().x, (pixelY - middle.y) / tileSize};
}

}
