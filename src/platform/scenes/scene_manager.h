#pragma once

#include <deque>
#include <map>

#include "platform/scenes/scene.h"
#include "platform/scenes/scene_options.h"

namespace platform {

/// Switches between scenes by name. Whatever is asked for during a switch waits its turn.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

    explicit SceneManager(Display& display);

    /// Scenes are made when they are first asked for. Setting another factory drops them all, without any step.
    void setFactory(Factory factory);

    void changeScene(const std::string& name, SceneOptions options = {});
    /// Shows a scene over the current one, which gets no touches until it is hidden. A switch hides it too.
    void showOverlay(const std::string& name, SceneOptions options = {});
    void hideOverlay(Effect effect = Effect::none, double time = 200);
    /// Destroys the display trees of all scenes but the current one and its overlay.
    void purgeOtherScenes();
    /// Drops a scene object with all that it remembers, so that the next switch to it makes a new one. In its turn,
    /// like a switch; the current scene and the overlay are kept.
    void forgetScene(const std::string& name);

    /// Null or empty before the first switch. The entering scene is current from its first step on.
    Scene* currentScene() const { return _current; }
    std::string currentSceneName() const { return _current ? _current->name() : ""; }
    const std::string& previousSceneName() const { return _previousName; }
    Scene* overlay() const { return _overlay; }
    /// The overlay, or else the current scene.
    Scene* frontScene() const { return _overlay ? _overlay : _current; }
    bool isSwitching() const { return _isBusy; }

private:
    void enqueue(Action job);
    void runJobs();
    void startSwitch(Scene& entering, const SceneOptions& options);
    void prepare(Scene& scene, const std::any& params);
    /// Takes the next job only after the effect and `then`.
    void playEffect(Scene* leaving, Scene* entering, const SceneOptions& options, Action then);
    void closeOverlay(const SceneOptions& options);
    void destroy(Scene& scene);
    Scene& sceneByName(const std::string& name);
    Ref<DisplayObject> addTouchBlocker();

    Display& _display;
    Ref<DisplayGroup> _layer;
    Factory _factory;
    std::map<std::string, std::unique_ptr<Scene>> _scenes;
    std::deque<Action> _jobs;
    bool _isBusy = false;
    Tween _effect;
    Scene* _current = nullptr;
    Scene* _overlay = nullptr;
    Ref<DisplayObject> _overlayBlocker;
    std::string _previousName;
};

}
