/*
 * Plays a fixed series of cards in two text boxes, a heading above a block of names, over one
 * background. onCreate shows the first card and puts the rest on the timeline in one go, so the
 * sequence runs without input. One step after the last card it finishes the level and then
 * triggers an event for the rest of the game.
 */
#include "game/ui/ui.h"
#include "innergame/screen.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio::innergame {
namespace {

constexpr double stepTime = 3000;
constexpr double columnWidth = 400;

struct Card {
    const char* heading;
    const char* names;
    /// How far above the names the heading starts.
    double headingLift = 30;
};

constexpr std::array<Card, 8> cards{{
    {"", "Thanks For Playing!"},
    {"Written by", "Zir T. Davad"},
    {"Programmed by", "Zorizov S. Roberts</n>Stephen D. Devove</n>Zir T. Davad", 55},
    {"Music by", "Dorur A. Dudo"},
    {"Executive Producer", "Dov Rivaz"},
    {" ", "Special Thanks"},
    {"Zir Davad:", "To my family, and to my team. I will never forget you."},
    {"Dov Rivaz:", "To my father Robert Rivaz, my mother Amanda Voridu and my brother Zirir Voridu.", 40},
}};

/// The inner game's own credits, whose last card gives the murderer away.
class Credits final : public InnerGameScreen {
    using InnerGameScreen::InnerGameScreen;

    void onCreate() override {
        addBackground("assets/images/innergame/mansion/bg_credits.jpg");
        _heading = addColumn(14);
        _names = addColumn(20);
        show(cards.front());
        // The first card stays for two steps.
        double time = stepTime;
        // The time is raised before it is used: the second card comes at 6000, the third at 9000
        // and the eighth at 24000, which puts the ending at 27000.
        for (const Card& card : std::span(cards).subspan(1)) {
            // The timers hold references into the cards array, which outlives them because it has
            // static storage; a local array would leave them dangling.
            timeline.after(time += stepTime, [this, &card] { show(card); });
        }
        timeline.after(time + stepTime, [this] {
            game.innergame.finishLevel("mansion");
            game.events.trigger("mansion.innergame");
        });
    }

    void onEnter() override { restartMusic("assets/music/innergame/Ending.mp3"); }

    Ref<TextBox> addColumn(double size) {
        const Point middle = game.device.screen.center();
        // Half the width is taken off the middle, so the centred text sits in the middle of the
        // screen.
        return addToScene(game.ui.newTextBox({.set_name = "InnerGame",
                                              .x = middle.x - columnWidth / 2,
                                              .y = middle.y,
                                              .width = columnWidth,
                                              .height = 200,
                                              .size = size,
                                              .color = white,
                                              .align = TextAlign::center}));
    }

    void show(const Card& card) {
        // Only the heading moves between cards. A lift of 30 is the default, and longer name
        // blocks ask for more, such as 55 for the three names in one card.
        _heading->changeProperty({.text = card.heading, .y = game.device.screen.center().y - card.headingLift});
        _names->setText(card.names);
    }

    Ref<TextBox> _heading;
    Ref<TextBox> _names;
};

const RegisterScene<Credits> registered{"scene.innergame.credits"};

}
}
