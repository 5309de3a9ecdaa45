#pragma once

#include "game/state/fields.h"

namespace nightfolio {

/// Where Dov is on the first night, which the office's scenes and the police's arrival share.
struct OfficeProgress {
    bool isFollowingRay = false;
    bool isCubiclesLocked = false;
    bool isWaitInRayOffice = false;

    void fields(Fields& field) {
        field("isFollowingRay", isFollowingRay);
        field("isCubiclesLocked", isCubiclesLocked);
        field("isWaitInRayOffice", isWaitInRayOffice);
    }
};

}
