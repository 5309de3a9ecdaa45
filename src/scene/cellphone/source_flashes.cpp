/*
 * Shows a series of pictures, each brought in by a white flash and left by a tap. nextFlash raises
 * the white rectangle to full strength, and reveal swaps the picture and fades the white out
 * again. After the last picture one more flash leads to the next scene.
 */
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

constexpr std::array flashbacks{"zorev", "razadu1", "razadu2", "note", "are_you_ready", "complete_the_code"};

/// Six memories, each waiting for a tap.
class Flashbacks final : public TrackingScene {
public:
    static constexpr bool isResumable = true;
    using TrackingScene::TrackingScene;

private:
    SceneLayers layers() const override { return {}; }

    void onCreate() override {
        _flashRect = addToScene(game.ui.newRectFullScreen({1, 1, 1, 0}));
        _flashRect->swallowTouches();
        _flashRect->hitTestable = true;
    }

    void onEnter() override { nextFlash(0); }

    void nextFlash(size_t index) {
        // Stays set until the white has faded out again, and taps on the picture are ignored
        // meanwhile.
        _isFlashing = true;
        _flashRect->alpha = 0;
        // The picture on show was added above the rectangle and would hide the flash.
        _flashRect->toFront();
        game.stage.play(game.stage.suspenseSound);
        timeline.tween(_flashRect, {.alpha = 1, .time = flashTime, .onComplete = [this, index] { reveal(index); }});
    }

    /// At its whitest the next memory cuts in above the flash, which fades away beneath it.
    void reveal(size_t index) {
        // An index one past the last memory marks the closing flash, which removes the last
        // picture and adds none.
        const bool isOver = index == flashbacks.size();
        _flashImage.remove();
        if (!isOver) {
            _flashImage = addBackground(image("source/flashes/") + flashbacks.at(index) + ".jpg");
            _flashImage->onTap([this, index] {
                if (!_isFlashing) nextFlash(index + 1);
            });
        }
        timeline.tween(_flashRect, {.alpha = 0, .time = flashTime, .onComplete = [this, isOver] {
                                        _isFlashing = false;
                                        // The scene changes only once the closing flash has faded.
                                        if (isOver) game.flow.gotoScene("cellphone.source_coding", Effect::none);
                                    }});
    }

    Ref<Rect> _flashRect;
    Ref<Picture> _flashImage;
    bool _isFlashing = false;
};

const RegisterScene<Flashbacks> registered{"scene.cellphone.source_flashes"};

}
}
