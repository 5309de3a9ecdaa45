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

    void onEnter() override { nextFlash(0); }

    void nextFlash(size_t index) {
        game.stage.play(game.stage.suspenseSound);
        _flashRect = flash([this, index] { reveal(index); });
    }

    /// The flash takes every touch until it has faded.
    void reveal(size_t index) {
        const bool isOver = index == flashbacks.size();
        _flashImage.remove();
        if (!isOver) {
            _flashImage = addBackground(image("source/flashes/") + flashbacks.at(index) + ".jpg");
            _flashImage->onTap([this, index] { nextFlash(index + 1); });
            _flashRect->toFront();
        }
        timeline.tween(_flashRect, {.alpha = 0, .time = flashTime, .onComplete = [this, isOver] {
                                        _flashRect.remove();
                                        if (isOver) game.flow.gotoScene("cellphone.source_coding", Effect::none);
                                    }});
    }

    Ref<Rect> _flashRect;
    Ref<Picture> _flashImage;
};

const RegisterScene<Flashbacks> registered{"scene.cellphone.source_flashes"};

}
}
