/*
 * Plays the roof scene as a chain of story steps, each tied to an event name, and opens the ways
 * off the roof once the last step's event is triggered. onEnter starts the chain in talk. Steps
 * report back through done, except where progress hangs on something else: the dialog's end comes
 * in through triggerEvent, and awaitWarning goes on only after the message has been read on the
 * phone. The same events tell onCreate what to build, so a player who comes back finds the roof as
 * the story left it.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "game/ui/effects.h"
#include "game/ui/ui.h"
#include "platform/platform.h"
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/";

// Passed to the dialog in talk and compared in triggerEvent, so that events of other names are
// ignored.
constexpr const char* dialogName = "ray.conference_roof";
constexpr const char* explosionEvent = "conference.roof.explosion";
// The last story step's event, which afterBlast also tests before it lets a region act.
constexpr const char* overEvent = "conference.roof.after_explosion";
// awaitWarning starts the message under this name and asks by the same name whether it has been
// read.
constexpr const char* warning = "conference.rooftop";

/// The main roof: Dov's talk, his call away, the warning and the blast; afterwards the way out of the trap.
class RooftopMain final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "main_roof.jpg");
        if (!game.events.isTriggered("conference.roof.ray_left")) {
            const Box& screen = game.device.screen;
            // Each picture sits flush in the corner: its own width and height are subtracted from
            // the right and bottom edges, 267 and 319 for this one.
            _rayNormal = addPicture(folder + "ray.png", {screen.right() - 267, screen.bottom() - 319, 267, 319});
            _rayPhone = addPicture(folder + "ray_phone.png", {screen.right() - 288, screen.bottom() - 318, 288, 318});
            // A return between the dialog's end and his leaving finds him on the phone, until a
            // story step changes the pose.
            showRay(!game.events.isTriggered("conference.roof.ray_dialog"));
        }
        const std::string watched = "Is somebody watching me? Up here, the camera is the only one who knows I came.";
        // The regions exist from the start but stay silent until the blast is over. The test is
        // made at the tap, so the scene need not be rebuilt when the event comes.
        addRegion({236, 52, 44, 40}, afterBlast(say(watched)));
        addRegion({45, 40, 44, 44}, afterBlast(say(watched)));
        addRegion({420, 113, 103, 147}, afterBlast(go("game.conference.rooftop")));
        addRegion({73, 105, 89, 136}, afterBlast(go("game.conference.rooftop_workshop_door")));
    }

    void onWillEnter() override { game.maps.stopFastTravel("I can't travel right now. I'm stuck!"); }

    void onEnter() override {
        // explode plays this sound by its name, so it is loaded before talk can reach that step.
        loadSound("explosion", "assets/sounds/game/distant_boom.mp3");
        talk();
    }

    // Leaving in the middle of a fade or a shake must not let either run on. The phone's ring is
    // left alone here on purpose of the story: only stopRinging ends it.
    void onExit() override {
        _exitFade.remove();
        _shake.reset();
    }

    void triggerEvent(const SceneEvent& event) override {
        if (event.name != dialogName) return;
        if (event.type == SceneEvent::Type::dialogNoQueries) {
            // A ring that is already running is stopped first; otherwise its channel would be
            // overwritten and nothing could stop that loop.
            stopRinging();
            _ringing = game.stage.play("assets/sounds/game/cellphone_ring_ray.mp3",
                                       {.loops = platform::loopForever, .volume = 0.5f});
        } else if (event.type == SceneEvent::Type::dialogDismissed) {
            // This completes the dialog's story step, which does not call done itself.
            game.events.trigger("conference.roof.ray_dialog");
        }
    }

    // Does nothing when no ring is running, so callers need not check. The volume goes back to
    // full before the stop, because the ring was played at 0.5.
    void stopRinging() {
        if (!_ringing) return;
        game.stage.setChannelVolume(_ringing, 1);
        _ringing = game.stage.stop(_ringing);
    }

    // Wraps an action so that the event is looked up each time the wrapper runs, not when it is
    // made.
    Action afterBlast(Action action) {
        return [this, action = std::move(action)] {
            if (game.events.isTriggered(overEvent)) action();
        };
    }

    // Shows exactly one of the two poses. Both pictures must exist, so call it only for steps that
    // come before ray_left.
    void showRay(bool isStanding) {
        _rayNormal->isVisible = isStanding;
        _rayPhone->isVisible = !isStanding;
    }

    CaptionOptions ray(const char* text) { return {.text = text, .who = "ray"}; }

    // Builds a step that waits for the delay, shows one caption for 3000 and hands done to it as
    // the callback. The text is kept as a bare pointer until the step runs, so pass a literal or
    // something that outlives the story.
    StoryStep thought(const std::string& event, const char* text, double delay = 0) {
        return {event, [this, text, delay](const Action& done) {
                    timeline.after(delay, [this, text, done] {
                        game.hud.showCaption({.text = text, .time = 3000, .filterTouch = true, .callback = done});
                    });
                }};
    }

    void talk() {
        runStory(
            {
                chainStep("conference.roof.ray_before_dialog",
                          {ray("Fresh air, at last. Those vultures would sell their mothers for a headline."),
                           ray("Four of my people dead, and the shares go up! Do you know how that looks?"),
                           ray("So tell me you've found him. Tell me you have a name.")}),
                {"conference.roof.ray_dialog",
                 [this](const Action&) {
                     // Here done is ignored: triggerEvent triggers this step's event when the
                     // dialog is dismissed.
                     game.dialog.show({.scene = this, .name = dialogName, .objects = {_rayNormal}});
                 }},
                {"conference.roof.ray_phone",
                 [this](const Action& done) {
                     // The ring started during the dialog and has to end as he picks up.
                     stopRinging();
                     showRay(false);
                     game.hud.showCaptionChain(
                         {.chain = {ray("What? Yes, I'm at the conference. Where else would I be?"),
                                    ray("Can't it wait? I'm in a meeting that costs me by the minute."),
                                    ray("The stage? The sponsors? Deal with it, that's what I pay you for!"),
                                    ray("Fine. FINE. I'm coming down.")},
                          .filterTouch = true,
                          .callback = done});
                 }},
                {"conference.roof.ray_after_phone",
                 [this](const Action& done) {
                     showRay(true);
                     game.hud.showCaptionChain(
                         {.chain = {ray(
                              "My staff can't tie a shoelace without me. I'll be right back. You stay here.")},
                          .filterTouch = true,
                          .callback = done});
                 }},
                {"conference.roof.ray_left", [this](const Action& done) { leave(done); }},
                thought("conference.roof.ray_left_reaction",
                        "Right back, he says. I'm starting to see why Davad wants to get even with him.", 1000),
                {"conference.roof.after_sms", [this](const Action& done) { awaitWarning(done); }},
                {explosionEvent, [this](const Action& done) { explode(done); }},
                thought(overEvent, "That came from inside the building. I have to get out of here."),
            },
            [this] { game.logic.startConferenceAlarm(); });
    }

    // The pictures go in onFadeOut, behind the darkened screen, so nobody sees them vanish. With
    // 1500 to darken, 1000 of waiting and 2000 to brighten, done comes after about 4500.
    void leave(const Action& done) {
        _exitFade = game.ui.newFadeOutIn({.fadeOutTime = 1500,
                                          .fadeInDelay = 1000,
                                          .fadeInTime = 2000,
                                          .onFadeOut =
                                              [this] {
                                                  game.stage.play(game.stage.doorSound);
                                                  _rayNormal.remove();
                                                  _rayPhone.remove();
                                              },
                                          .onComplete = done});
    }

    void awaitWarning(const Action& done) {
        // Only this branch calls done, so the story cannot get to the blast before the warning has
        // been read.
        if (game.phone.hasReadSMS(warning)) {
            game.hud.showCaption({.text = "Leave? Leave how? The door is the only way down!",
                                  .time = 3000,
                                  .filterTouch = true,
                                  .callback = done});
            return;
        }
        // It waits its turn behind another unread message, and the phone's return enters the scene again.
        if (!game.phone.hasIncomingSMS())
            game.phone.startSMS(
                {.name = warning, .caller = "Anon-Rooftop", .text = "You are in danger! LEAVE IMMEDIATELY!"});
    }

    void explode(const Action& done) {
        playSound("explosion");
        game.platform.shell.vibrateDevice();
        // Triggered at the start of the blast and not with done 2000 later, so leaving in between
        // does not lose it.
        game.events.trigger(explosionEvent);
        _shake.emplace(game.random, ShakeOptions{.group = sceneLayer, .amount = 15});
        _shake->start();
        timeline.after(2000, done);
    }

    Ref<Picture> _rayNormal;
    Ref<Picture> _rayPhone;
    // Set by leave and empty until then.
    Ref<Rect> _exitFade;
    // Empty until explode builds the effect; it has to outlive that call, which is why it is a
    // member.
    std::optional<ShakeEffect> _shake;
    /// Dov's phone rings on through the conversation's return into this scene.
    Channel _ringing;
};

// The constructor of this namespace-level object runs at startup and registers the scene.
// Destinations elsewhere leave out the leading "scene." of the name.
const RegisterScene<RooftopMain> registered{"scene.game.conference.rooftop_main"};

}
}
