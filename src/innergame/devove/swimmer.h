#pragma once

#include "innergame/actor.h"

namespace nightfolio::innergame {

/// The hero in the water, where the map moves him and there is no pad. His picture is centred on his tile.
class Swimmer final : public MapSprite {
public:
    enum class Stroke { crawl, flailing };

    Swimmer(platform::Display& display, Stroke stroke);

    /// The whole tile that his head is in.
    Tile checkPoint() const;
    /// The place in his column at which the middle of his picture is on that map pixel.
    Tile atHeight(double pixelY) const;
    const Ref<Sprite>& figure() const { return _figure; }

private:
    Ref<Sprite> _figure;
};

}
