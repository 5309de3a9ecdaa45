/*
 * Gives the inner game's screens their shared frame, music and exits. Scene steps arrive in `run`:
 * create decorates the layers, exit closes the conversation. Minigames go back to their map only
 * while they are still on stage.
 */
#include "innergame/screen.h"

#include "game/flow.h"
#include "game/ui/ui.h"

namespace nightfolio::innergame {

void InnerGameScreen::restartMusic(const std::string& path) {
    game.stage.setBackgroundMusic(game.stage.loadStream(path));
}

void InnerGameScreen::finishLevel(const std::string& level) {
    game.innergame.finishLevel(level);
    // The call above may itself have started a switch; a second one here would compete with it.
    if (!game.flow.isLeaving()) game.flow.gotoInnerGame(level, Effect::fade, 0);
}

void InnerGameScreen::run(Step step) {
    Scene::run(step);
    if (step == Step::exit) dialogs.close();
    if (step != Step::create) return;
    sceneLayer->hasSharpPixels = true;
    frameLayer->insert(game.ui.newLaptopFrame());
    addBackButton(game.record().currentScene);
}

std::string InnerGameScreen::levelOfParams() const {
    const auto* given = params<InnerGameParams>();
    // Parameters win; without them the current level serves, and with neither `require` fails.
    const auto level = given ? given->level : game.innergame.getCurrentLevel();
    require(level.has_value(), "The inner game needs a level");
    return *level;
}

void MinigameScreen::returnToMap(const std::string& level, const std::string& map) {
    if (isOnStage()) game.flow.gotoInnerGameMap(level, map);
}

void MinigameScreen::addCloseButton(const std::string& level, const std::string& map) {
    addPicture("assets/images/innergame/dpad/x_button.png", {450, 40, 40, 40}, [=, this] { returnToMap(level, map); });
}

}
