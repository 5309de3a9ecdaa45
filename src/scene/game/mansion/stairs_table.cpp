/*
 * Lets the player put three missing chess pieces on their squares, which slides open a box with a
 * finger in it. A placed piece is known by having been discarded from the inventory, and the open
 * box by an event, so onCreate can restore both. Touches on a square go to setPiece if the
 * matching piece is selected; tapBoard answers the rest of the board.
 */
#include <array>

#include "game/location/location_scene.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/stairs/table/";
constexpr const char* boxOpened = "mansion.chess_box_open";
// Closed, the cover spans x from 80 to 254 and hides the finger, which lies from 128 to 204.
// Opened to -70 it ends at 104, clear of the finger but still partly in view.
constexpr Box cover{80, 76, 174, 216};
constexpr double coverOpenX = -70;

// The board is drawn at this scale and offset, clear of the back button and the HUD's tabs on every screen.
constexpr double boardScale = 0.86;
constexpr Point boardOffset{34, 13};

// Turns a box measured on the unscaled board into scene coordinates. The square {395, 62, 27, 25}
// becomes about {373.7, 66.3, 23.2, 21.5}. Touch areas and piece pictures both pass through here,
// so they stay aligned if scale or offset changes.
constexpr Box onBoard(Box box) {
    return {box.x * boardScale + boardOffset.x, box.y * boardScale + boardOffset.y, box.width * boardScale,
            box.height * boardScale};
}

// The touch area and the picture's box are kept apart because a piece can stand taller than its
// square: the king's picture starts above the square it belongs to.
struct Square {
    const char* item;
    Box square;
    const char* picture;
    Box placed;
};

constexpr std::array<Square, 3> squares{{
    {"Mansion.Piece1", onBoard({395, 62, 27, 25}), "white_queen_table.png", onBoard({402, 61, 15, 23})},
    {"Mansion.Piece2", onBoard({367, 62, 24, 25}), "white_king_table.png", onBoard({376, 59, 17, 26})},
    {"Mansion.Piece3", onBoard({314, 239, 32, 29}), "black_horse_table.png", onBoard({324, 241, 14, 25})},
}};

/// The game on the hall's chess table lacks three pieces. The safe box beside the board waits for them.
class MansionStairsTable final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const bool isOpen = game.events.isTriggered(boxOpened);
        addBackground(folder + "chess_table.jpg");
        loadSound("sliding", "assets/sounds/game/devove/sliding2.mp3");
        addRegion({92, 96, 150, 180}, say("Who would do something like this?"));
        addItem("Finger", folder + "finger.png", {128, 178, 76, 46});
        _cover = addPicture(
            folder + "safe_cover.png", {isOpen ? coverOpenX : cover.x, cover.y, cover.width, cover.height}, [this] {
                game.hud.showCaption({.text = game.events.isTriggered(boxOpened) ? "I wish I never opened this box"
                                                                                 : "Some kind of safe box"});
            });
        addRegion(onBoard({270, 40, 250, 250}), [this] { tapBoard(); });
        for (const Square& square : squares) {
            const auto region = addToScene(game.ui.newTouchRegion(square.square));
            // The captured reference outlives the loop because it points into the constant array.
            // False leaves the touch unclaimed when the matching piece is not selected, and true
            // claims the press too, although the piece is set only on release.
            region->onTouch([this, &square](const TouchEvent& touch) {
                if (!game.inventory.hasSelectedItem(square.item)) return false;
                if (touch.isUp()) setPiece(square);
                return true;
            });
        }
        for (size_t index = 0; index < squares.size(); ++index) {
            _placed[index] = addPicture(folder + squares[index].picture, squares[index].placed);
            _placed[index]->isVisible = game.inventory.hasDiscardedItem(squares[index].item);
        }
        addBackButton("game.mansion.stairs");
    }

    int countMissingPieces() const {
        return static_cast<int>(std::ranges::count_if(
            squares, [this](const Square& square) { return !game.inventory.hasDiscardedItem(square.item); }));
    }

    void tapBoard() {
        if (game.events.isTriggered(boxOpened)) return;
        const Item* item = game.inventory.getSelectedItem();
        // Pieces are tested before other items, since the general answer below would otherwise
        // swallow them.
        if (item && item->name.starts_with("Mansion.Piece")) {
            game.stage.play(game.stage.errorSound);
            return say("This is not the right spot for this")();
        }
        if (item) return say("I can't use this here")();
        const int missing = countMissingPieces();
        // One missing piece needs a sentence of its own; for two or three the number is translated
        // and put into the plural.
        const std::string count = missing == 1
                                      ? std::string("A chess table. There is one piece missing.")
                                      : "A chess table. There are " + tr(std::to_string(missing)) + " pieces missing.";
        game.hud.showCaption(count);
    }

    void setPiece(const Square& square) {
        // The index comes from the element's position in the array, so the argument must be an
        // element of squares itself and never a copy.
        _placed[&square - squares.data()]->isVisible = true;
        // The discard has to come before the check, which counts discarded pieces: with the third
        // one still in the inventory the count would be 1 and the box would stay shut.
        game.inventory.discard(square.item);
        openBoxIfComplete();
    }

    void openBoxIfComplete() {
        constexpr double slideTime = 1600;
        if (game.events.isTriggered(boxOpened) || countMissingPieces() != 0) return;
        // Recorded before the slide begins, so a player who leaves during its 1600 ms finds the
        // box open on return. It also keeps a second call from starting the slide again.
        game.events.trigger(boxOpened);
        playSound("sliding");
        timeline.tween(_cover,
                       {.x = coverOpenX, .time = slideTime, .onComplete = [this] {
                            game.stage.play(game.stage.suspenseSound);
                            game.hud.showCaption(
                                {.text = "Is that... a finger? Dear God. Somebody is playing a sick game with me."});
                        }});
    }

    Ref<Picture> _cover;
    std::array<Ref<Picture>, squares.size()> _placed;
};

const RegisterScene<MansionStairsTable> registered{"scene.game.mansion.stairs_table"};

}
}
