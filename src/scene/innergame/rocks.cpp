/*
 * Lets the player drag three fragments into a stone wheel and then turn it, only to learn that
 * nothing happens. StoneWheel holds the rules: it judges where a fragment is dropped, allows
 * turning once the wheel is whole and gives the angle. The closing captions lead to giveUp(),
 * which records the attempt and returns to the map. On later visits the fragments are already in
 * place and a tap on the canvas brings the captions.
 */
#include "innergame/minigames/progress.h"
#include "innergame/minigames/stone_wheel.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

const std::string folder = "assets/images/innergame/rocks/";
constexpr const char* gameOverSound = "assets/sounds/game/innergame/game_over.mp3";
constexpr std::array<Point, 3> niches{{{105, 83}, {105, 174}, {105, 261}}};
constexpr double fragmentSize = 51;

/// A false trail: the wrong way to read the graveyard's prophecy.
class Rocks final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    void onCreate() override {
        addBackground(folder + "background.png");
        playTheme();
        _rules = {};
        // The group's origin is the wheel's centre, so its children are placed relative to that
        // and turn around it.
        _wheel = add<DisplayGroup>(StoneWheel::center);
        _wheel->add<Picture>(folder + "rock.png", Box::around({}, 279, 279));
        _wheel->onTouch([this](const TouchEvent& event) { return turn(event); });
        for (int fragment = 0; fragment < std::ssize(niches); ++fragment) addFragment(fragment);
        if (wasTried()) addRegion(Device::canvas, [this] { showClosingCaptions(); });
        addCloseButton("conference", "graveyard");
    }

    void onEnter() override {
        game.hud.showCaptionChain({.chain = {{"Three rings, three circles around a tomb"}}, .filterTouch = true});
    }

    bool wasTried() const { return game.record<MinigameProgress>().rocks; }

    void addFragment(int fragment) {
        const auto picture = _fragments[fragment] =
            addPicture(folder + "rocks-0" + std::to_string(fragment + 1) + ".png", {0, 0, fragmentSize, fragmentSize});
        picture->centerAt(niches[fragment]);
        // After an earlier attempt the fragment goes straight into the wheel and never gets a drag
        // handler.
        if (wasTried()) return seat(fragment);
        picture->onTouch([this, fragment](const TouchEvent& event) { return drag(fragment, event); });
    }

    bool drag(int fragment, const TouchEvent& event) {
        const auto& picture = _fragments[fragment];
        if (event.isDown()) {
            picture->takeTouchFocus();
            picture->toFront();
            _dragOrigin = picture->position();
        }
        // Ignores moves and releases of a touch that did not begin on this fragment.
        if (!picture->hasTouchFocus()) return false;
        // Under the laptop's frame it could not be found again.
        const Box reach = laptopScreen.grown(-fragmentSize / 2);
        // Counts from where the drag began, so no error adds up. A fragment at (105, 83), touched
        // at (110, 90) and dragged to (150, 100), goes to (145, 93).
        const Point wanted = _dragOrigin + event.position - event.start;
        picture->moveTo({std::clamp(wanted.x, reach.x, reach.right()), std::clamp(wanted.y, reach.y, reach.bottom())});
        if (event.isUp() && _rules.drop(fragment, picture->position())) seat(fragment);
        return true;
    }

    void seat(int fragment) {
        const auto& picture = _fragments[fragment];
        picture->onTouch({});
        // Slots are given in scene coordinates, while a child of the wheel needs them relative to
        // its centre.
        picture->moveTo(StoneWheel::slots[fragment] - StoneWheel::center);
        _wheel->insert(picture);
    }

    bool turn(const TouchEvent& event) {
        // Nothing turns before all fragments are in. After the full turn further moves are
        // dropped, so the captions are not started twice.
        if (!_rules.isWhole() || _rules.isFullyTurned()) return true;
        if (event.isDown()) {
            _wheel->takeTouchFocus();
            _rules.grab(event.position);
        } else if (event.isMove() && _wheel->hasTouchFocus()) {
            _wheel->rotation = _rules.turnTo(event.position);
            if (_rules.isFullyTurned()) showClosingCaptions();
        }
        return true;
    }

    void showClosingCaptions() {
        if (!wasTried()) game.stage.play(gameOverSound);
        game.hud.showCaptionChain({.chain = {{"Nothing happened"}, {"Perhaps the prophecy was misinterpreted"}},
                                   .filterTouch = true,
                                   .callback = [this] { giveUp(); }});
    }

    void giveUp() {
        // On a first attempt the sound was played when the captions opened, on later ones it comes
        // here. The test must stay above the next line, which would make it true every time.
        if (wasTried()) game.stage.play(gameOverSound);
        game.edit<MinigameProgress>().rocks = true;
        game.puzzles.finish("innergame.rocks");
        returnToMap("conference", "graveyard");
    }

    StoneWheel _rules;
    Ref<DisplayGroup> _wheel;
    std::array<Ref<Picture>, niches.size()> _fragments;
    Point _dragOrigin;
};

const RegisterScene<Rocks> registered{"scene.innergame.rocks"};

}
}
