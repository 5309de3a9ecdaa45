/*
 * Keeps the detective's travel state in the saved game: known places and the current one in the
 * main record, the taxi's ban and last destination in a TravelRecord. Places are saved by key and
 * looked up in the catalogue when needed. A ride updates the records first and then shows the
 * travel scene, which can ask getTravelPlace where it is going.
 */
#include "game/maps/maps.h"

#include "game/flow.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/phone/phone_tab.h"

namespace nightfolio {
namespace {

struct TravelRecord {
    bool stopFastTravel = false;
    std::optional<std::string> stopFastTravelMessage;
    std::optional<std::string> travelPlaceName;

    void fields(Fields& field) {
        field("stopFastTravel", stopFastTravel);
        field("stopFastTravelMessage", stopFastTravelMessage);
        field("travelPlaceName", travelPlaceName);
    }

    // Every saved key must still be in the catalogue, so renaming a place there makes older
    // records fail. An empty current place and an absent travel place are allowed.
    void check(const GameState& state, Fields& field) const {
        const auto checkPlace = [&](const std::string& key) {
            field.check(findPlace(key) != nullptr, key + " is not a place");
        };
        std::ranges::for_each(state.places, checkPlace);
        if (!state.currentPlace.empty()) checkPlace(state.currentPlace);
        if (travelPlaceName) checkPlace(*travelPlaceName);
    }
};

}

// An unknown or already known key is quietly ignored, so a place is listed and announced only
// once. setCurrentPlace, by contrast, insists on a known key.
void Maps::addKnownPlace(const std::string& key, double delay) {
    const Place* place = getPlace(key);
    if (!place || hasKnownPlace(key)) return;
    _game.edit().places.push_back(key);
    const NoticeOptions::Icon icon{PhoneTab::iconFile, PhoneTab::iconBox.width, PhoneTab::iconBox.height};
    _game.hud.showNotice({place->caption.text, icon, delay});
}

bool Maps::hasKnownPlace(std::string_view key) const {
    return std::ranges::count(_game.record().places, key) > 0;
}

void Maps::setCurrentPlace(const std::string& key) {
    require(getPlace(key) != nullptr, "There is no place named " + key);
    _game.edit().currentPlace = key;
}

bool Maps::isCurrentPlace(std::string_view key) const {
    return _game.record().currentPlace == key;
}

void Maps::stopFastTravel(const std::string& message) {
    auto& record = _game.edit<TravelRecord>();
    record.stopFastTravel = true;
    record.stopFastTravelMessage = message;
}

void Maps::allowFastTravel() {
    auto& record = _game.edit<TravelRecord>();
    record.stopFastTravel = false;
    record.stopFastTravelMessage.reset();
}

bool Maps::canFastTravel() const {
    return !_game.record<TravelRecord>().stopFastTravel;
}

std::string Maps::getStopFastTravelMessage() const {
    return _game.record<TravelRecord>().stopFastTravelMessage.value_or("");
}

// A place without a chapter, such as the apartment, is open in all of them, but a stop still
// closes it.
bool Maps::canFastTravel(const Place& place) const {
    return canFastTravel() && (!place.chapter || _game.isChapter(*place.chapter));
}

void Maps::travelTo(const Place& place) {
    // Compares addresses, so the place must be the catalogue's own entry and not a copy.
    if (&place == getPlace("mansion")) _game.flow.beginChapter(Chapter::ending);
    setCurrentPlace(place.key);
    _game.edit<TravelRecord>().travelPlaceName = place.key;
    _game.flow.setCurrentGameScene(place.sceneName);
    _game.flow.gotoScene("game.travel", Effect::fade, 300);
}

const Place* Maps::getTravelPlace() const {
    return getPlace(_game.record<TravelRecord>().travelPlaceName.value_or(""));
}

}
