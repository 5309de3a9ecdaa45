#pragma once

#include "game/game.h"
#include "game/hud.h"
#include "game/stage/stage.h"
#include "platform/registry.h"
#include "platform/scenes/scene.h"

namespace nightfolio {

struct FadeOutInOptions;

/// How the pieces that lie above a scene report back to it.
struct SceneEvent {
    enum class Type { inventoryDrop, dialogNoQueries, dialogDismissed, dialogBegin, dialogLine, dialogEnd };

    Type type;
    /// The item that was dropped, or the dialog's name.
    std::string name;
    /// Counted from 1.
    int line = 0;
};

struct SceneLayers {
    bool scanLines = true;
    bool hudLayer = true;
    bool frameLayer = false;
    bool overSceneLayer = false;
};

/// A screen of the game. Every entry builds it afresh from the saved record, also a switch to the scene that is already
/// showing, and every exit ends what it started. The object itself lasts the whole run.
class Scene : public platform::Scene {
public:
    /// Whether a saved game may name the scene as the one to resume.
    static constexpr bool isResumable = false;

    explicit Scene(Game& game);

    virtual void triggerEvent(const SceneEvent&) {}

    Game& game;
    /// Its timers and tweens are cancelled when the scene exits.
    Timeline timeline;

    /// From the bottom up, with the scan lines under the HUD layer. Following one that was not asked for is an error.
    Ref<DisplayGroup> sceneLayer;
    Ref<DisplayGroup> overSceneLayer;
    Ref<DisplayGroup> frameLayer;
    Ref<DisplayGroup> hudLayer;

    /// Makes a display object on top of the scene layer: `add<Rect>(box, colour)`.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        return sceneLayer->add<T>(std::forward<Arguments>(arguments)...);
    }
    template <class T>
    Ref<T> addToScene(const Ref<T>& object) {
        return insertChild(*sceneLayer, object);
    }
    template <class T>
    Ref<T> addToHUD(const Ref<T>& object) {
        return insertChild(*hudLayer, object);
    }
    template <class T>
    Ref<T> addToRoot(const Ref<T>& object) {
        return insertChild(rootGroup(), object);
    }
    void hideHUD() { hudLayer->isVisible = false; }
    void showHUD() { hudLayer->isVisible = true; }
    void addScanLines();

    Ref<Picture> addBackground(const std::string& file);
    /// With an action it acts when a finger lifts on it; without one, touches pass through.
    Ref<Picture> addPicture(const std::string& file, const Box& box, Action onTap = {});
    /// The same, invisible until it is wanted.
    Ref<Picture> addHiddenPicture(const std::string& file, const Box& box);
    /// Invisible, and acts when a finger lifts on it.
    Ref<Rect> addRegion(const Box& box, Action onTap);
    /// Acts when a finger goes down on it, and keeps the rest of that touch from whatever comes next.
    Ref<Rect> addPressRegion(const Box& box, Action onPress);
    void addBackButton(const std::string& gameScene, Effect effect = Effect::fade);
    void addBackButton(Action onRelease);
    /// Fades the screen to black and back, unless the scene exits first.
    void fadeOutIn(FadeOutInOptions options);

    /// Kept under a name until the scene has left, which also ends it if it loops.
    void loadSound(const std::string& name, const std::string& path);
    Sound getSound(const std::string& name) const;
    Channel playSound(const std::string& name, PlayOptions options = {});

    /// A text of the string table.
    std::string tr(std::string_view key) const;
    /// From its entry until a scene change begins.
    bool isOnStage() const;

protected:
    virtual SceneLayers layers() const { return {}; }
    /// For a frame that many scenes share: comes just before their onEnter.
    virtual void onEntering() {}
    void run(Step step) override;

private:
    template <class T>
    static Ref<T> insertChild(DisplayGroup& group, const Ref<T>& child) {
        group.insert(child);
        return child;
    }
    void setupScene();
    void cleanupTrackedObjects();

    Ref<Picture> _scanLines;
    Ref<Rect> _fadeScreen;
    std::map<std::string, Sound> _soundList;
    bool _isFresh = false;
    bool _isEntered = false;
};

struct SceneModule {
    std::unique_ptr<platform::Scene> (*make)(Game&);
    bool isResumable;
};

using Scenes = platform::Registry<SceneModule>;

/// `const RegisterScene<StorageBox> registered{"scene.game.office.storage_box"};`
template <class T>
struct RegisterScene : Scenes::Add {
    explicit RegisterScene(const std::string& name) : Add(name, {make, T::isResumable}) {}

private:
    static std::unique_ptr<platform::Scene> make(Game& game) { return std::unique_ptr<platform::Scene>(new T(game)); }
};

}
