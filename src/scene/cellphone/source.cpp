/*
 * Plays three progress bars in turn, with a voice command between the second and the third. Story
 * events record which parts are done, and startCurrentProcess picks the first unfinished one
 * whenever the scene is entered. Each process is a list of items that nextProgress walks through
 * with timers, calling the given action after the last.
 */
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

constexpr double fullBarWidth = 297;

struct ProgressItem {
    int percent;
    /// How long it stands still, and how long the bar then takes to reach the next item.
    double delay;
    // Unused in the last item of a process, as there is nothing left to move towards.
    double time;
    const char* text;
};

struct Process {
    const char* title;
    std::vector<ProgressItem> progressItems;
};

// The bar runs to 30 in 1000, rests for 1000, runs to 100 in 2000 and rests for 2000 before the
// process ends, 6000 in all.
const Process activating{"Activating \"THE SOURCE\"",
                         {
                             {0, 0, 1000, "Connecting to phone companies..."},
                             {30, 1000, 2000, "Activating backdoors..."},
                             {100, 2000, 0, "Success!"},
                         }};
// Stops for good at 3 %, after which the player has to step in.
const Process phones{"Invading Mobile Devices",
                     {
                         {0, 0, 2000, "Invading cell phones..."},
                         {3, 4000, 0, "Estimated time: 4 days"},
                     }};
const Process tracking{"Tracking All Phones",
                       {
                           {0, 1000, 300, "Tracking cell phones..."},
                           {0, 1000, 1000, "Tracking currently unavailable"},
                           {0, 1000, 1000, "Tracking this phone instead..."},
                           {35, 1000, 2000, "Loading phone data..."},
                           {100, 2000, 0, "Success!"},
                       }};

/// The progress bar of the three processes with which the sequence opens.
class Hub final : public TrackingScene {
public:
    static constexpr bool isResumable = true;
    using TrackingScene::TrackingScene;

private:
    void onCreate() override {
        addBackground(image("source/background.jpg"));
        // The bar keeps to the screen's bottom edge, whatever the screen's shape.
        const double bottom = game.device.screen.bottom();
        addPicture(image("source/text_bar.png"), {0, bottom - 39, 570, 39});
        _title = addLine("", bottom - 33, 25);
        _status = addLine("", 122, 22);
        addPicture(image("source/download_bar.png"), {128, 169, 314, 43});
        _bar = add<Rect>(Box{136, 178, 0, 26}, Color{0.45, 1, 1, 0.5});
        _percent = addLine("", 228, 50, {0.75, 1, 1});
    }

    void onEnter() override { startCurrentProcess(); }

    void startCurrentProcess() {
        if (!game.events.isTriggered("source.activating")) {
            startProcess(activating, [this] {
                // Must come before the next call, which would otherwise start the same process
                // again.
                game.events.trigger("source.activating");
                startCurrentProcess();
            });
        } else if (!game.events.isTriggered("source.phones")) {
            // The event for this part is not set here but by the voice command, so entering the
            // scene again before that repeats the invasion.
            startProcess(phones, [this] { interruptInvasion(); });
        } else {
            startProcess(tracking, [this] {
                game.events.trigger("source.tracking");
                game.flow.gotoGameScene("cellphone.source_map");
            });
        }
    }

    void interruptInvasion() {
        // Carries what to do on the command and the name of this scene.
        const VoiceRecognitionParams command{[this] { game.events.trigger("source.phones"); }, "cellphone.source"};
        game.hud.showCaptionChain({
            .chain =
                {{"So this is the Source. It's breaking into every phone in the country, and it's doing it on my "
                  "bill."},
                 {"I don't have four days. Maybe it listens. Stop that, and show me who was there when they died."}},
            .callback = [this, command] { game.flow.gotoVoiceRecognitionScene(command); },
        });
    }

    void startProcess(const Process& process, const Action& onEnd) {
        _title->setText(process.title);
        nextProgress(process.progressItems, onEnd);
    }

    // Shows the first item, waits, moves the bar to the second and calls itself with the rest. The
    // list must not be empty, and its items must outlive the timers, because the span and the
    // reference only point at them. The constants above meet this.
    void nextProgress(std::span<const ProgressItem> items, const Action& onEnd) {
        const ProgressItem& item = items.front();
        _status->setText(item.text);
        showPercent(item.percent);
        // The span and the end action are copied into the handler, as the parameters are gone by
        // the time it runs.
        timeline.after(item.delay, [=, this, &item] {
            if (items.size() == 1) return onEnd();
            // The text of the current item stays up while the bar moves; the next one appears on
            // arrival.
            timeline.animate(
                item.time, [=, this](double done) { showPercent(std::lerp(items[0].percent, items[1].percent, done)); },
                [=, this] { nextProgress(items.subspan(1), onEnd); });
        });
    }

    void showPercent(double percent) {
        // At 30 % the bar is 89.1 wide.
        _bar->width = percent / 100 * fullBarWidth;
        // The fraction is cut off, so 29.9 shows as 29.
        const std::string text = std::to_string(static_cast<int>(percent)) + " %";
        // An animation calls this far more often than the whole number changes, and the text is
        // set only when it does.
        if (text != _percent->text()) _percent->setText(text);
    }

    Ref<TextBox> _title;
    Ref<TextBox> _status;
    Ref<TextBox> _percent;
    Ref<Rect> _bar;
};

const RegisterScene<Hub> registered{"scene.cellphone.source"};

}
}
