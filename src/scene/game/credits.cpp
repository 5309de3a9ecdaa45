/*
 * Runs the closing credits as a chain of screens, each in a display group of its own. openScreen
 * makes the group and fades it in, closeScreen fades it out, removes it and calls the next step,
 * so one screen is gone before another is made. The roll's moving column and its changing pictures
 * run side by side for the same rollTime. At the end a tap stops the music and leads to the main
 * menu.
 */
#include "credits_roll.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/credits/";
// Shared by the screens, the thanks and the music's end, so that the last screen and the music
// fade together.
constexpr double fadeTime = 800;
constexpr double rollTime = 46000;

/// Three screens in turn: the end, the maker and the roll.
class Credits final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onEnter() override {
        loadSound("type", "assets/sounds/game/office/single_key.mp3");
        game.stage.setBackgroundMusic("assets/music/truth_of_the_legend.mp3");
        showTheEnd();
    }

    void showTheEnd() {
        const Box& canvas = Device::canvas;
        // Made before the screen so that the typing steps can hold on to it, but inserted after
        // the picture so that it is drawn on top.
        const auto text = game.ui.newTextBox({"Standard", "", 0, 166, canvas.width, 200, 40, white, TextAlign::center});
        openScreen([this, text] {
            const std::string words = "// THE END";
            for (size_t typed = 0; typed < words.size(); ++typed) {
                // Each step carries its own longer beginning of the text. The ten characters
                // appear from 0 to 1800, well before the fade-out at 4000.
                timeline.after(200.0 * static_cast<double>(typed), [this, text, soFar = words.substr(0, typed + 1)] {
                    text->setText(soFar);
                    playSound("type");
                });
            }
            closeScreen(4000, [this] { showMaker(); });
        });
        // openScreen has already set _screen, though its action runs only after the fade. What is
        // added now fades in with the group.
        _screen->add<Picture>(folder + "the_end.jpg", canvas);
        _screen->insert(text);
    }

    void showMaker() {
        openScreen([this] { closeScreen(4500, [this] { showRoll(); }); });
        addCenteredLine("Developed by", 100);
        _screen->add<Picture>(folder + "tallowmere_logo.png", Box{152, 154, 268, 53});
    }

    void showRoll() {
        openScreen([this] {
            showPictures();
            // Must exceed the height of the column, which comes to 2094 for the present list. A
            // longer roll needs a larger distance, or its end stays in view.
            const double end = game.device.screen.y - 2150;
            timeline.tween(addColumn(), {.y = end, .time = rollTime, .onComplete = [this] { thankThePlayer(); }});
        });
        _screen->add<Picture>(folder + "credits.jpg", Device::canvas);
    }

    // Shows one picture and calls itself for the next, up to the sixth. A turn is 46000 / 6, about
    // 7667, and includes both blends: the fade-out starts at about 7167, so the pictures together
    // last as long as the roll.
    void showPictures(int number = 1) {
        constexpr int count = 6;
        constexpr double blendTime = 500, turn = rollTime / count;
        const Box box = Box{0, 0, 200, 200}.moved(game.device.onScreen(20, 20));
        const auto picture = _screen->add<Picture>(folder + "scroller/" + std::to_string(number) + ".jpg", box);
        const Action next = [=, this] {
            picture.remove();
            if (number < count) showPictures(number + 1);
        };
        picture->alpha = 0;
        timeline.tween(picture, {.alpha = 1, .time = blendTime});
        timeline.tween(picture, {.alpha = 0, .time = blendTime, .delay = turn - blendTime, .onComplete = next});
    }

    // Builds the whole roll at once, starting 50 below the screen's edge. The entries sit at
    // growing heights inside the group, so moving the group moves them all.
    Ref<DisplayGroup> addColumn() {
        const auto column = _screen->add<DisplayGroup>(Point{260, game.device.screen.bottom() + 50});
        double top = 0;
        // Captures top by reference, so each entry pushes the following ones down by its step.
        const auto addEntry = [&](const char* font, const std::string& text, double size, double step) {
            column->insert(game.ui.newTextBox({font, text, 0, top, 260, 40, size, white, TextAlign::right}));
            top += step;
        };
        for (const CreditsSection& section : creditsRoll()) {
            addEntry("Standard", section.title, 16, 30);
            if (!section.subtitle.empty()) addEntry("Standard", section.subtitle, 12, 22);
            for (const std::string& line : section.lines) addEntry("Normal", line, 16, 20);
            top += 80;
        }
        return column;
    }

    void thankThePlayer() {
        const auto thanks = addCenteredLine("Thank you for playing!", 250);
        thanks->alpha = 0;
        timeline.tween(thanks, {.alpha = 1, .time = fadeTime});
        timeline.tween(thanks, {.y = 100, .time = 1500, .delay = fadeTime});
        // Taps count only from here on, when the line has faded in and is nearly at its place: its
        // move ends at 2300.
        timeline.after(2000, [this] {
            const auto catcher = addToScene(game.ui.newTouchFullScreen());
            catcher->onTap([this, catcher] {
                // Removed first, so that a second tap during the fade cannot close the screen
                // again.
                catcher.remove();
                game.events.trigger("game.credits");
                game.stage.stopBackgroundMusic(fadeTime);
                closeScreen(0, [this] { game.flow.gotoMainMenu(); });
            });
        });
    }

    Ref<TextBox> addCenteredLine(const std::string& text, double top) {
        const Box& area = game.device.screen;
        const auto line =
            game.ui.newTextBox({"Normal", text, area.x, top, area.width, 40, 22, white, TextAlign::center});
        _screen->insert(line);
        return line;
    }

    // Replaces _screen at once and calls onShown when the fade is done. Close the old screen
    // first, since its ref is overwritten here.
    void openScreen(Action onShown) {
        _screen = add<DisplayGroup>();
        _screen->alpha = 0;
        timeline.tween(_screen, {.alpha = 1, .time = fadeTime, .onComplete = std::move(onShown)});
    }

    void closeScreen(double delay, Action next) {
        // Holds its own ref to the screen, because next may open another and reassign _screen.
        const Action onGone = [screen = _screen, next = std::move(next)] {
            screen.remove();
            next();
        };
        timeline.tween(_screen, {.alpha = 0, .time = fadeTime, .delay = delay, .onComplete = onGone});
    }

    Ref<DisplayGroup> _screen;
};

const RegisterScene<Credits> registered{"scene.game.credits"};

}
}
