/*
 * Shows a chapter's title card and then runs the nextScene action from its params. onCreate picks
 * the heading, fades its texts in and sets up two ways to end, a timer and a tap. Both meet in
 * startFinishing, which fades the whole scene layer out before moving on.
 */
#include "game/flow.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

struct Heading {
    const char* caption;
    const char* background;
    const char* quote;
    const char* quoteCite;
};

/// In the order of the chapters.
constexpr Heading headings[] = {
    {"Day 1", "prologue.jpg", "\"All that we see or seem</n>Is but a dream within a dream.\"",
     "Edgar Allan Poe, A Dream Within a Dream"},
    {"Day 2", "day2.jpg", "\"There is nothing more deceptive than an obvious fact.\"",
     "Arthur Conan Doyle, The Boscombe Valley Mystery"},
    {"Day 3", "day3.jpg", "\"Man is not truly one, but truly two.\"", "R. L. Stevenson, Dr Jekyll and Mr Hyde"},
    {"Day 4", "fadeout_arrest.jpg", "\"One need not be a chamber to be haunted.\"", "Emily Dickinson, Ghosts"},
    {"Revenge", "whole_bird_quote.jpg", "\"The croaking raven doth bellow for revenge.\"",
     "William Shakespeare, Hamlet"},
    {"Two weeks later", "two_weeks_later.jpg", "\"I was a different person then.\"",
     "Lewis Carroll, Alice in Wonderland"},
};

constexpr double fadeInTime = 3000;
constexpr double holdTime = 4000;
constexpr double fadeOutTime = 2000;

/// Opens a chapter with its title, a picture and a quotation. A tap cuts it short.
class ChapterHeading final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false}; }

    void onCreate() override {
        require(params<ChapterParams>() != nullptr, "A chapter heading needs its chapter");
        // The enumerator's value is the index and must lie within the table: 0 gives Day 1, 5
        // gives the last entry. A new chapter needs its heading at the matching position.
        const Heading& heading = headings[static_cast<size_t>(params<ChapterParams>()->chapterName)];
        _isFinishing = false;
        addBackground(std::string("assets/images/game/chapter/") + heading.background);
        fadeIn(addQuotation(heading));
        const double titleTop = game.device.screen.bottom() - 100;
        fadeIn(addToScene(game.ui.newTextBox({"Dead", heading.caption, 70, titleTop, 500, 550, 28, white})));
        // Left alone, the heading fades in for 3 seconds, holds for 4 and fades out for 2, which
        // makes 9 in all.
        timeline.after(fadeInTime + holdTime, [this] { startFinishing(); });
        addToHUD(game.ui.newTouchFullScreen())->onTap([this] { startFinishing(); });
    }

    void onEnter() override { game.hud.hide(); }

    Ref<DisplayGroup> addQuotation(const Heading& heading) {
        const auto group = add<DisplayGroup>(game.device.onScreen(0, 50));
        const auto addLine = [&](const char* font, const char* text, double top) {
            const double width = game.device.screen.width - 15;
            const auto box = game.ui.newTextBox({font, text, 0, top, width, 550, 16, white, TextAlign::right});
            group->insert(box);
            return box;
        };
        const auto quote = addLine("Cursive", heading.quote, 0);
        // The quotation may take several lines, so the citation is placed from the last one: with
        // y 20, size 16 and line height 1.2 its top is 20 + 19.2 + 10 = 49.2. back() needs at
        // least one line, so a quote must not be empty.
        const fontbox::Line& last = quote->lines().back();
        addLine("Normal", heading.quoteCite, last.y + last.max_size * quote->properties().line_height + 10);
        return group;
    }

    void fadeIn(const Ref<DisplayObject>& object) {
        object->alpha = 0;
        timeline.tween(object, {.alpha = 1, .time = fadeInTime});
    }

    void startFinishing() {
        // The timer and repeated taps can all lead here; exchange lets just the first through, so
        // the fade and nextScene run once.
        if (std::exchange(_isFinishing, true)) return;
        // Stops the hold timer and unfinished fade-ins. It has to come before the fade-out below,
        // which it would cancel as well.
        timeline.cancelAll();
        const Action finish = [this, nextScene = params<ChapterParams>()->nextScene] {
            // Cleared first, so that nextScene already runs with the flag down.
            game.edit().showChapterHeading = false;
            nextScene();
        };
        timeline.tween(sceneLayer, {.alpha = 0, .time = fadeOutTime, .onComplete = finish});
    }

    bool _isFinishing = false;
};

const RegisterScene<ChapterHeading> registered{"scene.game.chapter"};

}
}
