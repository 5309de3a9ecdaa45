/*
 * Wraps the platform's scene steps so that a screen is built on create, goes on stage on enter,
 * stops its timeline on exit and drops its fade and sounds on didExit. The helpers put new objects
 * into the layers made on create, so they can't be used before that step.
 */
#include "game/ui/scene.h"

#include "game/flow.h"
#include "game/i18n.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {

Scene::Scene(Game& game) : game(game), timeline(game.platform.clock) {}

void Scene::run(Step step) {
    // Only a create step sets _isFresh, and the next step clears it. A willEnter that doesn't
    // directly follow create therefore rebuilds the scene first, through nested runs of destroy
    // and create.
    if (step == Step::willEnter && !_isFresh) {
        run(Step::destroy);
        run(Step::create);
    }
    // The layers must stand before the base class handles create, since the scene's own content
    // goes into them.
    if (step == Step::create) setupScene();
    if (step == Step::enter) game.platform.scenes.purgeOtherScenes();
    _isFresh = step == Step::create;
    _isEntered = step == Step::enter;
    if (step == Step::enter) onEntering();
    platform::Scene::run(step);
    // Cancelling after the base class has run also ends what the exit handling itself started.
    if (step == Step::exit) timeline.cancelAll();
    if (step == Step::didExit) cleanupTrackedObjects();
}

void Scene::setupScene() {
    const SceneLayers wanted = layers();
    const auto layerIf = [this](bool isWanted) { return isWanted ? rootGroup().add<DisplayGroup>() : nullptr; };
    // The old children go before the first layer is made. From here the order of the calls is the
    // stacking order, bottom first.
    rootGroup().clearChildren();
    sceneLayer = layerIf(true);
    overSceneLayer = layerIf(wanted.overSceneLayer);
    frameLayer = layerIf(wanted.frameLayer);
    if (wanted.scanLines) _scanLines = addToRoot(game.ui.newScanlines());
    hudLayer = layerIf(wanted.hudLayer);
}

void Scene::cleanupTrackedObjects() {
    // Catches timers started between exit and didExit, before the sounds they might play are
    // disposed of.
    timeline.cancelAll();
    _fadeScreen.remove();
    for (const auto& [name, sound] : std::exchange(_soundList, {})) game.stage.dispose(sound);
}

void Scene::addScanLines() {
    if (_scanLines) return;
    _scanLines = addToRoot(game.ui.newScanlines());
    // Each call goes beneath the one before, so the scene layer, sent last, ends up lowest.
    _scanLines->toBack();
    if (frameLayer) frameLayer->toBack();
    sceneLayer->toBack();
}

Ref<Picture> Scene::addBackground(const std::string& file) {
    return addToScene(game.ui.newBackground(file));
}

Ref<Picture> Scene::addPicture(const std::string& file, const Box& box, Action onTap) {
    const auto picture = add<Picture>(file, box);
    if (onTap) picture->onTap(std::move(onTap));
    return picture;
}

Ref<Picture> Scene::addHiddenPicture(const std::string& file, const Box& box) {
    const auto picture = addPicture(file, box);
    picture->isVisible = false;
    return picture;
}

Ref<Rect> Scene::addRegion(const Box& box, Action onTap) {
    const auto region = addToScene(game.ui.newTouchRegion(box));
    region->onTap(std::move(onTap));
    return region;
}

Ref<Rect> Scene::addPressRegion(const Box& box, Action onPress) {
    const auto region = addToScene(game.ui.newTouchRegion(box));
    region->onPress([region, onPress = std::move(onPress)] {
        // Focus is taken before the action runs, so the touch is already held if onPress brings up
        // something new.
        region->takeTouchFocus();
        onPress();
    });
    return region;
}

void Scene::addBackButton(const std::string& gameScene, Effect effect) {
    addBackButton([=, this] { game.flow.gotoGameScene(gameScene, effect, 400); });
}

void Scene::addBackButton(Action onRelease) {
    addToHUD(game.ui.newBackButton(std::move(onRelease)));
}

void Scene::fadeOutIn(FadeOutInOptions options) {
    // Only one fade per scene: a new one ends the old, whose remaining callbacks are dropped.
    _fadeScreen.remove();
    _fadeScreen = game.ui.newFadeOutIn(std::move(options));
}

void Scene::loadSound(const std::string& name, const std::string& path) {
    // Loading under a name already in use replaces that sound and disposes of the old one. For a
    // new name, dispose gets an empty Sound.
    game.stage.dispose(std::exchange(_soundList[name], game.stage.loadSound(path)));
}

Sound Scene::getSound(const std::string& name) const {
    // An unknown name gives an empty Sound and adds no entry to the list.
    return _soundList.contains(name) ? _soundList.at(name) : Sound();
}

Channel Scene::playSound(const std::string& name, PlayOptions options) {
    return game.stage.play(getSound(name), std::move(options));
}

std::string Scene::tr(std::string_view key) const {
    return game.i18n.get(key);
}

bool Scene::isOnStage() const {
    return _isEntered && !game.flow.isLeaving();
}

}
