#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class GameServices;
struct ServiceAnswer;
}

namespace nightfolio {

/// Reports achievements to the game services of the store that the build is for. Their names are in catalogue.cpp.
class Achievements {
public:
    /// The identifiers that the store has confirmed, which are kept with the saved game.
    struct Record {
        std::function<bool(const std::string&)> holds;
        std::function<void(const std::string&)> add;
    };

    Achievements(platform::GameServices& services, std::string_view targetStore, Record record);

    /// Signs in. A failure is final for the run.
    void initialize();
    bool isSupported() const { return _store != Store::none; }
    bool isConnected() const;
    /// `unlock("achievementTheFool")`. It may be called every time the condition holds.
    void unlock(std::string_view name);
    /// Opens the store's achievements screen.
    void show();

private:
    enum class Store { none, apple, google, amazon };

    static Store storeNamed(std::string_view name);
    void onAppleSignIn(const platform::ServiceAnswer& answer);
    void onGoogleSignIn(const platform::ServiceAnswer& answer);
    void report(const std::string& identifier);

    platform::GameServices& _gameLibrary;
    Store _store;
    Record _record;
    bool _isInitialized = false;
};

}
