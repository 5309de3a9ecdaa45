/*
 * Keeps the earned identifiers in a set that is loaded on construction and written back whole on
 * each accepted report. A report needs an earlier sign-in and a listed identifier; a newly earned
 * one also joins a queue of banners, which are shown one after another. Answers go through the
 * timeline, so a caller is never called back from inside its own request.
 */
#include "platform/services/local_game_services.h"

#include "platform/display/display.h"
#include "platform/input/device_events.h"
#include "platform/services/achievement_views.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/json.h"

namespace platform {
namespace {

constexpr const char* fileName = "achievements.json";

}

LocalGameServices::LocalGameServices(Display& display, const FileStorage& storage, AchievementCatalogue catalogue)
    : _display(display), _storage(storage), _catalogue(std::move(catalogue)), _timeline(display.clock) {
    if (!_storage.exists(fileName)) return;
    // A file that cannot be read or parsed becomes null, whose items are empty, so the player
    // starts with nothing earned.
    const Json saved = _storage.getFileContentsAsJson(fileName).value_or(Json());
    for (const Json& identifier : saved.items()) _earned.insert(identifier.text());
}

void LocalGameServices::signIn(OnAnswer onAnswer) {
    _isSignedIn = true;
    answer(std::move(onAnswer), true);
}

void LocalGameServices::answer(OnAnswer onAnswer, bool hasSucceeded) {
    if (!onAnswer) return;
    _timeline.after(0, [onAnswer = std::move(onAnswer), hasSucceeded] { onAnswer({.hasData = hasSucceeded}); });
}

void LocalGameServices::reportAchievement(const std::string& identifier, OnAnswer onAnswer) {
    const auto listing = std::ranges::find(_catalogue.listings, identifier, &AchievementListing::identifier);
    if (!_isSignedIn || listing == _catalogue.listings.end()) return answer(std::move(onAnswer), false);
    // Only the first report queues a banner. A repeat still reaches save below, which gives an
    // earlier failed write another chance.
    if (_earned.insert(identifier).second) {
        // Points into _catalogue.listings, which must not change while banners wait.
        _banners.push_back(&*listing);
        // With more than one waiting, the banner on the screen starts the next when it goes.
        if (_banners.size() == 1) showNextBanner();
    }
    // What could not be written is not confirmed, so that the app reports it again.
    answer(std::move(onAnswer), save());
}

bool LocalGameServices::save() const {
    return _storage.writeFileAsJson(Json::Array(_earned.begin(), _earned.end()), fileName);
}

void LocalGameServices::showNextBanner() {
    if (_banners.empty()) return;
    _display.stageRoot->add<AchievementBanner>(_catalogue.artFolder, *_banners.front(), [this] {
        // The front entry stays queued while its banner is visible; popping it earlier would let a
        // new report show a second banner over it.
        _banners.pop_front();
        showNextBanner();
    });
}

void LocalGameServices::showAchievementsPanel() {
    if (!_panel) _panel = _display.stageRoot->add<AchievementsPanel>(_catalogue, _earned);
}

bool LocalGameServices::key(const KeyEvent& event) {
    if (!_panel) return false;
    // The release that closes the panel still returns true, so it counts as the panel's key.
    if (event.name == KeyEvent::back && event.isRelease) _panel.remove();
    return true;
}

}
