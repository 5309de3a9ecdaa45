/*
 * Runs a puzzle in which loose letter keys are dragged onto the blanks of a phrase. Creating the
 * scene lays out a slot and a key for each letter; a drop first moves the key clear of the tabs
 * and then looks for an open slot that takes it. Progress is kept in the FilledSlots record as
 * slot numbers, so placed keys are fixed again whenever the scene is created. Once the record
 * holds every slot, the puzzle is finished.
 */
#include "game/location/draggable_piece.h"
#include "game/location/password_scene.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/cubicles/keys/";
constexpr const char* puzzle = "cubicles.keys";
constexpr std::string_view phrase = "complete the code";
// Runs in step with the phrase, where X marks a letter that starts in place. Both strings have 17
// characters and must keep the same length, because a slot's index is used to look up its mark
// here.
constexpr std::string_view givenLetters = "_X___X_X __X ___X";
constexpr double keySize = 50;

struct FilledSlots {
    /// By their place in the phrase, from 1.
    std::set<int> cubiclesKeys;

    // Slot numbers count the spaces too, so they run up to the full length of the phrase.
    void fields(Fields& field) { field("cubiclesKeys", cubiclesKeys, 1, phrase.size()); }
};

struct Slot {
    char letter;
    int index;
    Point topLeft;
};

/// A row for each word.
std::vector<Slot> layOutSlots(Point start) {
    std::vector<Slot> slots;
    Point next = start;
    int index = 0;
    for (const char letter : phrase) {
        // Raised for spaces as well, although they get no slot: the "t" of "the" is number 10, not
        // 9.
        ++index;
        if (letter != ' ') slots.push_back({letter, index, next});
        // A space goes back to the left edge and down 70, and a letter moves 55 to the right. With
        // a start at y 70 the three words stand at y 70, 140 and 210.
        next = letter == ' ' ? Point{start.x, next.y + 70} : next + Point{55, 0};
    }
    return slots;
}

/// The shortest push, across or down, that takes the piece off the area and keeps it whole on the screen.
std::optional<Point> shortestWayOut(const Box& piece, const Box& area, const Box& screen) {
    const auto isOnScreen = [&](const Box& box) {
        return box.x >= screen.x && box.y >= screen.y && box.right() <= screen.right() &&
               box.bottom() <= screen.bottom();
    };
    std::optional<Point> shortest;
    // Each way runs along one axis until the edges just meet. For a piece from x 90 to 140 and an
    // area from x 100 to 200, the way right is 110 and the way left is -40, so left is the shorter
    // of these two.
    for (const Point way : {Point{area.right() - piece.x, 0}, Point{area.x - piece.right(), 0},
                            Point{0, area.bottom() - piece.y}, Point{0, area.y - piece.bottom()}}) {
        // On a tie the earlier way stays. If all four lead off the screen, the result is empty.
        if (isOnScreen(piece.moved(way)) && (!shortest || way.length() < shortest->length())) shortest = way;
    }
    return shortest;
}

/// The keys beside the body, which spell the killer's demand.
class CubiclesKeys final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        loadSound("fit", "assets/sounds/game/office/fit.mp3");
        addBackground(folder + "background.png");
        addBackground(folder + "blood.png")->alpha = 0.4;
        // Has to be added before the keys, so that those still loose lie above it.
        _placed = add<DisplayGroup>();
        _slots = layOutSlots({game.device.screen.x + 20, 70});
        for (const Slot& slot : _slots) {
            _placed->add<Picture>(folder + "blood_line.png", Box{slot.topLeft.x, slot.topLeft.y + 35, keySize, 15});
            const auto key = addKey(slot.letter);
            const bool isGiven = givenLetters[slot.index - 1] == 'X';
            // A key restored here makes no sound and starts no check of the solution, unlike one
            // that the player drops.
            if (isGiven || isDone(slot) || game.puzzles.hasFinished(puzzle)) setKeyAsDone(*key, slot);
        }
        addBackButton("game.office.cubicles_devove");
    }

    void onEnter() override {
        if (!isFirstVisit()) return;
        game.hud.showCaption({.text = tr("Office.Cubicles.Devove.Keys1"), .time = usualCaptionTime});
    }

    /// Somewhere in the lower right quarter of the screen.
    Ref<DraggablePiece> addKey(char letter) {
        const Box& screen = game.device.screen;
        const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
        const int x = game.random.integer(width / 2 - 10, width - 80);
        const int y = game.random.integer(height / 2 - 10, height - 10);
        return add<DraggablePiece>(
            keyPicture({letter}), game.device.onScreen(x, y),
            DraggablePiece::Options{.limits = {screen.x + keySize / 2, screen.y + keySize / 2,
                                               screen.width - keySize * 1.5, screen.height - keySize * 1.5},
                                    .onDrop = [this, letter](DraggablePiece& key) {
                                        // Comes first, so that a key pushed off a tab is then
                                        // tested against the slots.
                                        keepClearOfTabs(key);
                                        checkValues(key, letter);
                                    }});
    }

    /// A key left under a tab, or under the open briefcase, could not be taken up again.
    void keepClearOfTabs(DraggablePiece& key) {
        for (const auto& tab : game.ui.tabLayer().children()) {
            if (!tab->isVisible || tab->stageBounds().intersection(key.stageBounds()).isEmpty()) continue;
            const auto way = shortestWayOut(key.stageBounds(), tab->stageBounds(), game.device.screen);
            // With no way that stays on the screen, the key is left where it was dropped.
            if (way) key.moveTo(key.position() + *way);
        }
    }

    bool isDone(const Slot& slot) const { return game.record<FilledSlots>().cubiclesKeys.contains(slot.index); }

    void setKeyAsDone(DraggablePiece& key, const Slot& slot) {
        // The key's position is its centre: 25 is half the width of the blood line below it.
        key.fixAt(slot.topLeft + Point{25, 15});
        _placed->insert(&key);
        _placed->insert(game.ui.newRect(Box::around(key.position(), 40, 40), {1, 1, 1, 0.3}));
        // The record is a set, so inserting a restored slot again changes nothing.
        game.edit<FilledSlots>().cubiclesKeys.insert(slot.index);
    }

    void checkValues(DraggablePiece& key, char letter) {
        const auto slot = std::ranges::find_if(_slots, [&](const Slot& each) {
            // Keys with the same letter are interchangeable: either "c" key can fill either open
            // "c" slot. Filled slots are passed over, and a key that finds no slot simply stays
            // loose.
            return !isDone(each) && each.letter == letter && key.isNear(each.topLeft + Point{15, 15}, 30);
        });
        if (slot == _slots.end()) return;
        setKeyAsDone(key, *slot);
        playSound("fit");
        checkSolution();
    }

    void checkSolution() {
        // The given letters count too, since setKeyAsDone put them in the record when the scene
        // was created.
        if (!std::ranges::all_of(_slots, [this](const Slot& slot) { return isDone(slot); })) return;
        game.puzzles.finish(puzzle);
        game.hud.showCaption({.text = tr("Office.Cubicles.Devove.Keys2"), .time = usualCaptionTime});
        game.stage.playSuccessSound();
    }

    std::vector<Slot> _slots;
    /// Under every loose key.
    Ref<DisplayGroup> _placed;
};

const RegisterScene<CubiclesKeys> registered{"scene.game.office.cubicles_keys"};

}
}
