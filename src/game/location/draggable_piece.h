#pragma once

#include "game/types.h"

namespace nightfolio {

/// A loose piece of a puzzle, which comes to the front of its group and follows the finger. Its position is its centre.
class DraggablePiece : public Picture {
public:
    struct Options {
        /// Where its centre may go.
        Box limits;
        std::function<void(DraggablePiece&)> onDrop;
        /// For a touch that hardly moved it, which then puts it back. Without this, every touch is a drop.
        std::function<void(DraggablePiece&)> onTap;
    };

    /// At the file's own size.
    DraggablePiece(platform::Display& display, const std::string& path, Point center, Options options);

    /// Whether its centre is less than `reach` from the point, both across and down.
    bool isNear(Point point, double reach) const;
    /// Puts it down for good: from now on touches pass through it.
    void fixAt(Point center);

private:
    void follow(const TouchEvent& event);
    void release();

    Options _options;
    /// Where it lay when the finger took it, for as long as the finger holds it.
    std::optional<Point> _takenAt;
};

}
