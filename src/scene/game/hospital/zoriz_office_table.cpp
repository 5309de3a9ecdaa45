/*
 * Supplies the appointment book's picture, event and remarks, while the base class handles the
 * building and the telling.
 */
#include "scene/game/hospital/zoriz_closeup.h"

namespace nightfolio {
namespace {

/// The side table with her appointment book, open at today.
class HospitalZorizOfficeTable final : public ZorizCloseup {
    using ZorizCloseup::ZorizCloseup;

    std::string background() const override { return "table_background.jpg"; }
    std::string seenEvent() const override { return "hospital.zoriz.table"; }
    std::vector<std::string> remarks() const override {
        // Each string becomes a caption of its own in one chain, so the order here is the order in
        // which they are told.
        return {
            "Her book is empty for today. No patients. So the killer didn't walk in here as one.",
            "Wait. The nurse sent me straight here. I'm the last person anyone saw going in. Is somebody setting "
            "me up?",
        };
    }
};

const RegisterScene<HospitalZorizOfficeTable> registered{"scene.game.hospital.zoriz_office_table"};

}
}
