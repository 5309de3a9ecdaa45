/*
 * Runs the room in two modes, chosen by the event "mansion.innergame": first a place to search,
 * later the stage of the finale. The finale is an ordered list of story steps, each tied to an
 * event name, which onEnter hands to runStory. Several steps leave for another scene, so the room
 * may be entered many times in mid-story; which pictures show is therefore worked out from the
 * triggered events and not remembered in the scene. When the list is done, toEpilogue moves the
 * game to its next chapter.
 */
#include "scene/game/mansion/living_room.h"

#include "game/achievements/achievements.h"
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"
#include "game/logic.h"
#include "game/ui/ui.h"
#include "scene/game/mansion/living_room_struggle.h"

namespace nightfolio {
namespace {

using namespace mansion;

const std::string folder = "assets/images/game/mansion/living_room/";
constexpr const char* dialogName = "others.voridu_mansion";

// Gives the finale's events their common prefix: step("epiphany") is "mansion.end.epiphany". The
// step list and has() both go through it, so a short name means the same event in both.
std::string step(const char* name) {
    return std::string("mansion.end.") + name;
}

std::vector<CaptionOptions> spokenBy(const char* who, std::initializer_list<const char*> lines) {
    std::vector<CaptionOptions> chain;
    for (const char* line : lines) chain.push_back({.text = line, .who = who});
    return chain;
}

/// Dov's living room. The laptop that waits in it opens the last level of the game, and when that is over, the room
/// is where the man behind the murders comes to finish his story.
class LivingRoom final : public LocationScene {
    using LocationScene::LocationScene;

    // onCreate, onEnter and openLaptop must agree on the mode, so all three ask here.
    bool isFinale() const { return game.events.isTriggered("mansion.innergame"); }
    bool has(const char* name) const { return game.events.isTriggered(step(name)); }

    // Covers a room that is entered after the epiphany. In the visit where the epiphany itself
    // happens, prepareStep hides the HUD.
    bool showsHud() const override { return !has("epiphany"); }

    void onCreate() override {
        addBackground(folder + "background.jpg");
        if (isFinale()) {
            addLaptop();
            addFinalePictures();
        } else {
            addInvestigation();
            // Above the captions, so that the whole of it opens it.
            addLaptop();
        }
    }

    void onEnter() override {
        std::vector<StoryStep> steps;
        // This reaction comes first in either mode, so in the finale it stands ahead of the
        // epiphany.
        if (game.events.isTriggered("mansion.laptop_placed")) {
            steps.push_back({"mansion.laptop_placed_reaction", [this](const Action& done) {
                                 game.hud.showCaption(
                                     {.text = "A laptop, switched on and waiting in a dead man's living room. Somebody "
                                              "wanted me to find it. Are they watching?",
                                      .callback = done});
                             }});
        }
        if (!isFinale()) return runStory(std::move(steps));
        // The epiphany is not wrapped in prepareStep like the steps after it, so the HUD is not
        // hidden before its caption has been shown.
        steps.push_back({step("epiphany"), [this](const Action& done) { realise(done); }});
        for (StoryStep& later : finale()) {
            // The wrapper calls prepareStep when the step starts, not when the list is built, so
            // the pictures match the events triggered by then. The function is moved out of the
            // temporary list into the closure, which has to outlive this loop.
            steps.push_back({later.event, [this, run = std::move(later.run)](const Action& done) {
                                 prepareStep();
                                 run(done);
                             }});
        }
        // The wrappers run before their steps, so nothing has refreshed the room after the last
        // one; this call does it before the epilogue.
        runStory(std::move(steps), [this] {
            prepareStep();
            toEpilogue();
        });
    }

    // prepareStep clears the struggle when a next step starts in this room. Leaving in the middle
    // of it needs this removal.
    void onDidExit() override { _struggle.remove(); }

    void triggerEvent(const SceneEvent& event) override {
        // The last condition makes a repeated event harmless: _endDialog is filled when the talk
        // is shown and emptied by the exchange below as soon as the pause is set up, so done runs
        // once.
        if (event.type != SceneEvent::Type::dialogNoQueries || event.name != dialogName || !_endDialog) return;
        game.events.trigger(step("voridu_dialog"));
        // Nothing can leave the room meanwhile: there is no back button, and the HUD is hidden.
        game.ui.timeline.after(2000, [this, done = std::exchange(_endDialog, {})] {
            // The talk is shown with autoReturn off and is closed here, ahead of done, so that the
            // next step does not start beneath it.
            game.dialog.close();
            done();
        });
    }

    void addLaptop() {
        if (game.events.isTriggered("mansion.laptop_placed")) {
            addPicture(folder + "laptop.png", laptopBox, [this] { openLaptop(); });
        }
    }

