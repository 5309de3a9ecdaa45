#pragma once

#include <functional>
#include <string>

namespace platform {

struct ServiceAnswer {
    bool hasData = false;
    int errorCode = 0;
    std::string errorMessage{};

    bool isError() const { return errorCode != 0; }
};

/// A store's achievement service. Answers arrive on a later frame, never from inside the call that asked.
class GameServices {
public:
    using OnAnswer = std::function<void(const ServiceAnswer&)>;

    virtual ~GameServices() = default;

    /// `onAnswer` may be empty, here and below.
    virtual void signIn(OnAnswer onAnswer) = 0;
    /// The second step, on the player's behalf, for a store that asks for one.
    virtual void logIn(OnAnswer onAnswer) = 0;
    virtual bool isSignedIn() const = 0;

    /// Reports the achievement as complete. The service shows its banner the first time it hears of one.
    virtual void reportAchievement(const std::string& identifier, OnAnswer onAnswer) = 0;
    virtual void showAchievementsPanel() = 0;
};

}
