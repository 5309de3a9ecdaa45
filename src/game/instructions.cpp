#include "game/instructions.h"

#include "game/ui/caption_box.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {
namespace {

constexpr const char* dialogName = "Instruction";
constexpr Box buttonBox = Box::around({65, 45}, 40, 40);

}

void Instructions::show(Scene& scene, std::vector<std::string> lines) {
    require(!lines.empty(), "Instructions need a line");
    remove();
    _scene = &scene;
    _lines = std::move(lines);
    _button = scene.add<ImageButton>(
        buttonBox, ButtonOptions{.image = "assets/images/instruction.png", .releaseAction = [this] { open(); }});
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
    if (_box->isShowing()) return;
    _game.stage.play("assets/sounds/innergame/beep.mp3");
    if (_linesShown < std::ssize(_lines)) return showNextLine();
    _scene->triggerEvent({SceneEvent::Type::dialogEnd, dialogName, _linesShown + 1});
    close();
}

}
