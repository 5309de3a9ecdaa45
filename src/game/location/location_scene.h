#pragma once

#include "game/flow.h"
#include "game/inventory/inventory.h"
#include "game/ui/scene.h"

namespace nightfolio {

enum class ActsOn { touchUp, touchDown };

struct CaptionRegion {
    Box box;
    std::string text;
};

/// One step of a scripted sequence. It calls `done` when it is over, which records its event and starts the next.
struct StoryStep {
    std::string event;
    std::function<void(const Action& done)> run;
};

/// What a hotspot does with the briefcase's selection.
struct ItemUse {
    std::string item;
    Action onUse;
    /// With another item selected; by default the same as with none.
    Action onWrongItem;
    Action onNoItem;
};

struct LockedDoor {
    /// The item that unlocks it, and is used up by that.
    std::string key;
    std::string unlockedEvent;
    /// Besides the sound.
    Action onUnlock;
    /// With another item selected; by default the same as with none.
    Action onWrongItem;
    /// Besides the rattle.
    Action onLocked;
    Action onOpen;
};

/// A place or a close-up. See docs/scenes.md.
class LocationScene : public Scene {
public:
    static constexpr bool isResumable = true;
    static constexpr double usualCaptionTime = 3000;

    using Scene::Scene;

    /// Regions whose caption stays until it is tapped, and regions whose caption also goes by itself.
    void addCaptions(std::initializer_list<CaptionRegion> regions);
    void addTimedCaptions(std::initializer_list<CaptionRegion> regions, double time = usualCaptionTime);
    /// Draws the item unless it was ever taken; a touch takes it. Gives an empty handle if it is not drawn.
    Ref<Picture> addItem(const std::string& item, const std::string& file, const Box& box,
                         ActsOn actsOn = ActsOn::touchUp, Action afterPickUp = {});

    // Actions, for regions, pictures and back buttons: `addRegion(box, walk("game.office.lobby"))`.
    Action say(CaptionOptions caption);
    Action say(const std::convertible_to<std::string> auto& text, std::optional<double> time = std::nullopt) {
        return say(CaptionOptions{.text = text, .time = time});
    }
    Action go(const std::string& scene, double time = Flow::usualTime);
    /// With footsteps.
    Action walk(const std::string& scene, double time = Flow::usualTime);
    Action goWithSound(Sound sound, const std::string& scene, double time = Flow::usualTime);
    Action goWithSound(const std::string& soundFile, const std::string& scene, double time = Flow::usualTime);
    Action withItem(ItemUse use);
    Action lockedDoor(LockedDoor door);

    bool isFirstVisit() const { return !game.state.isSceneVisitedAgain(name()); }
    /// Runs the first step whose event has not happened, and so on to the end; then `whenFinished`, which also runs
    /// at once if no step was left. Call it from onEnter. Leaving the scene stops it, and the next entry resumes it.
    void runStory(std::vector<StoryStep> steps, Action whenFinished = {});
    /// A step that is a chain of captions, which keeps touches from the scene.
    StoryStep chainStep(const std::string& event, std::vector<CaptionOptions> chain);

protected:
    /// Cut-scenes and full-screen puzzles give false.
    virtual bool showsHud() const { return true; }
    void onEntering() override;

private:
    struct Story {
        std::vector<StoryStep> steps;
        Action whenFinished;
    };
    void startNextEvent(const std::shared_ptr<const Story>& story);
};

}
