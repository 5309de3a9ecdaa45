/*
 * Builds the pieces that several of the apartment's scenes share: pictures that slide aside, the
 * middle room's backdrop and handwritten lines. A state flag links a close-up with the wider
 * views: the touch that moves a picture sets its flag, and scenes built later read it to draw the
 * picture where it was left.
 */
#include "scene/game/devove/flat_scene.h"

#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {

void FlatScene::addSlidingPicture(const SlidingPicture& sliding) {
    const Ref<Picture> picture = addPicture(sliding.file, sliding.box);
    // A picture moved earlier goes straight to its end point and gets no touch handler.
    if (game.state.isSet(sliding.movedFlag)) {
        picture->x = sliding.movedTo.x;
        picture->y = sliding.movedTo.y;
        return;
    }
    loadSound("slide", sliding.sound);
    // Captures a copy of sliding, since callers pass a temporary that is gone before the first
    // touch.
    picture->onTouch([=, this](const TouchEvent& event) {
        // Once it is on its way, touches reach what it uncovers.
        if (game.state.isSet(sliding.movedFlag)) return false;
        if (event.isUp()) {
            // The flag is set before the slide starts, so another touch during the slide cannot
            // start it again.
            game.state.set(sliding.movedFlag);
            playSound("slide");
            timeline.tween(picture, {.x = sliding.movedTo.x, .y = sliding.movedTo.y, .time = sliding.time});
        }
        return true;
    });
}

void FlatScene::addMiddleRoom() {
    addBackground(art("living/doorway/background.jpg"));
    if (game.state.isSet("devove.marrick.moved")) {
        addPicture(art("living/doorway/marrick_medium2.png"), {341, 63, 99, 122});
    } else {
        addPicture(art("living/doorway/marrick_medium.png"), {284, 63, 99, 122});
    }
}

void FlatScene::addHandwriting(std::span<const char* const> lines, Point topLeft, double size, double lineStep,
                               Color ink) {
    constexpr double lineWidth = 170;
    for (const char* line : lines) {
        addToScene(game.ui.newTextBox({"Cursive", line, topLeft.x, topLeft.y, lineWidth, 2 * size, size, ink}));
        topLeft.y += lineStep;
    }
}

void FlatScene::addRiddle(Point topLeft, double size, double lineStep) {
    constexpr const char* riddle[] = {
        "The past is dim and deep,", "in walls its giants sleep.", "Look on, room by room:",
        "tomorrow thins the gloom.", "Push art aside, and lo,",    "in order, in a row,",
        "the mighty beasts of old",  "show bright and bold.",
    };
    addHandwriting(riddle, topLeft, size, lineStep, {0.01, 0, 0.001});
}

}
