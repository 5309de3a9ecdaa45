#pragma once

#include "platform/display/picture.h"
#include "platform/display/text_label.h"

namespace platform {

struct ButtonOptions {
    std::string image;
    std::string pressedImage;  ///< Optional.
    std::string label;
    TextStyle labelStyle;
    std::optional<Color> pressedLabelColor;
    Action pressAction;
    /// Called when the finger that pressed the button lifts on it.
    Action releaseAction;
    /// Called for every phase of a touch that began on the button, wherever the finger goes.
    std::function<void(const TouchEvent&)> touchAction;
};

/// A picture that shows when it is pressed, and keeps the touch that pressed it.
class ImageButton : public Picture {
public:
    ImageButton(Display& display, const Box& box, ButtonOptions options);

    /// Null without a label.
    const Ref<TextLabel>& label() const { return _label; }

    std::optional<std::string> shownText() const override;
    void paint(Painter& painter) const override;

protected:
    void onRemoved() override;

private:
    void handle(const TouchEvent& event, const ButtonOptions& options);
    void showPressed(bool isPressed, const ButtonOptions& options);

    std::array<ImageRef, 2> _bothImages;  ///< Held so that a press loads nothing.
    Ref<TextLabel> _label;
};

}
