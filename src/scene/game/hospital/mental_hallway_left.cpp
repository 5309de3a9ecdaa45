#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The dead end of the hallway, where the utility room is.
class MentalHallwayLeft final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/hallway/left/background.jpg");
        flicker(addPicture("assets/images/game/hospital/mental/hallway/left/tube.png", {60, 0, 240, 330}));
        addRegion({80, 50, 150, 266}, doorTo("game.hospital.mental_utility"));
        addCaptions({{{440, 60, 85, 160}, "Somebody counted the days on the wall. Then somebody stopped counting."}});
        addBackButton(footstepsBack("game.hospital.mental_hallway"));
    }

    /// The dying tube: mostly on, and now and then it stutters out twice.
    void flicker(const Ref<Picture>& light) {
        const double start = timeline.now();
        _flicker = timeline.everyFrame([this, light, start] {
            const double t = std::fmod((timeline.now() - start) / 1000, 5.3);
            const bool out = (t > 3.1 && t < 3.18) || (t > 3.3 && t < 3.5) || (t > 4.9 && t < 4.96);
            light->alpha = out ? 0.15 : 1;
        });
    }

    platform::FrameTick _flicker;
};

const RegisterScene<MentalHallwayLeft> registered{"scene.game.hospital.mental_hallway_left"};

}
}
