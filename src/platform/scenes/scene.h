#pragma once

#include <any>
#include <string>

#include "platform/display/display_group.h"

namespace platform {

struct KeyEvent;

/// One screen. The object lasts the whole run; its display tree lasts from onCreate to onDestroy.
///
/// A switch runs: the leaving scene's onExit; the entering scene's onCreate (if it has no tree) and onWillEnter; the
/// effect; the leaving scene's onDidExit; the entering scene's onEnter. A switch to the current scene runs its onExit,
/// onDidExit, onWillEnter and onEnter, and keeps its tree.
class Scene {
public:
    enum class Step { create, willEnter, enter, exit, didExit, destroy };

    virtual ~Scene() = default;

    const std::string& name() const { return _name; }
    DisplayGroup& rootGroup() const { return *_rootGroup; }
    /// What the switch to this scene handed over, or null if that was not a T.
    template <class T>
    const T* params() const {
        return std::any_cast<T>(&_params);
    }

    /// Sees every key first, and gives true to keep it.
    virtual bool key(const KeyEvent&) { return false; }
    virtual void backPressed() {}

protected:
    virtual void onCreate() {}
    virtual void onWillEnter() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onDidExit() {}
    virtual void onDestroy() {}

    /// Calls the step's hook. A frame that many scenes share overrides this, and leaves the hooks to the scenes.
    virtual void run(Step step);

private:
    friend class SceneManager;

    std::string _name;
    Ref<DisplayGroup> _rootGroup;
    std::any _params;
};

}
