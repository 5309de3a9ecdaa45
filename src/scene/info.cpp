/*
 * Fills a menu panel with fixed texts and one button, which opens the website through the
 * platform's shell when it is released. The address and the version shown come from the build
 * settings.
 */
#include "game/build_settings.h"
#include "lib/fonts.h"
#include "menu_overlay.h"

namespace nightfolio {
namespace {

/// The way to the hints, the music credit and the version.
class Info final : public MenuOverlay {
    using MenuOverlay::MenuOverlay;

    void onCreate() override {
        // Shared by all three texts. From x = 130 it reaches 462, just inside the panel's right
        // edge at 472, which is where the right-aligned version ends.
        constexpr double textWidth = 332;
        addPanel({100, 70, 372, 200});
        addText("For hints and other info, visit our website.", {130, 100}, textWidth, 14);
        add<ImageButton>(Box{220, 150, 108, 29},
                         ButtonOptions{.image = "assets/images/menu/info/hints_button.png",
                                       .pressedImage = "assets/images/menu/info/hints_button_over.png",
                                       .label = "Click Here",
                                       .labelStyle = {game.fonts.getFontBySetName("Standard"), 12},
                                       .releaseAction = [this] { game.platform.shell.openWebPage(build::webSite); }});
        addText("Music composed for Nightfolio.", {130, 205}, textWidth, 14);
        addText(build::version, {130, 248}, textWidth, 9, TextAlign::right);
    }
};

const RegisterScene<Info> registered{"scene.info"};

}
}
