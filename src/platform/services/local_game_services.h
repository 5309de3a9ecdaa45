#pragma once

#include <deque>
#include <set>

#include "platform/services/achievement_catalogue.h"
#include "platform/services/game_services.h"
#include "platform/time/timeline.h"

namespace platform {

class Display;
class FileStorage;
struct KeyEvent;

/// Game services that need no store and no network: achievements are kept in a file, apart from the app's documents.
class LocalGameServices final : public GameServices {
public:
    LocalGameServices(Display& display, const FileStorage& storage, AchievementCatalogue catalogue);

    void signIn(OnAnswer onAnswer) override;
    void logIn(OnAnswer onAnswer) override { signIn(std::move(onAnswer)); }
    bool isSignedIn() const override { return _isSignedIn; }
    void reportAchievement(const std::string& identifier, OnAnswer onAnswer) override;
    void showAchievementsPanel() override;

    /// True while the panel is open, when keys are its own and not the app's.
    bool key(const KeyEvent& event);

private:
    void answer(OnAnswer onAnswer, bool hasSucceeded);
    bool save() const;
    void showNextBanner();

    Display& _display;
    const FileStorage& _storage;
    AchievementCatalogue _catalogue;
    Timeline _timeline;
    std::set<std::string> _earned;
    std::deque<const AchievementListing*> _banners;  ///< The first is on the screen.
    Ref<DisplayObject> _panel;
    bool _isSignedIn = false;
};

}
