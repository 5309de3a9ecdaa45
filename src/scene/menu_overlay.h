#pragma once

#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "platform/platform.h"

namespace nightfolio {

/// A panel over the shaded menu. A touch on the shade closes it, and so does the back key.
class MenuOverlay : public Scene {
public:
    using Scene::Scene;

protected:
    void addPanel(const Box& box) {
        addToScene(game.ui.newRectFullScreen({0, 0, 0, 0.5}))->onPress([this] { close(); });
        addPicture("assets/images/menu/new_game/background.png", box)->swallowTouches();
    }

    void addText(const std::string& text, Point topLeft, double width, double size, TextAlign align = TextAlign::left) {
        addToScene(game.ui.newTextBox({"Standard", text, topLeft.x, topLeft.y, width, 200, size, white, align}));
    }

    void close() { game.platform.scenes.hideOverlay(); }

private:
    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false}; }
    void backPressed() override { close(); }
};

}
