/*
 * Builds the touchable parts of a scene and the actions they run. The action makers do nothing
 * when called: they return closures that read the selection and the events at the moment of the
 * touch, so a scene can set them up once. Doors and stories keep their progress in the game's
 * events, which is how they know on a later entry what has already happened.
 */
#include "game/location/location_scene.h"

namespace nightfolio {

void LocationScene::onEntering() {
    showsHud() ? game.hud.show() : game.hud.hide();
}

void LocationScene::addCaptions(std::initializer_list<CaptionRegion> regions) {
    for (const auto& [box, text] : regions) addRegion(box, say(text));
}

void LocationScene::addTimedCaptions(std::initializer_list<CaptionRegion> regions, double time) {
    for (const auto& [box, text] : regions) addRegion(box, say(text, time));
}

Ref<Picture> LocationScene::addItem(const std::string& item, const std::string& file, const Box& box, ActsOn actsOn,
                                    Action afterPickUp) {
    if (game.inventory.hasPickedUpItem(item)) return {};
    const auto picture = addPicture(file, box);
    const Action take = [=, this] {
        // The picture goes before the inventory opens, and afterPickUp runs last, so it finds the
        // item already picked up.
        picture.remove();
        game.inventory.openAndPickUp(item);
        if (afterPickUp) afterPickUp();
    };
    if (actsOn == ActsOn::touchUp) {
        picture->onTap(take);
    } else {
        // Acting on the press, the picture claims the touch first, while it is still there to
        // claim it.
        picture->onPress([picture, take] {
            picture->takeTouchFocus();
            take();
        });
    }
    return picture;
}

Action LocationScene::say(CaptionOptions caption) {
    return [this, caption = std::move(caption)] { game.hud.showCaption(caption); };
}

Action LocationScene::go(const std::string& scene, double time) {
    return [=, this] { game.flow.gotoGameScene(scene, Effect::fade, time); };
}

Action LocationScene::walk(const std::string& scene, double time) {
    return [this, leave = go(scene, time)] {
        game.stage.playFootsteps();
        leave();
    };
}

Action LocationScene::goWithSound(Sound sound, const std::string& scene, double time) {
    return [this, sound, leave = go(scene, time)] {
        game.stage.play(sound);
        leave();
    };
}

Action LocationScene::goWithSound(const std::string& soundFile, const std::string& scene, double time) {
    return [this, soundFile, leave = go(scene, time)] {
        game.stage.play(soundFile);
        leave();
    };
}

// The right item comes first, then onWrongItem if another item is selected and that action is set,
// and otherwise onNoItem. An empty action makes the touch do nothing.
Action LocationScene::withItem(ItemUse use) {
    return [this, use = std::move(use)] {
        const bool isRefused = game.inventory.hasSelection() && use.onWrongItem;
        const Action& action = game.inventory.hasSelectedItem(use.item) ? use.onUse
                               : isRefused                              ? use.onWrongItem
                                                                        : use.onNoItem;
        if (action) action();
    };
}

// The touch that unlocks the door does not open it: it records the event and uses up the key, and
// the next touch finds the event and calls onOpen. Until then a touch without the key rattles, as
// does a wrong item when onWrongItem is empty. onOpen is called untested, so a door must supply
// it.
Action LocationScene::lockedDoor(LockedDoor door) {
    const Action unlock = [this, door] {
        game.events.trigger(door.unlockedEvent);
        game.inventory.discard(door.key);
        game.stage.play(game.stage.doorUnlockSound);
        if (door.onUnlock) door.onUnlock();
    };
    const Action rattle = [this, onLocked = door.onLocked] {
        game.stage.play(game.stage.doorLockedSound);
        if (onLocked) onLocked();
    };
    return [this, door, tryKey = withItem({door.key, unlock, door.onWrongItem, rattle})] {
        game.events.isTriggered(door.unlockedEvent) ? door.onOpen() : tryKey();
    };
}

void LocationScene::runStory(std::vector<StoryStep> steps, Action whenFinished) {
    startNextEvent(std::make_shared<const Story>(Story{std::move(steps), std::move(whenFinished)}));
}

// Scans from the first step each time. With A recorded out of A, B and C, it runs B; B's `done`
// records B and scans again, which runs C. The closures share the story, which keeps its steps
// alive between calls. A `done` that comes after the scene has left the stage still records its
// event but starts nothing.
void LocationScene::startNextEvent(const std::shared_ptr<const Story>& story) {
    if (!isOnStage()) return;
    for (const StoryStep& step : story->steps) {
        if (game.events.isTriggered(step.event)) continue;
        return step.run([this, story, event = step.event] {
            game.events.trigger(event);
            startNextEvent(story);
        });
    }
    if (story->whenFinished) story->whenFinished();
}

StoryStep LocationScene::chainStep(const std::string& event, std::vector<CaptionOptions> chain) {
    return {event, [this, chain = std::move(chain)](const Action& done) {
                game.hud.showCaptionChain({.chain = chain, .filterTouch = true, .callback = done});
            }};
}

}
