#pragma once

#include <span>

#include "game/location/location_scene.h"

namespace nightfolio {

/// A picture that a touch slides aside for good, uncovering what is behind it.
struct SlidingPicture {
    std::string file;
    Box box;
    Point movedTo;
    std::string movedFlag;
    std::string sound;
    double time = 1000;
};

/// What the rooms and close-ups of Devove's apartment share.
class FlatScene : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    static std::string art(const std::string& file) { return "assets/images/game/devove/" + file; }

    void addSlidingPicture(const SlidingPicture& sliding);
    /// The middle room, with its painting where the player left it.
    void addMiddleRoom();
    void addHandwriting(std::span<const char* const> lines, Point topLeft, double size, double lineStep, Color ink);
    void addRiddle(Point topLeft, double size, double lineStep);
};

}
