#pragma once

#include "game/ui/scene.h"

namespace nightfolio {

class InnerGameInstruction;

/// The button in the corner of a puzzle, and the pop-up that explains the puzzle line by line. It serves one scene at a
/// time, reports to it as a dialog named "Instruction", and goes with that scene's layer.
class Instructions {
public:
    explicit Instructions(Game& game) : _game(game) {}

    /// Puts the button on top of the scene layer.
    void show(Scene& scene, std::vector<std::string> lines);
    /// Closes the pop-up and leaves the button.
    void close();
    void remove();

private:
    void open();
    void showNextLine();
    void advance();

    Game& _game;
    Scene* _scene = nullptr;
    std::vector<std::string> _lines;
    int _linesShown = 0;
    Ref<ImageButton> _button;
    Ref<InnerGameInstruction> _box;
    Ref<Rect> _touchLayer;
};

}
