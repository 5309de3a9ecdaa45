#pragma once

#include <algorithm>
#include <array>

#include "game/location/location_scene.h"
#include "game/state/fields.h"
#include "game/ui/effects.h"

namespace nightfolio {

/// A scene of the mental ward or its lab, over which the hallucination drifts until the detective is cured.
class WardScene : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    static constexpr const char* curedEvent = "mental.cured";
    static constexpr double backTime = 400;
    /// Played on the way out of a scene, so it outlasts the scene's own sounds.
    static constexpr const char* lockerOpenSound = "assets/sounds/game/hospital/locker_open.mp3";

    bool isCured() const { return game.events.isTriggered(curedEvent); }

    SceneLayers layers() const override { return {.overSceneLayer = true}; }
    /// An override calls this one too.
    void onWillEnter() override {
        if (isCured()) return;
        hallucinationEffect = overSceneLayer->add<HallucinationEffect>(game.particles);
        hallucinationEffect->start();
    }

    /// With the door's sound, as the way back.
    Action doorBack(const std::string& scene) { return goWithSound(game.stage.doorSound, scene, backTime); }
    Action footstepsBack(const std::string& scene) { return goWithSound(game.stage.footstepsSound, scene, backTime); }
    Action doorTo(const std::string& scene) { return goWithSound(game.stage.doorSound, scene); }

    Ref<HallucinationEffect> hallucinationEffect;
};

struct Medicine {
    const char* item;
    /// Its picture in the cabinet.
    const char* file;
    Color liquid;
};

/// Three pairs share a colour, so only the bottles' shapes and marks tell them apart.
inline constexpr std::array<Medicine, 11> medicines{{
    {"Medicine.Cyan", "cyan.png", {0.008, 0.84, 0.87}},
    {"Medicine.Cyan2", "cyan2.png", {0.008, 0.84, 0.87}},
    {"Medicine.Fucsia", "fucsia.png", {0.88, 0.2, 0.71}},
    {"Medicine.Green", "green.png", {0.33, 0.74, 0.27}},
    {"Medicine.Green2", "green2.png", {0.33, 0.74, 0.27}},
    {"Medicine.Navy", "navy.png", {0.15, 0.36, 1}},
    {"Medicine.Orange", "orange.png", {0.88, 0.4, 0}},
    {"Medicine.Psychedelic", "psychedelic.png", {0.38, 0.16, 0.75}},
    {"Medicine.Purple", "purple.png", {0.38, 0.16, 0.75}},
    {"Medicine.Red", "red.png", {0.85, 0, 0}},
    {"Medicine.Yellow", "yellow.png", {0.92, 0.64, 0}},
}};

inline const Medicine* findMedicine(std::string_view item) {
    for (const Medicine& medicine : medicines) {
        if (item == medicine.item) return &medicine;
    }
    return nullptr;
}

inline bool isMedicine(std::string_view item) {
    return item.starts_with("Medicine.");
}

/// The burner's course, saved as it goes, so that a closed app finds the mix where it was.
struct MentalLab {
    std::vector<std::string> ingredients;
    int ingredientCount = 0;
    bool isBurning = false;
    bool isReady = false;
    std::vector<std::string> ingredientsFinal;
    bool didFail = false;

    void fields(Fields& field) {
        field("ingredients", ingredients);
        field("ingredientCount", ingredientCount, 0, 11);
        field("isBurning", isBurning);
        field("isReady", isReady);
        field("ingredientsFinal", ingredientsFinal);
        field("didFail", didFail);
        field.check(ingredientCount <= static_cast<int>(ingredients.size()), "the burner holds more than was poured");
        for (const auto* mix : {&ingredients, &ingredientsFinal}) {
            for (auto item = mix->begin(); item != mix->end(); ++item) {
                field.check(findMedicine(*item) && std::find(mix->begin(), item, *item) == item,
                            "the burner's mix is not a set of medicines");
            }
        }
    }
};

struct WardProgress {
    MentalLab mentalLab;

    void fields(Fields& field) { field("mentalLab", mentalLab); }
};

}
