/*
 * Fills in the picture, event and remark that the base class needs to build and run the closeup.
 */
#include "scene/game/hospital/zoriz_closeup.h"

namespace nightfolio {
namespace {

/// The smoke detector high on the side wall, torn open.
class HospitalZorizOfficeAlarm final : public ZorizCloseup {
    using ZorizCloseup::ZorizCloseup;

    std::string background() const override { return "alarm_background.jpg"; }
    // The office's isSceneComplete() looks for this exact string; changing it here alone would
    // keep the office from ever completing.
    std::string seenEvent() const override { return "hospital.zoriz.alarm"; }
    std::vector<std::string> remarks() const override {
        return {
            "You smashed the smoke detector. Scared a little smoke would bring the whole floor running? Real "
            "brave, pal."};
    }
};

const RegisterScene<HospitalZorizOfficeAlarm> registered{"scene.game.hospital.zoriz_office_alarm"};

}
}
