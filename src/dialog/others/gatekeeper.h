#pragma once

#include "game/chat/dialog.h"

namespace nightfolio {

/// Someone who stands between the detective and a door. Every visit starts the conversation afresh.
class Gatekeeper : public Dialog {
public:
    using Dialog::Dialog;

    void dialogDismissed() override { reset(); }

protected:
    static constexpr double partingTime = 500;

    /// Any of three, until the badge has been shown.
    std::string greeting(const std::string& shownBadgeEvent) const;
    /// With the badge, says KEY2, records the event and leads on. Without, says KEY and is turned down.
    Question claimToBePolice(const std::string& key, const std::string& shownBadgeEvent, const std::string& passage);
    Question wantNothing();
    void closeSoon();
};

}
