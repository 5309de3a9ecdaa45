#pragma once

#include "game/types.h"
#include "game/ui/effects.h"
#include "platform/random.h"

namespace nightfolio {

/// The handset at the left edge of the screen.
class PhoneTab final : public DisplayGroup {
public:
    static constexpr const char* iconFile = "assets/images/hud/mobile_icon.png";
    static constexpr Box iconBox{8, 7, 27, 48};

    PhoneTab(platform::Display& display, platform::Random random, const Action& onRelease);

    void slideIn();
    /// Blinks, and shakes once or for as long as `isRinging` holds. Changes nothing while it is blinking already.
    void startAlert(std::function<bool()> isRinging);
    void stopAlert();

private:
    void shake();

    platform::Random _random;
    std::function<bool()> _isRinging;
    Ref<DisplayGroup> _buttonGroup;
    Ref<Picture> _light;
    std::optional<ShakeEffect> _shake;
};

}
