/*
 * Runs a jigsaw of torn paper, whose pieces are dragged about and turned by quarters until each
 * lies upright at its own spot. The numbers of the placed pieces are kept in the PlacedParts
 * record, from which addPart puts them back on a later visit. _turns holds the angle of each loose
 * piece, apart from the movement that shows it. When all sixteen are recorded, the puzzle is
 * finished and the whole letter fades in; from then on onCreate shows that letter at once.
 */
#include "game/instructions.h"
#include "game/location/draggable_piece.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/ray_office/letter/";
constexpr const char* puzzle = "ray_office.letter";
constexpr int partCount = 16;
constexpr Box sheet = Box::around(Device::canvas.center(), 288, 323);

struct PlacedParts {
    std::set<int> numbers;

    void fields(Fields& field) { field("ray_office_letter", numbers, 1, partCount); }
};

/// Parts count from 1, row by row.
Point solutionPoint(int part) {
    constexpr std::array columns{186, 249, 321, 393};
    constexpr std::array rows{70, 139, 219, 300};
    // Part 7 has the index 6: 6 % 4 is 2 and 6 / 4 is 1, so it belongs at 321, 139. A part above
    // 16 would read past the end of the rows.
    return {columns[(part - 1) % columns.size()], rows[(part - 1) / columns.size()]};
}

/// The legal department's note, which Dov tore into sixteen pieces.
class RayOfficeLetter final : public LocationScene {
    using LocationScene::LocationScene;

    struct Turn {
        // The angle in degrees that the piece is turning to. It keeps growing and is not brought
        // back to 0 after a full turn.
        int angle = 0;
        Tween tween;
    };

    void onCreate() override {
        addBackground(folder + "background.jpg");
        _outline = addPicture(folder + "outline.png", sheet);
        if (game.puzzles.hasFinished(puzzle)) {
            addWholeLetter();
        } else {
            _parts = add<DisplayGroup>();
            for (int part = 1; part <= partCount; ++part) addPart(part);
            // Only a record that was edited by hand has every part placed and the puzzle unfinished.
            checkSolution();
        }
        addBackButton("game.office.ray_office_table");
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        if (isFirstVisit()) game.hud.showCaption({.text = tr("Office.Dov.Letter"), .time = usualCaptionTime});
        if (game.puzzles.hasFinished(puzzle)) return;
        game.instructions.show(*this, {"Drag the paper pieces with your finger. Tap to rotate them. When the paper "
                                       "piece is in the correct position it will no longer move."});
    }

    void onDidExit() override { game.instructions.close(); }

    Ref<Picture> addWholeLetter() { return addPicture(folder + "legal_department_note.png", sheet); }

    void addPart(int part) {
        const std::string file = "_" + std::to_string(part) + ".png";
        const auto piece = _parts->add<DraggablePiece>(
            folder + "part" + file, randomPoint(),
            DraggablePiece::Options{.limits = game.device.screen.grown(-5),
                                    .onDrop = [this, part](DraggablePiece& dropped) { checkValues(dropped, part); },
                                    .onTap = [this, part](DraggablePiece& tapped) { turn(tapped, part, 1); }});
        // A piece already placed leaves here, without a mask, a random turn or an entry in _turns.
        if (game.record<PlacedParts>().numbers.contains(part)) return placePartInSolution(*piece, part);
        piece->setMask({folder + "mask" + file});
        // The pieces are torn, so a touch on an empty corner of one should reach the piece that
        // shows there.
        piece->hitTestMasked = true;
        _turns[part] = {};
        // Uses the same path as a tap: a draw of 1 turns the piece to 90 and a draw of 3 to 270.
        turn(*piece, part, game.random.integer(1, 4));
    }

    Point randomPoint() {
        constexpr int margin = 30;
        const int x = game.random.integer(margin, static_cast<int>(game.device.screen.width) - margin);
        const int y = game.random.integer(margin, static_cast<int>(game.device.screen.height) - margin);
        return game.device.onScreen(x, y);
    }

    void turn(DraggablePiece& piece, int part, int quarters) {
        auto& [angle, tween] = _turns[part];
        // The angle changes at once and the picture follows, so a drop is judged by where the
        // piece is turning to. Two quick taps from 180 give 360, even while it still moves.
        angle += 90 * quarters;
        // An older turn still running would pull the piece towards its own angle.
        tween.cancel();
        tween = piece.tweenTo({.rotation = angle, .time = 100});
    }

    void checkValues(DraggablePiece& piece, int part) {
        // Whole turns count as upright, so 360 and 720 pass, while 450 leaves 90 and fails.
        if (_turns[part].angle % 360 != 0 || !piece.isNear(solutionPoint(part), 30)) return;
        placePartInSolution(piece, part);
        checkSolution();
    }

    void placePartInSolution(DraggablePiece& piece, int part) {
        game.edit<PlacedParts>().numbers.insert(part);
        piece.fixAt(solutionPoint(part));
        // Goes behind the other pieces, so that it cannot cover one that is still loose.
        piece.toBack();
        piece.color = {0.5, 0.5, 0.5};
    }

    void checkSolution() {
        // The set holds no number twice, so sixteen entries mean sixteen different parts.
        if (std::ssize(game.record<PlacedParts>().numbers) < partCount) return;
        game.stage.playSuccessSound();
        game.puzzles.finish(puzzle);
        game.instructions.remove();
        // Added last, so it lies over the pieces. It starts unseen and comes up as the outline
        // fades.
        const auto letter = addWholeLetter();
        letter->alpha = 0;
        timeline.crossDissolve(_outline, letter, 2000, 500);
    }

    Ref<Picture> _outline;
    Ref<DisplayGroup> _parts;
    std::map<int, Turn> _turns;
};

const RegisterScene<RayOfficeLetter> registered{"scene.game.office.ray_office_letter"};

}
}
