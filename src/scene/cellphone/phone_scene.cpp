/*
 * Turns a text and its box into a text box in the scene's font, and ties the back button to the
 * phone.
 */
#include "scene/cellphone/phone_scene.h"

#include "game/ui/ui.h"

namespace nightfolio {

Ref<TextBox> PhoneScene::addText(const std::string& text, const Box& box, double size, Color color, TextAlign align) {
    // The font set is asked for through a virtual method, so a derived screen can change it for
    // all text added here.
    return addToScene(game.ui.newTextBox({.set_name = fontSet(),
                                          .text = text,
                                          .x = box.x,
                                          .y = box.y,
                                          .width = box.width,
                                          .height = box.height,
                                          .size = size,
                                          .color = color,
                                          .align = align}));
}

void PhoneScene::addHomeButton() {
    addBackButton([this] { game.phone.openQuiet(); });
}

}
