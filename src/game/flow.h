#pragma once

#include "game/state/game_state.h"
#include "game/types.h"

namespace nightfolio {

class Game;

struct ChapterParams {
    Chapter chapterName;
    Action nextScene;
};

struct TimedParams {
    std::string backgroundFile;
    std::string soundFile;  ///< Optional.
    double duration = 2000;
    Action nextScene;
};

struct DoorParams {
    std::string doorFile;
    Action nextScene;
    double duration = 2000;
};

struct SpeechParams {
    std::string speechName;
    /// By default, back to the current game scene.
    Action nextScene;
};

struct DialogParams {
    std::string dialogName;
};

struct VoiceRecognitionParams {
    Action onComplete;
    std::string nextScene;  ///< A game scene.
};

struct TestSceneParams {
    std::string background;
    /// A conversation to run over it.
    std::string dialogName;
};

struct InnerGameParams {
    std::string level;
};

/// Every change of screen goes through here. Scenes are named with or without "scene." in front.
class Flow {
public:
    static constexpr double usualTime = 200;

    explicit Flow(Game& game) : _game(game) {}

    /// Saves, clears the HUD away, picks the music and switches. `Effect::fade` is the game's own black screen: the
    /// switch comes at its midpoint, unless another such fade takes its place first.
    void gotoScene(const std::string& name, const SceneOptions& options);
    void gotoScene(const std::string& name, Effect effect = Effect::fade, double time = usualTime);
    /// For the scenes of the story: shows a pending chapter heading first, and makes the scene the one to resume.
    void gotoGameScene(const std::string& name, Effect effect = Effect::fade,
                       std::optional<double> time = std::nullopt);
    void setCurrentGameScene(const std::string& name);
    void gotoMainMenu(bool quiet = false);
    void gotoTimedScene(const TimedParams& params);
    void gotoDoor(const DoorParams& params, Effect effect = Effect::fade);
    void gotoVoiceRecognitionScene(const VoiceRecognitionParams& params);

    /// To the level's cover, or to where it was left.
    void gotoInnerGame(const std::string& level, Effect effect = Effect::fade, double time = usualTime);
    void gotoInnerGameScene(const std::string& name, Effect effect = Effect::fade, double time = usualTime);
    void gotoInnerGameMap(const std::string& level, const std::string& map, Effect effect = Effect::fade,
                          double time = usualTime);

    /// A speech or a conversation as a screen of its own. The story plays them over its scenes instead.
    void gotoSpeech(const std::string& name, Action nextScene = {});
    void gotoDialog(const std::string& dialogName);
    /// Straight to the scene manager, with none of the steps of `gotoScene`.
    void gotoTestScene(const TestSceneParams& params);

    /// Makes a chapter the current one, so that the next game scene is preceded by its heading.
    void beginChapter(Chapter chapter);
    /// The same for a day that opens with the detective asleep, without his phone.
    void beginChapterAsleep(Chapter chapter, const std::string& place, const std::string& scene);

    /// From the start of a scene change until its switch.
    bool isLeaving() const { return _isLeaving; }
    bool isFading() const { return static_cast<bool>(_fadeScreen); }
    /// A switch that the fade has not made yet never happens.
    void cancelFade();

private:
    void clearAway();
    void fadeTo(const std::string& name, const SceneOptions& options);
    void switchTo(const std::string& name, const SceneOptions& options);

    Game& _game;
    Ref<Rect> _fadeScreen;
    bool _isLeaving = false;
};

}