    void openLaptop() {
        // The order of the checks matters. A finished level or the finale makes the laptop mere
        // scenery; a won board game leads straight to the inner game; otherwise the touch opens
        // the board.
        if (game.innergame.hasFinishedLevel("mansion") || isFinale()) return;
        if (game.puzzles.hasFinished("mansion.laptop")) return game.flow.gotoInnerGame("mansion");
        game.flow.gotoGameScene("game.mansion.living_room_laptop");
    }

    void addInvestigation() {
        // The queen measures 2 by 5 and lies at 506, 163, inside wallBox, which spans 436 to 524
        // across and 90 to 206 down. It has no touch action of its own: the wall region leads to
        // the closer view.
        if (!game.inventory.hasPickedUpItem("Mansion.Piece1"))
            addPicture(folder + "small_white_queen.png", smallQueenBox);
        addCaptions({
            {{118, 34, 66, 140}, "These windows are closed shut."},
            {{100, 236, 120, 56}, "There's nothing inside the crevices of this couch."},
            {{356, 238, 116, 52}, "There's nothing inside the crevices of this couch."},
            {{200, 292, 170, 44}, "There is nothing under the rug."},
            {{384, 120, 50, 116}, "It's locked."},
            {{226, 138, 118, 98},
             "A marble fireplace, stone cold. Nobody has lit it in years. Dov preferred central "
             "heating: it costs more."},
            {{342, 136, 40, 100}, "An empty coat stand. Whoever came here last kept his coat on."},
            {{186, 138, 40, 100}, "A lamp of gilt and pleated silk. It cost more than my car, and gives less light."},
        });
        addRegion(wallBox, go("game.mansion.living_room_wall"));
        addRegion(urnBox, go("game.mansion.living_room_urn"));
        addBackButton([this] { game.flow.gotoGameScene("game.mansion.stairs"); });
    }

    // Adds every picture of the finale at once and leaves it to setCharacters to show the right
    // ones. The order is the stacking order: the dark screen lies over the standing figures but
    // under the second gun picture and the hands, so those stay bright during the struggle.
    void addFinalePictures() {
        _voriduFirst = addPicture(folder + "voridu.png", voriduBox);
        _voridu2 = addPicture(folder + "voridu2.png", voriduCaughtBox);
        _voridu4 = addPicture(folder + "voridu2.png", voriduCaughtBox.moved(voriduCaughtShift));
        _voriduGun1 = addPicture(folder + "voridu_gun1.png", voriduGunBox);
        _zevedo1 = addPicture(folder + "zevedo_pointing.png", zevedoBox);
        _zevedo2 = addPicture(folder + "zevedo_talking.png", zevedoBox);
        _struggleScreen = addToScene(game.ui.newRectFullScreen(black));
        _struggleScreen->alpha = 0;
        _voriduGun2 = addPicture(folder + "voridu_gun2.png", voriduGun2Box);
        _hands = addPicture(folder + "hands_struggle.png", handsBox);
        _blackBars = addPicture(folder + "black_bars.png", Device::canvas);
        _horizontalBars = addPicture(folder + "horizontal_bars.png", Device::canvas);
        // Covers everything from 265 to the right edge. Zevedo's box runs from 66 to 266, so he
        // alone is seen until the cover slides away.
        _movingBars = addToScene(game.ui.newRect({265, 0, Device::canvas.width, Device::canvas.height}, black));
        setCharacters();
    }

    // Gives each picture the stretch between a start and an end event, so a room built in
    // mid-story looks like one played through. Voridu, for example, goes from _voriduFirst to
    // _voriduGun1 at "voridu_gun", to _voriduGun2 at "zorev_punch" and to _voridu2 at
    // "police_siren_end". A new or renamed step must keep these names in line. It needs the finale
    // pictures to exist, so it must not run in the searching mode.
    void setCharacters() {
        const bool struggling = has("zorev_gun!") && !has("gun_struggle_end");
        _voriduFirst->isVisible = has("voridu_arrives") && !has("voridu_gun");
        _voridu2->isVisible = has("police_siren_end") && !has("voridu_before_police");
        // Shown as soon as Zevedo has arrived, yet not seen at once: he stands at 333 across,
        // behind _movingBars, until its slide uncovers him.
        _voridu4->isVisible = has("zevedo_arrives");
        _voriduGun1->isVisible = has("voridu_gun") && !has("zorev_punch");
        _zevedo1->isVisible = has("voridu_before_police") && !has("zevedo_final_pre");
        _zevedo2->isVisible = has("zevedo_final_pre");
        _struggleScreen->alpha = struggling ? 0.8 : 0;
        _voriduGun2->isVisible = has("zorev_punch") && !has("police_siren_end");
        _hands->isVisible = struggling;
        _blackBars->isVisible = struggling;
        // Reads the two flags set above, so it has to come after them.
        _horizontalBars->isVisible = _zevedo1->isVisible || _zevedo2->isVisible;
        _movingBars->isVisible = has("voridu_before_police") && !has("zevedo_arrives_post");
    }

