/*
 * Adds a pressed look, an optional label and actions to a picture. The listener set in the
 * constructor consumes every touch event and passes it to handle, which updates the look first and
 * then calls the actions.
 */
#include "platform/display/image_button.h"

#include "platform/display/display.h"
#include "platform/display/painter.h"

namespace platform {

ImageButton::ImageButton(Display& display, const Box& box, ButtonOptions options)
    : Picture(display, options.image, box) {
    if (options.pressedImage.empty()) options.pressedImage = options.image;
    _bothImages = {image(), display.images.load(options.pressedImage)};
    if (!options.label.empty()) {
        _label = Ref<TextLabel>::make(display, options.label, options.labelStyle);
        // The label is held by the button instead of being added to a group, so paint has to draw
        // it, in the button's own coordinates.
        _label->centerAt(bounds().center());
    }
    // The options live inside the listener, which deliver holds during the call, so they outlast
    // an action that replaces it.
    onTouch([this, options = std::move(options)](const TouchEvent& event) {
        handle(event, options);
        return true;
    });
}

void ImageButton::handle(const TouchEvent& event, const ButtonOptions& options) {
    // Focus is taken before it is tested, so the press itself gets past the next line. Later
    // phases get past it only while the button still has the focus.
    if (event.isDown()) takeTouchFocus();
    if (!hasTouchFocus()) return;
    const bool isInside = stageBounds().contains(event.position);
    showPressed(isInside && !event.isOver(), options);

    if (options.touchAction) options.touchAction(event);
    if (event.isDown() && options.pressAction) options.pressAction();
    // Tested after touchAction has run, so a button that it hid or removed no longer fires. A
    // finger that lifts outside does not fire either.
    if (event.isUp() && isInside && isShown() && options.releaseAction) options.releaseAction();
}

void ImageButton::showPressed(bool isPressed, const ButtonOptions& options) {
    if (options.pressedImage != options.image) setImage(isPressed ? options.pressedImage : options.image);
    if (_label && options.pressedLabelColor) {
        _label->color = isPressed ? *options.pressedLabelColor : options.labelStyle.color;
    }
}

std::optional<std::string> ImageButton::shownText() const {
    return _label ? _label->shownText() : std::nullopt;
}

void ImageButton::paint(Painter& painter) const {
    Picture::paint(painter);
    if (_label) painter.paintChild(*_label);
}

void ImageButton::onRemoved() {
    _bothImages = {};
    Picture::onRemoved();
}

}
