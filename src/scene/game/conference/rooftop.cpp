#include "innergame/minigames/sokoban_undo.h"
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/";

/// The back of the roof: the jammed door down, and the service gate, drawn as far up as it has been raised.
class Rooftop final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        struct Gate {
            const char* file;
            Box box;
        };
        // The part of the gate below its drum, shorter at each level.
        static constexpr std::array<Gate, RoofGateRecord::openLevel + 1> gates{{{"doors_0.jpg", {168, 18, 262, 332}},
                                                                                {"doors_1.jpg", {170, 15, 258, 286}},
                                                                                {"doors_2.jpg", {171, 16, 255, 253}},
                                                                                {"doors_3.jpg", {174, 16, 251, 211}}}};
        const Gate& gate = gates.at(roofGateLevel(game));
        addBackground(folder + "background.jpg");
        addPicture(folder + gate.file, gate.box);
        addRegion({56, 40, 100, 205}, go("game.conference.rooftop_door"));
        addRegion({180, 50, 250, 290}, go("game.conference.rooftop_gate"));
        addBackButton("game.conference.rooftop_main");
    }

    void onEnter() override { innergame::forgetSokobanUndo(game); }
};

const RegisterScene<Rooftop> registered{"scene.game.conference.rooftop"};

}
}
