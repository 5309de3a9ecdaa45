/*
 * Types out a listing a few letters at a time through a chain of timers, opening a picture at two
 * points along the way. When the whole text stands, a tap anywhere ends the sequence, records that
 * it is done and leads to the expo room.
 */
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

constexpr std::string_view listing =
    "method Velderon.showLoading():\n"
    "\tscreen = Screen.black()\n"
    "  screen.draw(\"castle\", CENTRE)\n"
    "  screen.write(\"THE SOURCE\")\n"
    "  bar = screen.addBar(0, 100)\n"
    "  for soul in team: bar.step()\n"
    "  # they will all play it now\n"
    "  Source.wake(\"Z. Davad\")\n"
    "  return screen  # the code is done\n";
constexpr size_t lettersPerStep = 5;
constexpr double stepTime = 10;

/// A window of the game that opens for a moment once so many letters are typed.
struct GameScreen {
    // Compared for equality after each step, so it must be a multiple of lettersPerStep or the
    // window never opens: 90 comes after step 18 and 265 after step 53.
    size_t typed;
    const char* file;
    Box box;
};

constexpr std::array gameScreens{
    GameScreen{90, "source/flashes/screen1.jpg", {149, 123, 136, 93}},
    GameScreen{265, "source/flashes/screen2.jpg", {96, 87, 136, 93}},
};
constexpr double gameScreenTime = 600;

/// The last memory: his own hands finish the game's code beside the body.
class Coding final : public TrackingScene {
    using TrackingScene::TrackingScene;

    SceneLayers layers() const override { return {}; }

    void onCreate() override {
        addBackground(image("source/flashes/crime_scene.jpg"));
        _codeText = addText("", {93, 80, 194, 151}, 7, white);
    }

    void onEnter() override { typeNextCode(0); }

    void typeNextCode(size_t typed) {
        // The count grows in fives and may pass the end, so the test can't be for equality.
        if (typed >= listing.size()) {
            addRegion(game.device.screen, [this] { finish(); });
            return;
        }
        std::string text = _codeText->text();
        // At the end of the listing substr returns just the letters that are left.
        for (const char letter : listing.substr(typed, lettersPerStep)) text += written(letter);
        _codeText->setText(text);

        typed += lettersPerStep;
        const auto* screen = std::ranges::find(gameScreens, typed, &GameScreen::typed);
        const auto window = screen == gameScreens.end() ? nullptr : addPicture(image(screen->file), screen->box);
        // Typing pauses while a window is open, since the next step waits for it to be removed.
        timeline.after(window ? gameScreenTime : stepTime, [this, window, typed] {
            window.remove();
            typeNextCode(typed);
        });
    }

    // Line breaks and tabs become longer strings, so progress is counted in letters of the listing
    // and not by the length of the text shown.
    static std::string written(char letter) {
        if (letter == '\n') return std::string(fontbox::breakTag);
        return letter == '\t' ? "  " : std::string(1, letter);
    }

    void finish() {
        // Also closes the story window that the snake game checks at each start.
        game.events.trigger("source.done");
        // Keeps a second tap from running this again while the flash plays.
        game.ui.disableTouch();
        flash([this] { game.flow.gotoGameScene("game.conference.expo_room", Effect::none); });
    }

    Ref<TextBox> _codeText;
};

const RegisterScene<Coding> registered{"scene.cellphone.source_coding"};

}
}
