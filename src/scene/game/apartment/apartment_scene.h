#pragma once

#include "game/location/location_scene.h"
#include "game/phone/phone.h"
#include "game/phone/phone_light.h"

namespace nightfolio {

/// What the room and its table share: the time of day, and the phone that lies there until the detective takes it.
class ApartmentScene : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    SceneLayers layers() const override { return {.scanLines = !isPhoneOnTable()}; }

    bool isNight() const { return game.isChapter(Chapter::chapter1); }
    bool isPhoneOnTable() const { return !game.record().hasMobilePhone; }

    void addBackgroundFrom(const std::string& folder) {
        addBackground(folder + (isNight() ? "background_night.jpg" : "background_day.jpg"));
    }

    /// Blinks while the phone rings on the table; otherwise gives an empty handle.
    Ref<Picture> addPhoneLight(const std::string& file, const Box& box) {
        if (!isPhoneOnTable() || !game.phone.hasIncomingCall()) return {};
        const auto light = addPicture(file, box);
        blinkPhoneLight(light);
        return light;
    }
};

}
