#pragma once

namespace nightfolio {

class Game;

/// Story checks that several scenes share. Each may be called at every entry, and acts at most once.
class Logic {
public:
    explicit Logic(Game& game) : _game(game) {}

    void checkAfterRayHireCall();
    void startMentalRoomZorevCall();
    void startConferenceAlarm();

    /// Whether all four findings of the crime scene have been made.
    bool areCubiclesSearched() const;
    void checkCubiclesAchievement();
    /// Pages count from 1.
    void seenGameCatalog(int page);
    void checkRayDialogAchievement();
    void checkEndGameAchievement();

private:
    Game& _game;
};

}
