/*
 * Shows the poster with nothing to tap but the way back; the dial lock's combination uses atomic
 * numbers, such as 3 for lithium.
 */
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The lab's poster of the elements, close up.
class MentalLabPeriodicTable final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/lab/lab/periodic_table_poster.jpg");
        addBackButton("game.hospital.mental_lab");
    }
};

const RegisterScene<MentalLabPeriodicTable> registered{"scene.game.hospital.mental_lab_periodic_table"};

}
}
