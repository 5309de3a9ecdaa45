#pragma once

#include "game/flow.h"
#include "game/phone/phone.h"
#include "game/ui/scene.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {

/// A screen of the handset: no tabs over it, and no scan lines.
class PhoneScene : public Scene {
public:
    using Scene::Scene;

protected:
    SceneLayers layers() const override { return {.scanLines = false}; }
    void onEntering() override { game.hud.hide(); }
    virtual std::string fontSet() const { return "Standard"; }

    /// `image("home/maps.png")` is that file among the phone's pictures.
    static std::string image(const std::string& file) { return "assets/images/cellphone/" + file; }
    Ref<TextBox> addText(const std::string& text, const Box& box, double size, Color color,
                         TextAlign align = TextAlign::left);
    /// A back button that leads to the phone's first screen.
    void addHomeButton();
};

}
