#include "scene/game/hospital/zoriz_closeup.h"

namespace nightfolio {
namespace {

/// Dr. Vore on the floor behind her desk, turned away, in the lamp's light.
class HospitalZorizOfficeBody final : public ZorizCloseup {
    using ZorizCloseup::ZorizCloseup;

    std::string background() const override { return "zoriz_background.jpg"; }
    std::string seenEvent() const override { return "hospital.zoriz.body"; }
    std::vector<std::string> remarks() const override {
        return {
            "I'm sorry, Doctor. I came to ask you a few questions, and I came too late. Whoever did this will "
            "pay for it. I promise."};
    }
};

const RegisterScene<HospitalZorizOfficeBody> registered{"scene.game.hospital.zoriz_office_body"};

}
}