    /// Before every step once the detective has understood.
    void prepareStep() {
        game.hud.hide();
        setCharacters();
        // The struggle may stay up just while its own step is running, after "zorev_gun!" and
        // before "gun_struggle_end".
        if (!has("zorev_gun!") || has("gun_struggle_end")) _struggle.remove();
    }

    void realise(const Action& done) {
        game.achievements.unlock("achievementSherlockBones");
        // The phone tab is still out: a touch on it must not start a second scene change beside the interlude.
        game.hud.showCaption({.text = "\"A relative of mine swears you're the best.\" Dov, the night we met. Voridu "
                                      "sent me to him. Voridu is his brother.",
                              .who = "divavo",
                              .filterTouch = true,
                              .callback = done});
    }

    // The order is the story's order, and setCharacters relies on it. A step that calls done goes
    // on in this room. A step that ignores its Action leaves for another scene, and the story
    // resumes when onEnter builds this list again.
    std::vector<StoryStep> finale() {
        return {
            interlude("voridu_arrives", "voridu_feet.jpg", "assets/sounds/game/footsteps.mp3"),
            line("voridu_speaks", "voridu",
                 "Half-brother, George. Father was always most particular about the half. Please, don't get up."),
            interlude("voridu_gun_pre", "zoom_gun.jpg", "assets/sounds/game/mansion/pistol_cock_quick.mp3"),
            {step("voridu_gun"), [](const Action& done) { done(); }},
            line("it_was_you", "divavo",
                 "It was you. Devove, Vazo, Zorizov, the surgeon, Razadu, Dov. And every time, you had me standing "
                 "over the body."),
            {step("voridu_dialog"),
             [this](const Action& done) {
                 // Kept for triggerEvent, which calls it after the talk has run out of queries.
                 // Until then the story waits.
                 _endDialog = done;
                 game.dialog.show({.scene = this, .name = dialogName, .objects = {_voriduGun1}, .autoReturn = false});
             }},
            interlude("zorev_punch", "punch.jpg", "assets/sounds/game/mansion/punch.mp3",
                      "game.mansion.living_room_zorev"),
            {step("zorev_intro"), [this](const Action&) { game.flow.gotoGameScene("game.mansion.living_room_zorev"); }},
            line("zorev_gun!", "zorev", "Dore! Sergeant John Dore, on your feet! The gun, take the gun!"),
            {step("gun_struggle_end"), [this](const Action& done) { _struggle.show(_hands, done); }},
            {step("police_siren_end"), [this](const Action&) { game.flow.gotoGameScene("game.mansion.front_police"); }},
            line("zorev_its_over", "zorev",
                 "Hear that? Zevedo, with half the city behind him. It's over, John. Keep it pointed at him and "
                 "breathe."),
            {step("voridu_before_police"),
             [this](const Action&) { game.flow.gotoGameScene("game.mansion.living_room_voridu_before_police"); }},
            line("zevedo_arrives", "zevedo",
                 "Police! Nobody moves. Drop it, Divavo, nice and slow. All right, boys: cuffs on him."),
            {step("zevedo_arrives_post"),
             [this](const Action& done) {
                 // The cover is as wide as the canvas, so moving its left edge to the canvas width
                 // takes it wholly off the screen. The step ends when the slide does.
                 timeline.tween(_movingBars, {.x = Device::canvas.width, .time = 2000, .onComplete = done});
             }},
            chain(
                "voridu_what??",
                {{.text = "Thank heavens, Inspector. He has been quite... What are you doing? Not me, you fools! "
                          "Him!",
                  .who = "voridu"},
                 {.text = "Dr. Zirir Voridu, you're under arrest for the murder of six people, and for a fraud on the "
                          "shareholders of Doz Eroz.",
                  .who = "zevedo"},
                 {.text = "Take him out to the car, boys. Mind his head. There's a lot in it.", .who = "zevedo"},
                 {.text = "This is an outrage! I am a physician! That man is my patient, he is insane, he hears a "
                          "dead girl!",
                  .who = "voridu"}}),
            {step("zevedo_final_pre"), [this](const Action& done) { changeZevedo(done); }},
            chain("zevedo_final", closingCase()),
        };
    }

    StoryStep chain(const char* name, std::vector<CaptionOptions> lines) {
        return chainStep(step(name), std::move(lines));
    }

