#pragma once

#include "game/location/location_scene.h"
#include "game/ui/effects.h"

namespace nightfolio {

/// A scene of the mental ward or its lab, over which the hallucination drifts until the detective is cured.
class WardScene : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    static constexpr const char* curedEvent = "mental.cured";

    bool isCured() const { return game.events.isTriggered(curedEvent); }

    SceneLayers layers() const override { return {.overSceneLayer = true}; }
    /// An override calls this one too.
    void onWillEnter() override {
        if (isCured()) return;
        hallucinationEffect = overSceneLayer->add<HallucinationEffect>(game.particles);
        hallucinationEffect->start();
    }

    Ref<HallucinationEffect> hallucinationEffect;
};

}
