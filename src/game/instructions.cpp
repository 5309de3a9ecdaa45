/*
 * Gives a puzzle a button that opens its instructions, one line at a time. A touch layer over the
 * whole scene takes the taps: a tap completes the line, brings the next or, after the last, closes
 * the pop-up. The scene is told of the beginning, of each line and of the end.
 */
#include "game/instructions.h"

#include "game/hud.h"
#include "game/ui/caption_box.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {
namespace {

constexpr const char* dialogName = "Instruction";
constexpr Box buttonBox = Box::around({65, 45}, 40, 40);

/// On a wide screen the button lies under the caption bar. While a caption is up the tap is the caption's, as it is
/// everywhere else, so the button lets it through instead of keeping it from the caption.
class InstructionButton final : public ImageButton {
public:
    InstructionButton(platform::Display& display, const Box& box, ButtonOptions options, const Hud& hud)
        : ImageButton(display, box, std::move(options)), _hud(hud) {}

    bool letsThrough(Point local) const override { return !_hud.isCaptionActive() && ImageButton::letsThrough(local); }

private:
    const Hud& _hud;
};

}

void Instructions::show(Scene& scene, std::vector<std::string> lines) {
    require(!lines.empty(), "Instructions need a line");
    // The former button and pop-up go before the scene and lines they work with are replaced.
    remove();
    _scene = &scene;
    _lines = std::move(lines);
    _button = scene.add<InstructionButton>(
        buttonBox, ButtonOptions{.image = "assets/images/instruction.png", .releaseAction = [this] { open(); }},
        _game.hud);
}

void Instructions::close() {
    _box.remove();
    _touchLayer.remove();
}

void Instructions::remove() {
    _button.remove();
    close();
}

void Instructions::open() {
    platform::console::print("Button was pressed and released");
    close();
    _linesShown = 0;
    _touchLayer = _scene->addToScene(_game.ui.newTouchFullScreen());
    _touchLayer->onPress([this] { advance(); });
    _scene->triggerEvent({SceneEvent::Type::dialogBegin});
    // The scene may close the pop-up in answer to the event above, and then no line must appear.
    if (_touchLayer) showNextLine();
}

void Instructions::showNextLine() {
    _box.remove();
    _box = _scene->add<InnerGameInstruction>(_game.fonts, CaptionBoxOptions{.text = _lines[_linesShown++]});
    _box->show();
    _scene->triggerEvent({SceneEvent::Type::dialogLine, dialogName, _linesShown});
}

void Instructions::advance() {
    if (_box->isScrollingText()) return _box->setFullText();
    // The text is complete but the box is still appearing, so the tap is ignored.
    if (_box->isShowing()) return;
    _game.stage.play("assets/sounds/innergame/beep.mp3");
    if (_linesShown < std::ssize(_lines)) return showNextLine();
    // The end is numbered one past the last line: three lines report 1, 2 and 3, then 4.
    _scene->triggerEvent({SceneEvent::Type::dialogEnd, dialogName, _linesShown + 1});
    close();
}

}
