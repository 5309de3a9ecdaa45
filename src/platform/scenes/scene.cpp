/*
 * Maps each step of a scene's life to its hook, giving overrides of `run` one place to act around
 * all six.
 */
#include "platform/scenes/scene.h"

namespace platform {

void Scene::run(Step step) {
    switch (step) {
        case Step::create:
            return onCreate();
        case Step::willEnter:
            return onWillEnter();
        case Step::enter:
            return onEnter();
        case Step::exit:
            return onExit();
        case Step::didExit:
            return onDidExit();
        case Step::destroy:
            return onDestroy();
    }
}

}