    /// Zevedo lays out how he knows. Voridu gets one word in.
    static std::vector<CaptionOptions> closingCase() {
        // Builds nine captions in speaking order: four by Zevedo, one by Voridu, four by Zevedo.
        // They are joined by hand because spokenBy gives all its lines a single speaker.
        std::vector<CaptionOptions> lines = spokenBy(
            "zevedo",
            {
                "Insane? Could be. But he's not the one who left his dirt all over my case, Doctor.",
                "The day we met at the hospital, a crumb of it fell off your shoe. I'm a slob, but I'm a slob with "
                "evidence bags.",
                "The lab took its sweet time. Clay, with trace elements from one place in town: the stone at the foot "
                "of Zorizov's statue.",
                "And a fibre in it, dyed and woven like the rug in Dr. Zoriz Vore's clinic. Her cleaner swears nobody "
                "else walks on it.",
            });
        lines.push_back({.text = "Dirt. You have... dirt.", .who = "voridu"});
        // The loop keeps the temporary list alive to its end, so its captions can be moved out one
        // by one.
        for (CaptionOptions& line : spokenBy(
                 "zevedo",
                 {"Dirt puts you at two murders, and that gets me warrants. Your bank bought Doz Eroz shares the week "
                  "before every death.",
                  "Every body made the dead man's game more famous, and the stock went up. You needed a murderer, so "
                  "you "
                  "made one out of your patient.",
                  "He really was Davad, and you knew it. You let him think he was the killer too. Only you forgot to "
                  "wipe your feet.",
                  "Take him away. Divavo, go home and sleep. Doctor's orders. A real doctor's."})) {
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // The closure keeps the bare pointers and runs later, so who and text must be string literals
    // or live as long.
    StoryStep line(const char* name, const char* who, const char* text) {
        return {step(name), [this, who, text](const Action& done) {
                    game.hud.showCaption({.text = text, .who = who, .callback = done});
                }};
    }

    /// A picture that fills the screen for a moment. The step is recorded when it has been seen.
    StoryStep interlude(const char* name, const char* picture, const char* sound,
                        std::string then = "game.mansion.living_room") {
        // The event is triggered before the scene change, so a room entered next already counts
        // the step as seen; the other way round, it could play the interlude again. The name and
        // the target are captured by value because the closure runs long after this call. By
        // default the target is this room; the punch goes on to "game.mansion.living_room_zorev"
        // instead.
        return {step(name), [this, event = step(name), picture, sound, then](const Action&) {
                    game.flow.gotoTimedScene({.backgroundFile = folder + picture,
                                              .soundFile = sound,
                                              .duration = 2000,
                                              .nextScene = [this, event, then] {
                                                  game.events.trigger(event);
                                                  game.flow.gotoGameScene(then);
                                              }});
                }};
    }

    // Swaps Zevedo's two pictures behind full black. The screen darkens for 600 ms, the swap is
    // made, black holds for 800 ms and clears in 400 ms, so done comes after about 1800 ms. The
    // swap is made by hand because setCharacters does not run again until the next step starts.
    void changeZevedo(const Action& done) {
        _struggleScreen->alpha = 0;
        timeline.tween(_struggleScreen, {.alpha = 1, .time = 600, .onComplete = [this, done] {
                                             _zevedo1->isVisible = false;
                                             _zevedo2->isVisible = true;
                                             _horizontalBars->isVisible = true;
                                             timeline.tween(
                                                 _struggleScreen,
                                                 {.alpha = 0, .time = 400, .delay = 800, .onComplete = done});
                                         }});
    }

    // The chapter, its heading and the current scene are all set before the four-second fade
    // begins. markAsChanged follows the writes, which go through a reference taken earlier.
    void toEpilogue() {
        game.logic.checkEndGameAchievement();
        GameState& state = game.edit();
        state.currentChapter = Chapter::epilogue;
        state.showChapterHeading = true;
        // Closed during the heading, the game goes on with the heading and then the epilogue, not back here.
        game.flow.setCurrentGameScene("game.epilogue");
        game.markAsChanged();
        game.flow.gotoGameScene("game.epilogue", Effect::fade, 4000);
    }

    // These stay empty unless addFinalePictures has run, which onCreate does in the finale alone.
    Ref<Picture> _voriduFirst, _voridu2, _voridu4, _voriduGun1, _voriduGun2, _zevedo1, _zevedo2;
    Ref<Picture> _hands, _blackBars, _horizontalBars;
    Ref<Rect> _struggleScreen, _movingBars;

    GunStruggle _struggle{game};
    /// Ends the talk with Voridu once he has nothing more to say.
    Action _endDialog;
};

const RegisterScene<LivingRoom> registered{"scene.game.mansion.living_room"};

}
}
