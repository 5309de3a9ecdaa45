#include "scene/game/hospital/zoriz_closeup.h"

namespace nightfolio {
namespace {

/// The desk, its drawer pulled out and the shredder choked on a patient's file.
class HospitalZorizOfficeDesk final : public ZorizCloseup {
    using ZorizCloseup::ZorizCloseup;

    std::string background() const override { return "desk_background.jpg"; }
    std::string seenEvent() const override { return "hospital.zoriz.desk"; }
    std::vector<std::string> remarks() const override {
        return {
            "Somebody fed a patient's file to the shredder and left before it was done. Whatever was in it, "
            "the killer wanted it gone in a hurry."};
    }
};

const RegisterScene<HospitalZorizOfficeDesk> registered{"scene.game.hospital.zoriz_office_desk"};

}
}
