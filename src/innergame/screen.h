#pragma once

#include "innergame/dialogs.h"

namespace nightfolio::innergame {

/// The part of the canvas that the laptop's frame leaves open.
constexpr Box laptopScreen{40, 30, 490, 300};

/// A screen of the inner game. It gets the laptop's frame, the back button to the story and sharp pixels in its scene
/// layer; the HUD is hidden on entry, and the conversation closed on leaving.
class InnerGameScreen : public Scene {
public:
    using Scene::Scene;

    InnerGameDialogs dialogs{*this};

    /// From its beginning, even if it is playing.
    void restartMusic(const std::string& path);
    /// Leads to the level's cover, which crashes.
    void finishLevel(const std::string& level);

protected:
    SceneLayers layers() const override { return {.frameLayer = true, .overSceneLayer = true}; }
    void onEntering() override { game.hud.hide(); }
    void run(Step step) override;

    /// The level that the switch to this screen named, or else the current one.
    std::string levelOfParams() const;
};

/// A minigame, which a map opens with `gotoInnerGameScene` and the level resumes until it hands back.
class MinigameScreen : public InnerGameScreen {
public:
    using InnerGameScreen::InnerGameScreen;

protected:
    void playTheme() { restartMusic("assets/music/innergame/TheSnowQueen.mp3"); }
    void returnToMap(const std::string& level, const std::string& map);
    /// Returns to the map at any time.
    void addCloseButton(const std::string& level, const std::string& map);
};

}
