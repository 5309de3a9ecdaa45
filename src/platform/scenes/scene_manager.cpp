/*
 * Runs scene switches, overlays and clean-ups as a queue of jobs, one after another. An effect
 * holds the queue up until its closing callback calls `runJobs` again, and `_isBusy` makes
 * requests from hooks wait their turn. Scene objects are made at their first lookup and display
 * trees at their first showing, so a tree can be destroyed while its scene lives on.
 */
#include "platform/scenes/scene_manager.h"

#include "platform/display/display.h"
#include "platform/display/shapes.h"

namespace platform {
namespace {

using Step = Scene::Step;

/// How a scene's root stands at a moment of an effect.
struct Pose {
    double alpha = 1;
    double drop = 0;  ///< In screen heights.
    double zoom = 1;
};

// Fades use the first half of the time for leaving and the second for entering: at 0.25 the
// leaving alpha is 0.5, at 0.5 both are 0, and at 0.75 the entering alpha is 0.5.
Pose leavingPose(Effect effect, double progress) {
    const double firstHalf = std::min(2 * progress, 1.0);
    if (effect == Effect::fade) return {.alpha = 1 - firstHalf};
    if (effect == Effect::zoomFade) return {.alpha = 1 - firstHalf, .zoom = 1 + firstHalf};
    return {.drop = effect == Effect::pushDown ? progress : 0};
}

Pose enteringPose(Effect effect, double progress) {
    if (effect == Effect::coverFromBottom) return {.drop = 1 - progress};
    // Stays exactly one screen above the leaving scene, which `leavingPose` moves down by the same
    // progress.
    if (effect == Effect::pushDown) return {.drop = progress - 1};
    return {.alpha = std::max(2 * progress - 1, 0.0)};
}

void strike(Scene* scene, const Pose& pose, const Box& screen) {
    if (!scene) return;
    DisplayGroup& root = scene->rootGroup();
    root.alpha = pose.alpha;
    root.xScale = root.yScale = pose.zoom;
    // The shift keeps the screen's centre fixed while zooming: at a zoom of 2, a centre of x 320
    // moves the root to -320, and 2 * 320 - 320 is 320 again.
    root.moveTo(screen.center() * (1 - pose.zoom) + Point{0, pose.drop * screen.height});
}

}

SceneManager::SceneManager(Display& display) : _display(display), _layer(display.stageRoot->add<DisplayGroup>()) {}

void SceneManager::setFactory(Factory factory) {
    // The effect's callbacks hold bare pointers to scenes, so it is cancelled before these are
    // freed. No hooks run for the scenes dropped here.
    _effect.cancel();
    _layer->clearChildren();
    _jobs.clear();
    _isBusy = false;
    _current = _overlay = nullptr;
    _scenes.clear();
    _factory = std::move(factory);
}

void SceneManager::changeScene(const std::string& name, SceneOptions options) {
    // A name that no scene has fails here, in the caller's hands. The scene is looked up again when its turn comes,
    // for one that was forgotten meanwhile must be made anew.
    sceneByName(name);
    enqueue([this, name, options = std::move(options)] { startSwitch(sceneByName(name), options); });
}

void SceneManager::showOverlay(const std::string& name, SceneOptions options) {
    sceneByName(name);
    enqueue([this, name, options = std::move(options)] {
        Scene& overlay = sceneByName(name);
        // Acts on whatever `_overlay` holds, so it has to come before the new one is stored.
        closeOverlay({});
        _overlay = &overlay;
        // Added before `prepare` brings the overlay to the front, so that it covers the scenes
        // below but not the overlay itself.
        _overlayBlocker = addTouchBlocker();
        prepare(overlay, options.params);
        playEffect(nullptr, &overlay, options, [&overlay] { overlay.run(Step::enter); });
    });
}

void SceneManager::hideOverlay(Effect effect, double time) {
    enqueue([=, this] { closeOverlay({effect, time}); });
}

void SceneManager::purgeOtherScenes() {
    // Ahead of any switch that waits, which must find its scene gone and build it afresh.
    _jobs.emplace_front([this] {
        for (const auto& [name, scene] : _scenes) {
            // Only the tree goes; the scene object and its fields stay, unlike in `forgetScene`.
            if (scene.get() != _current && scene.get() != _overlay) destroy(*scene);
        }
    });
    if (!_isBusy) runJobs();
}

void SceneManager::forgetScene(const std::string& name) {
    enqueue([this, name] {
        const auto found = _scenes.find(name);
        if (found == _scenes.end() || found->second.get() == _current || found->second.get() == _overlay) return;
        destroy(*found->second);
        _scenes.erase(found);
    });
}

void SceneManager::enqueue(Action job) {
    _jobs.push_back(std::move(job));
    // When idle, the job runs before this returns.
    if (!_isBusy) runJobs();
}

void SceneManager::runJobs() {
    _isBusy = true;
    while (!_effect && !_jobs.empty()) {
        const Action job = std::move(_jobs.front());
        // Taken off before it runs, because the job may queue a purge at the front, which would
        // then be popped in its place.
        _jobs.pop_front();
        job();
    }
    _isBusy = static_cast<bool>(_effect);
}

void SceneManager::startSwitch(Scene& entering, const SceneOptions& options) {
    closeOverlay({});
    Scene* leaving = _current;
    if (leaving) leaving->run(Step::exit);
    if (leaving == &entering) {
        // A scene that switches to itself finishes leaving at once. Being null from here on,
        // `leaving` neither hides the shared tree nor takes part in the effect.
        std::exchange(leaving, nullptr)->run(Step::didExit);
    } else {
        // Read before `_current` changes. Going from A to B and then to B again leaves A as the
        // previous name.
        _previousName = currentSceneName();
    }
    _current = &entering;
    prepare(entering, options.params);
    playEffect(leaving, &entering, options, [leaving, &entering] {
        if (leaving) {
            leaving->rootGroup().isVisible = false;
            leaving->run(Step::didExit);
        }
        entering.run(Step::enter);
    });
}

void SceneManager::prepare(Scene& scene, const std::any& params) {
    // Set ahead of the hooks, so that onCreate and onWillEnter can already read them.
    scene._params = params;
    if (!scene._rootGroup) {
        scene._rootGroup = _layer->add<DisplayGroup>();
        scene.run(Step::create);
    }
    scene._rootGroup->isVisible = true;
    scene._rootGroup->toFront();
    scene.run(Step::willEnter);
}

void SceneManager::playEffect(Scene* leaving, Scene* entering, const SceneOptions& options, Action then) {
    // No `runJobs` is needed here, as the loop that ran this job carries on by itself.
    if (options.effect == Effect::none) return then();
    const auto pose = [=, this, effect = options.effect](double progress) {
        // With nobody to take turns with, a fade takes the whole time.
        const bool isLoneFade = effect == Effect::fade && !(leaving && entering);
        strike(leaving, leavingPose(effect, isLoneFade ? progress / 2 : progress), _display.contentArea);
        strike(entering, enteringPose(effect, isLoneFade ? (1 + progress) / 2 : progress), _display.contentArea);
    };
    // Places both scenes at once, so that the entering one does not show at its final place first.
    pose(0);
    _effect = _layer->timeline().animate(options.time, pose, [=, this, blocker = addTouchBlocker()] {
        blocker.remove();
        // Restores the leaving scene for its next showing. It must precede `then`, which destroys
        // the tree when an overlay closes.
        strike(leaving, {}, _display.contentArea);
        then();
        runJobs();
    });
}

void SceneManager::closeOverlay(const SceneOptions& options) {
    Scene* overlay = std::exchange(_overlay, nullptr);
    if (!overlay) return;
    overlay->run(Step::exit);
    playEffect(overlay, nullptr, options, [this, overlay] {
        overlay->run(Step::didExit);
        destroy(*overlay);
        _overlayBlocker.remove();
    });
}

void SceneManager::destroy(Scene& scene) {
    if (!scene._rootGroup) return;
    // The hook runs while the tree still stands. `prepare` builds a new one when the scene is next
    // shown.
    scene.run(Step::destroy);
    scene._rootGroup.remove();
}

Scene& SceneManager::sceneByName(const std::string& name) {
    if (const auto found = _scenes.find(name); found != _scenes.end()) return *found->second;
    auto scene = _factory(name);
    scene->_name = name;
    return *(_scenes[name] = std::move(scene));
}

Ref<DisplayObject> SceneManager::addTouchBlocker() {
    const auto blocker = _layer->add<Rect>(_display.contentArea, Color{0, 0, 0, 0});
    blocker->swallowTouches();
    return blocker;
}

}
