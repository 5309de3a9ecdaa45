#pragma once

#include "game/maps/places.h"

namespace nightfolio {

class Game;

/// The places that the detective knows, where he is, and whether he may take a taxi.
class Maps {
public:
    explicit Maps(Game& game) : _game(game) {}

    /// Null for an unknown key.
    static const Place* getPlace(std::string_view key) { return findPlace(key); }

    /// The place is known at once; only its notice waits for the delay.
    void addKnownPlace(const std::string& key, double delay = 0);
    bool hasKnownPlace(std::string_view key) const;
    void setCurrentPlace(const std::string& key);
    bool isCurrentPlace(std::string_view key) const;

    /// The last message given is the one that is shown, and one `allowFastTravel` lifts every stop.
    void stopFastTravel(const std::string& message);
    void allowFastTravel();
    bool canFastTravel() const;
    std::string getStopFastTravelMessage() const;
    /// The same, and the place must belong to the current chapter.
    bool canFastTravel(const Place& place) const;

    /// Moves the detective there, and plays the taxi ride.
    void travelTo(const Place& place);
    /// Where the last ride went; null before the first.
    const Place* getTravelPlace() const;

private:
    Game& _game;
};

}
