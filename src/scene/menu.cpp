/*
 * Builds the main menu and wires its buttons to the game's flow, to overlays and to web pages. The
 * choice between continue with new_game and a lone play button is made once, in onCreate, from
 * whether a save exists at that moment. On the way in, onWillEnter suspends the phone and starts
 * the particles, and onEnter then hides the HUD and clears the ambience. The mute flag lives in
 * the game record, and the two sound icons are only a view of it.
 */
#include "game/achievements/achievements.h"
#include "game/build_settings.h"
#include "game/flow.h"
#include "game/particles/particles.h"
#include "game/phone/phone.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/menu/";

class Menu final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false, .overSceneLayer = true}; }

    void onCreate() override {
        addBackground(folder + "background.jpg");
        if (game.hasSavedGame()) {
            addButton("continue", {53, 187, 135, 27}, [this] { game.go(); });
            addButton("new_game", {54, 240, 160, 27}, openOverlay("scene.new_game"));
        } else {
            // With no save there is nothing to lose, so this starts at once, without the overlay
            // that new_game goes through.
            addButton("play", {53, 203, 92, 49}, [this] { game.startNewAndGo(); });
        }
        addButton("facebook_icon", {54, 305, 26, 26}, openPage(build::facebookPage));
        addButton("twitter_icon", {97, 305, 32, 26}, openPage(build::twitterPage));
        if (game.achievements.isSupported()) {
            addButton("achievement_icon", {450, 27, 27, 27}, [this] { game.achievements.show(); });
        }
        addButton("info_icon", {490, 27, 27, 27}, openOverlay("scene.info"));
        // Both icons sit in the same box and share one action. showSoundIcon dereferences both, so
        // it has to come after them.
        _soundOn = addSoundButton("sound_icon.png");
        _soundOff = addSoundButton("sound_icon_mute.png");
        showSoundIcon();
    }

    void onWillEnter() override {
        game.phone.suspend();
        game.ui.cleanupTrackedObjects();
        const auto blood = add<ClipContainer>(Box{137, 124, 236, 236});
        blood->setMask({folder + "blood_effect/blood_mask.png"});
        game.particles.play("menu_waves", *blood, {0, -120});
        game.particles.play("menu_waves", *blood, {0, 90});
        // layers() asks for this layer. The smoke goes there, outside the masked container that
        // clips the waves.
        game.particles.play("menu_smoke", *overSceneLayer, {410, 200});
    }

    void onEnter() override {
        game.hud.hide();
        game.stage.clearAmbience();
    }

    void backPressed() override { game.platform.shell.quit(); }

    // Each name needs two pictures: "play" loads play.png and, while pressed, play_over.png.
    void addButton(const std::string& image, const Box& box, Action onRelease) {
        add<ImageButton>(box, ButtonOptions{.image = folder + image + ".png",
                                            .pressedImage = folder + image + "_over.png",
                                            .releaseAction = std::move(onRelease)});
    }

    Ref<ImageButton> addSoundButton(const std::string& file) {
        return add<ImageButton>(Box{490, 305, 27, 27},
                                ButtonOptions{.image = folder + file, .releaseAction = [this] { toggleSound(); }});
    }

    // The action keeps the pointer, not a copy of the text, so pass a string that outlives the
    // button, such as a literal.
    Action openOverlay(const char* overlay) {
        return [=, this] { game.platform.scenes.showOverlay(overlay, {Effect::fade, 500}); };
    }

    Action openPage(const char* address) {
        return [=, this] { game.platform.shell.openWebPage(address); };
    }

    void toggleSound() {
        // The new value is stored in the record and kept here too: from false, both become true
        // and the music stops.
        const bool isMuted = game.edit().isMuted = !game.record().isMuted;
        if (isMuted) {
            game.stage.stopBackgroundMusic(0);
        } else {
            game.stage.playGameMusic(name());
        }
        showSoundIcon();
    }

    void showSoundIcon() {
        _soundOff->isVisible = game.record().isMuted;
        _soundOn->isVisible = !game.record().isMuted;
    }

    Ref<ImageButton> _soundOn;
    Ref<ImageButton> _soundOff;
};

const RegisterScene<Menu> registered{"scene.menu"};

}
}
