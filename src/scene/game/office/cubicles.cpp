/*
 * Stages the first crime scene in three phases: searching the room, Ray on the phone, and the
 * police speech. Two state flags hold the later phases; onWillEnter sets the first one and picks
 * the figures, and onEnter starts the matching words. The room's regions are wrapped so that they
 * do nothing once the search is complete. From there letPoliceIn moves on to the speech, which
 * needs both figures in place.
 */
#include "game/achievements/achievements.h"
#include "game/chat/chat.h"
#include "game/dialog/dialog_overlay.h"
#include "game/logic.h"
#include "game/speech/speech_overlay.h"
#include "game/state/office_progress.h"
#include "game/ui/ui.h"
#include "scene/game/office/dov_says.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/cubicles/";
constexpr const char* conversation = "ray.crime_scene";
constexpr const char* rayQuestioned = "cubicles.ray.dialog";
constexpr const char* policeComing = "office.policeComing";
constexpr const char* policeArrived = "office.policeArrived";

/// The first crime scene. Dov keeps the detective here until he has seen everything, and then the police come.
class Cubicles final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        addRegion({260, 175, 60, 75}, whileInvestigating(say(tr("Office.Cubicles.Chair"), usualCaptionTime)));
        addRegion({120, 200, 75, 105}, whileInvestigating(say(tr("Office.Cubicles.Drawers"), usualCaptionTime)));
        addRegion({325, 120, 82, 35}, whileInvestigating(say(tr("Office.Cubicles.Keys"), usualCaptionTime)));
        addLaptop();
        // The monitor's picture is chosen when the room is built, from the same puzzle that the
        // computer's password scene finishes.
        const bool isUnlocked = game.puzzles.hasFinished("cubicles.computer");
        addPicture(folder + (isUnlocked ? "computer_done.png" : "computer_password.png"), {175, 94, 62, 53});
        addRegion({315, 265, 215, 90}, whileInvestigating(go("game.office.cubicles_devove")));
        addRegion({160, 20, 150, 70}, whileInvestigating(go("game.office.cubicles_painting")));
        addRegion({160, 90, 80, 70}, whileInvestigating(go("game.office.cubicles_computer")));
        addBackButton(whileInvestigating(say(dovSays("I need you to investigate this room"))));
    }

    void onWillEnter() override {
        // The order matters: with the police already here the search is complete as well, so
        // testing completeness first would bring back the phone call.
        if (game.state.isSet(policeArrived)) return setupPoliceSpeech(298);
        if (!isSceneComplete()) return setRayNormal();
        game.edit<OfficeProgress>().isFollowingRay = false;
        game.state.set(policeComing);
        game.stage.play(game.stage.beepSound);
        setRayOnPhone();
    }

    // Hidden from the phone call onwards, as either flag is enough.
    bool showsHud() const override { return !game.state.isSet(policeComing) && !game.state.isSet(policeArrived); }

    void onEnter() override {
        game.logic.checkCubiclesAchievement();
        if (game.state.isSet(policeArrived)) {
            startPoliceSpeech();
        } else if (game.state.isSet(policeComing)) {
            game.hud.showCaption(
                {.text = "The Police? Yes, tell them to come up", .who = "ray", .time = 4000, .callback = [this] {
                     letPoliceIn();
                 }});
        } else if (game.record<OfficeProgress>().isFollowingRay && isFirstVisit()) {
            game.hud.showCaption({.text = "I found him like this.", .who = "ray", .filterTouch = true});
        }
    }

    void triggerEvent(const SceneEvent& event) override {
        // Only the end of Ray's own conversation counts here; other scene events pass by.
        if (event.type != SceneEvent::Type::dialogNoQueries || event.name != conversation) return;
        // Running out of questions is not enough by itself: the dialog is loaded afresh and has to
        // be done before the questioning is recorded.
        if (game.chat.loadDialog(conversation).isDone()) game.events.trigger(rayQuestioned);
    }

    // Both halves are needed, the searched room and the questioned Ray, and they may be done in
    // either order.
    bool isSceneComplete() const { return game.logic.areCubiclesSearched() && game.events.isTriggered(rayQuestioned); }

    Action whileInvestigating(Action action) {
        return [this, action = std::move(action)] {
            // Tested at the tap and not when the region is made, so regions built during the
            // search fall silent as soon as it is complete.
            if (!isSceneComplete()) action();
        };
    }

    void addLaptop() {
        constexpr Box laptop{420, 160, 122, 82};
        const bool isFinished = game.innergame.hasFinishedLevel("office");
        const bool isRunning = game.innergame.isCurrentLevel("office");
        // Finished is tested before running, so a finished level shows the third picture whatever
        // the current level is.
        addPicture(folder + (isFinished ? "laptop3.png" : isRunning ? "laptop2.png" : "laptop1.png"), laptop);
        addPressRegion(laptop, whileInvestigating([this] { game.flow.gotoInnerGame("office"); }));
        if (isFinished) game.achievements.unlock("achievementClassicGamer");
    }

    void setRayNormal() {
        // The old picture goes first, because this also replaces Ray on the phone when the police
        // come in.
        _ray.remove();
        // The top is the screen's bottom less the picture's own height of 290, so he stands on the
        // lower edge on every screen.
        _ray = addPicture(folder + "ray.png", {0, game.device.screen.bottom() - 290, 156, 290});
        _ray->onPress(
            whileInvestigating([this] { game.dialog.show({.scene = this, .name = conversation, .objects = {_ray}}); }));
    }

    void setRayOnPhone() {
        _ray = addPicture(folder + "ray_phone.png", {0, 76, 221, 326});
        _ray->swallowTouches();
    }

    void letPoliceIn() {
        game.state.unset(policeComing);
        // The flags change before the stage check, so if the scene has left during the call, the
        // next entry goes straight to the speech.
        game.state.set(policeArrived);
        if (!isOnStage()) return;
        const Action comeIn = [this] {
            game.stage.play(game.stage.doorLongSound);
            setupPoliceSpeech(300);
        };
        // The figures are swapped at the end of the fade out, and the speech waits for the fade
        // in.
        fadeOutIn({.fadeOutTime = 2000, .fadeInTime = 2000, .onFadeOut = comeIn, .onComplete = [this] {
                       startPoliceSpeech();
                   }});
    }

    void setupPoliceSpeech(double zevedoX) {
        // Ray keeps his press action here, but it is silent because the search is complete by now.
        setRayNormal();
        _zevedo = addPicture(folder + "zevedo_dialog.png", {zevedoX, 66, 220, 294});
    }

    void startPoliceSpeech() {
        game.speech.start({.scene = this, .name = "ray_police_office", .objects = {_ray, _zevedo}});
    }

    Ref<Picture> _ray;
    Ref<Picture> _zevedo;
};

// The name is the one used to go to the scene, "game.office.cubicles", with "scene." in front.
const RegisterScene<Cubicles> registered{"scene.game.office.cubicles"};

}
}
