#pragma once

#include "game/types.h"

namespace nightfolio {

class Caption;
class Game;

struct CaptionOptions {
    std::string text;
    /// The speaker's portrait. With one, the text comes word by word.
    std::string who;
    double delay = 0;
    /// It hides itself this long after it has fully shown.
    std::optional<double> time;
    /// Keeps every touch from the scene, the one that dismisses it included.
    bool filterTouch = false;
    /// Called when it goes, whatever makes it go: a tap, its time, another caption or a scene change.
    Action callback;
};

/// Captions that a tap moves through. A chain that is cut short calls nothing back.
struct CaptionChainOptions {
    std::vector<CaptionOptions> chain;
    bool filterTouch = false;
    Action callback;
};

struct NoticeOptions {
    struct Icon {
        std::string imageFile;
        double width = 0;
        double height = 0;
    };

    std::string text;
    std::optional<Icon> icon;
    double delay = 0;
};

/// What lies above every scene: the two tabs, the one caption and the one notice.
class Hud {
public:
    explicit Hud(Game& game) : _game(game) {}

    void show();
    void hide();

    /// Gives the caption's number, or nothing while captions are refused.
    std::optional<int> showCaption(CaptionOptions options);
    std::optional<int> showCaption(const std::convertible_to<std::string> auto& text) {
        return showCaption(CaptionOptions{text});
    }
    void showCaptionChain(CaptionChainOptions options);
    /// With a number: only that caption, and as if it had been tapped away.
    void hideCaption(std::optional<int> id = std::nullopt);
    /// Calls nothing back.
    void destroyCaption();
    bool isCaptionActive() const { return static_cast<bool>(_caption); }
    void disableCaptions() { _refusesCaptions = true; }
    void enableCaptions() { _refusesCaptions = false; }

    void showNotice(NoticeOptions options);
    void hideNotice();

private:
    void showLink(const std::shared_ptr<const CaptionChainOptions>& chain, size_t index);
    bool onCaptionTouch(const TouchEvent& event);

    Game& _game;
    Ref<Caption> _caption;
    Ref<DisplayObject> _touchLayer;
    Action _callback;
    Timer _autoHide;
    int _captionID = 0;
    bool _isChain = false;
    bool _filterTouch = false;
    bool _refusesCaptions = false;
    Ref<DisplayGroup> _notice;
};

}
