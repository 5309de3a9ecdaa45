/*
 * Moves a sprite over the map on a per-frame tick. walkSpriteTo only records the walk; advanceWalk
 * interpolates it and ends through placeAt, exactly on the target.
 */
#include "platform/tilemap/map_sprite.h"

namespace platform {

MapSprite::MapSprite(Display& display) : PixelAlignedGroup(display) {
    // One tick for life: a tween replaced on every frame would never get its first step.
    timeline().everyFrame([this] { advanceWalk(); });
}

Tile MapSprite::tile() const {
    const Tile exact = exactTile();
    return _isBetweenTiles ? Tile{std::round(exact.x), std::round(exact.y)} : exact;
}

Tile MapSprite::exactTile() const {
    // A foot is at the middle of its tile's width and on its lower edge: x of 1.5 tiles gives
    // column 2.
    return {x / tileSize + 0.5, y / tileSize};
}

void MapSprite::placeAt(Tile tile) {
    stopSpriteMove();
    moveTo(footOfTile(tile));
    _isBetweenTiles = false;
}

void MapSprite::walkSpriteTo(Tile target, double time, Action onArrival) {
    // A new walk replaces the one under way, whose onArrival is then never called.
    if (!isRemoved()) _walk = Walk{position(), target, time, std::move(onArrival)};
}

void MapSprite::advanceWalk() {
    constexpr double tolerance = 1e-6;
    if (!_walk) return;
    _walk->elapsed += Clock::frameTime;
    // The tolerance absorbs rounding in the summed frame times, which could cost an extra frame. A
    // time of zero arrives on the next tick, without reaching the division.
    if (_walk->elapsed < _walk->time - tolerance) {
        moveTo(_walk->from + (footOfTile(_walk->target) - _walk->from) * (_walk->elapsed / _walk->time));
        _isBetweenTiles = true;
        return;
    }
    const Action onArrival = std::move(_walk->onArrival);
    placeAt(_walk->target);
    // Runs last, so a walk begun here starts from the target tile.
    if (onArrival) onArrival();
}

}
