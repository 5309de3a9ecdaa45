/*
 * Takes an achievement's name through the catalogue, the connection check and the record of
 * earlier unlocks before it reports to the store's service. Signing in runs through callbacks, in
 * one step for Apple and two for Google, and _isInitialized keeps the result. For Amazon the
 * library is asked each time instead. The callbacks hold this, so the object has to outlive a
 * pending answer.
 */
#include "game/achievements/achievements.h"

#include "game/achievements/catalogue.h"
#include "platform/console.h"
#include "platform/services/game_services.h"

namespace nightfolio {
namespace {

using platform::ServiceAnswer;
using platform::console::print;

}

Achievements::Achievements(platform::GameServices& services, std::string_view targetStore, Record record)
    : _gameLibrary(services), _store(storeNamed(targetStore)), _record(std::move(record)) {}

// Matches exact lower-case names. Any other, the empty one included, gives none, with which
// initialize and show do nothing and unlock stops at the connection check.
Achievements::Store Achievements::storeNamed(std::string_view name) {
    if (name == "apple") return Store::apple;
    if (name == "google") return Store::google;
    return name == "amazon" ? Store::amazon : Store::none;
}

void Achievements::initialize() {
    if (!isSupported() || _isInitialized) return;
    _gameLibrary.signIn([this](const ServiceAnswer& answer) {
        if (_store == Store::apple) onAppleSignIn(answer);
        if (_store == Store::google) onGoogleSignIn(answer);
    });
}

void Achievements::onAppleSignIn(const ServiceAnswer& answer) {
    _isInitialized = answer.hasData;
    if (_isInitialized) return print("Achievements: Apple Game Center connected.");
    print("Achievements: Error while logging into Apple Game Center: " + std::to_string(answer.errorCode) + " " +
          answer.errorMessage);
}

// The first answer is not enough for a connection: the log-in that follows it decides
// _isInitialized.
void Achievements::onGoogleSignIn(const ServiceAnswer& answer) {
    if (answer.isError()) return print("Achievements: Error initializing Google Play Game Services");
    print("Achievements: Google Play Game Services initialized, trying to log in...");
    _gameLibrary.logIn([this](const ServiceAnswer& login) {
        _isInitialized = !login.isError();
        print(_isInitialized ? "Achievements: Google Play Game Services connected."
                             : "Achievements: Error while logging into Google Play Game Services");
    });
}

bool Achievements::isConnected() const {
    return _store == Store::amazon ? _gameLibrary.isSignedIn() : _isInitialized;
}

// Nothing is queued. A call made before the connection stands is dropped, and a later call has to
// bring the achievement again.
void Achievements::unlock(std::string_view name) {
    const std::string identifier = achievementIdentifier(name);
    print("Achievements: Unlocking achievement: " + std::string(name) + ", id: " + identifier);
    if (!isConnected()) return print("Achievements: Connection has not been established");
    if (identifier.empty()) return print("Achievements: Invalid achievement name");
    if (_record.holds(identifier)) return print("Achievements: Already unlocked");
    print("Achievements: Unlocking achievement with ID: " + identifier);
    report(identifier);
}

// Amazon gets an empty callback, so nothing is added to _record for it here. For the others, an
// answer without data leaves the identifier unrecorded, and the next unlock reports it again.
void Achievements::report(const std::string& identifier) {
    if (_store == Store::amazon) return _gameLibrary.reportAchievement(identifier, {});
    _gameLibrary.reportAchievement(identifier, [this, identifier](const ServiceAnswer& answer) {
        if (!answer.hasData) return print("Achievements: No data received from Google Play Game Services");
        _record.add(identifier);
        print("Achievements: Successfully unlocked");
    });
}

void Achievements::show() {
    if (isSupported()) _gameLibrary.showAchievementsPanel();
}

}
