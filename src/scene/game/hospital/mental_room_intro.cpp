/*
 * Plays a story in steps: waking up, a vision of Zorev, the talk between doctor and policeman, and
 * a phone call, then moves on to the cell. The step names are also the events that creation reads,
 * so a scene built halfway through shows the right people at once. Steps that take time keep their
 * done callback until an effect, a fade or a caption ends, and the next stage depends on that
 * call. The ringing sound outlives its step unless it is stopped, so leaving the scene stops it
 * too.
 */
#include "game/maps/maps.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

// Tags a line with its speaker; the text is taken by value so that it can be moved into the
// options.
CaptionOptions voridu(std::string text) {
    return {.text = std::move(text), .who = "voridu"};
}

CaptionOptions zevedo(std::string text) {
    return {.text = std::move(text), .who = "zevedo"};
}

/// The detective comes round in his cell while the doctor and the policeman talk over him.
class MentalRoomIntro final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/room/intro/";
    static constexpr double fadeTime = 800;

    void onCreate() override {
        const std::string art = folder;
        addBackground(art + "background.jpg");
        if (!game.events.isTriggered("mental.intro.zorev_gone")) _zorev = addPicture(art + "zorev.png", zorevBox);
        // Before their step the two men are present but fully transparent, as the step only raises
        // their alpha. Built later, the scene starts them at 1.
        const bool haveAppeared = game.events.isTriggered("mental.intro.voridu_zevedo_appear");
        // Once the call has begun, only the picture with the phone is needed, so _zevedo stays
        // unassigned and other code checks it before use.
        if (!game.events.isTriggered("mental.intro.zevedo_call")) {
            _zevedo = addPicture(art + "zevedo.png", zevedoBox);
            _zevedo->alpha = haveAppeared ? 1 : 0;
        }
        _zevedoPhone = addHiddenPicture(art + "zevedo_phone.png", zevedoBox);
        _voridu = addPicture(art + "voridu.png", voriduBox);
        _voridu->alpha = haveAppeared ? 1 : 0;
        // Has to come after the phone picture and the doctor are added, since showZevedoOnPhone
        // uses both without a check.
        if (game.events.isTriggered("mental.intro.zevedo_call")) showZevedoOnPhone();
        if (!game.events.isTriggered("mental.intro.wakeup")) {
            // The effect is made before the story hands over its callback, so the handler looks up
            // _wakeUpDone only when the effect completes.
            _wakeUp = rootGroup().add<WakeUpEffect>(WakeUpOptions{.onComplete = [this] {
                if (_wakeUpDone) _wakeUpDone();
            }});
        }
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        game.maps.stopFastTravel("I can't travel from here");
        runStory(
            {
                {"mental.intro.wakeup",
                 [this](const Action& done) {
                     // Stored before the effect starts; if it completed with no callback set, the
                     // story would be stuck on this step.
                     _wakeUpDone = done;
                     _wakeUp->start();
                 }},
                {"mental.intro.zorev?",
                 [this](const Action& done) {
                     game.hud.showCaption({.text = "Zorev? Is that you? What are you doing in... wherever this is?",
                                           .filterTouch = true,
                                           .callback = done});
                 }},
                {"mental.intro.zorev_gone",
                 [this](const Action& done) {
                     // Fades the whole layer, not just Zorev, and removes the picture once nothing
                     // can be seen. The doctor's box is identical, so he takes over the same spot
                     // in the dark.
                     timeline.tween(sceneLayer, {.alpha = 0, .time = fadeTime, .onComplete = [this, done] {
                                                     if (_zorev) _zorev->removeSelf();
                                                     done();
                                                 }});
                 }},
                {"mental.intro.voridu_zevedo_appear",
                 [this](const Action& done) {
                     // Set here as well as by the fade before it, because a scene created between
                     // the two steps starts without that fade.
                     sceneLayer->alpha = 0;
                     if (_zevedo) _zevedo->alpha = 1;
                     _voridu->alpha = 1;
                     timeline.tween(sceneLayer, {.alpha = 1, .time = fadeTime, .onComplete = done});
                 }},
                chainStep("mental.intro.voridu_zevedo_dialog", doctorAndPoliceman()),
                {"mental.intro.zevedo_call",
                 [this](const Action& done) {
                     // Loops until stopRing is called, either when the caption below is finished
                     // or when the scene has been left.
                     _ring = game.stage.play("assets/sounds/game/cellphone_ring_zevedo.mp3",
                                             {.loops = platform::loopForever, .volume = 0.4F});
                     game.hud.showCaption({.text = "Hold that thought, Doctor. I have to take this.",
                                           .who = "zevedo",
                                           .filterTouch = true,
                                           .callback = [this, done] {
                                               stopRing();
                                               done();
                                           }});
                 }},
                {"mental.intro.zevedo_phone",
                 [this](const Action& done) {
                     // Swaps the pictures as the scene plays; creation makes the same swap when
                     // the call has already begun.
                     showZevedoOnPhone();
                     game.hud.showCaptionChain({.chain = zevedoOnThePhone(), .filterTouch = true, .callback = done});
                 }},
            },
            [this] {
                game.stage.play(game.stage.doorSound);
                game.flow.gotoGameScene("game.hospital.mental_room", Effect::fade, fadeTime);
            });
    }

    // Catches an exit during the ringing, when the caption's callback never gets to stop it. If it
    // did, this does nothing, as the handle is already reset.
    void onDidExit() override { stopRing(); }

    // Used by the story and by creation, so it has to cope with a policeman who was never added.
    void showZevedoOnPhone() {
        if (_zevedo) _zevedo->isVisible = false;
        _zevedoPhone->isVisible = true;
        _voridu->toFront();
    }

    void stopRing() {
        if (!_ring) return;
        game.stage.stop(_ring);
        // Undoes the 0.4 set for the ring, so that the lowered volume doesn't stay with the
        // channel after the sound ends.
        game.stage.setChannelVolume(_ring, 1);
        _ring.reset();
    }

    // One entry is one caption, shown in this order. Where the doctor has two in a row, his speech
    // is split to keep each caption short enough to read.
    static std::vector<CaptionOptions> doctorAndPoliceman() {
        return {
            voridu("Not too close, Detective. He broke an orderly's nose on the way in. I gave him enough to calm a "
                   "horse."),
            zevedo("A horse would have had the sense to stay out of that building."),
            voridu("He was talking when they brought him in. To a girl. He called her Zorev."),
            zevedo("His hacker. She's on every call he makes. I never met her."),
            voridu("Nobody has met her. There is no Zorev, Detective. There never was."),
            voridu("In the war he tried to carry a girl out of a burning house. He failed. She has stayed with him "
                   "since."),
            zevedo("So he takes calls from a dead girl. I've taken calls from worse."),
            voridu("She is his remorse, given a voice. She tells him what some part of him already knows."),
            zevedo("Handy. Mine only tells me to pour another."),
            voridu("His mind is crowded. Delusions, and more than one personality. He answered to three names last "
                   "night."),
            zevedo("Three. Which ones?"),
            voridu(
                "Divavo, mostly. The other two sounded like names off a game's credits. He will remember none of it."),
            zevedo("Convenient. Five bodies, and the one man who was there every time can't remember."),
            voridu("He stays here, in this ward, under watch. For his own good, and for everyone else's."),
            zevedo("He stays here until I've questioned him. Sedated or not."),
            voridu("You will get nothing coherent out of him for days. I have treated him for a long time."),
            zevedo("Long enough to know where he was when Devove died?"),
            voridu("Long enough to know that he doesn't."),
            zevedo("Then somebody else does. This case is a long way from closed, Doctor."),
            voridu("Of course. Take all the time you need. He isn't going anywhere."),
        };
    }

    // Only the policeman's side is given; the breaks between entries stand for the answers nobody
    // else hears.
    static std::vector<CaptionOptions> zevedoOnThePhone() {
        return {
            zevedo("You lost what? His phone? The one piece of evidence that talks back?"),
            zevedo("It was sealed in a bag in the trunk of your car. Bags don't get up and walk, Officer."),
            zevedo("I don't care if you have to take the precinct apart brick by brick. Find that phone."),
            zevedo("And not a word of this to the papers. Not one."),
        };
    }

    static constexpr Box zorevBox{318, 84, 110, 270};
    static constexpr Box zevedoBox{120, 90, 116, 236};
    static constexpr Box voriduBox{318, 84, 110, 270};

    Ref<Picture> _zorev;
    Ref<Picture> _zevedo;
    Ref<Picture> _zevedoPhone;
    Ref<Picture> _voridu;
    // Assigned only while the wakeup event is untriggered. The wakeup step starts it unchecked, so
    // the step must run under that same condition.
    Ref<WakeUpEffect> _wakeUp;
    Action _wakeUpDone;
    Channel _ring;
};

const RegisterScene<MentalRoomIntro> registered{"scene.game.hospital.mental_room_intro"};

}
}
