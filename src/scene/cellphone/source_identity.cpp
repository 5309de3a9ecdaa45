/*
 * Lays out a still page of identity lines over a background and turns the whole screen into one
 * button that leads on to the flashes scene.
 */
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

/// Everyone that the phone's owner has been.
class Identity final : public TrackingScene {
public:
    static constexpr bool isResumable = true;
    using TrackingScene::TrackingScene;

private:
    void onCreate() override {
        addBackground(image("source/background.jpg"));
        addPicture(image("source/id.png"), {246, 264, 69, 43});
        // Tops lie 40 apart and addLine makes each box twice the text size, 32 here, so
        // neighbouring lines do not overlap.
        addLine("Original identity: Sgt. John William Dore", 80, 16);
        addLine("Profession: B.S. Computer Science", 120, 16);
        addLine("Assumed identity: Daniel Tiberius Davad", 160, 16);
        addLine("Assumed identity: George Divavo", 200, 16);
        addRegion(game.device.screen, [this] { game.flow.gotoGameScene("cellphone.source_flashes", Effect::none); });
    }
};

const RegisterScene<Identity> registered{"scene.cellphone.source_identity"};

}
}
