/*
 * Runs a game of taking bones from three baskets, in turns against a skeleton. BonesGame keeps the
 * counts and decides when a round is over, while this screen keeps one Bone for each picture and
 * must tell the rules about each bone taken. Dialogs drive the turns: the end of a line hands the
 * move to the player, lets the skeleton move, starts a new round or leaves for the map.
 * _isPlayersTurn blocks input during everything in between.
 */
#include "game/achievements/achievements.h"
#include "innergame/minigames/bones_game.h"
#include "innergame/minigames/progress.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

const std::string folder = "assets/images/innergame/bones/";
constexpr double basketRadius = 80;
constexpr double thinkingTime = 800;
constexpr double takingTime = 500;

const std::vector<std::string> handOvers{"yourTurn1", "yourTurn2", "yourTurn3", "yourTurn4"};
const std::vector<std::string> taunts{"yourTurnB1", "yourTurnB2", "yourTurnB3", "yourTurnB4"};
const std::vector<std::string> gloats{"youLoose1", "youLoose2", "youLoose3", "youLoose4"};
const std::vector<std::string> rages{"youWin1", "youWin2", "youWin3"};

/// The skeleton's game in the temple.
class Bones final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    struct Bone {
        int basket;
        Ref<Picture> picture;
        /// Larger than the picture, for a finger. It goes when the bone is taken.
        Ref<Rect> region;
        bool isSelected = false;
    };
    // The values are directions for take: the skeleton's bones fly up and turn one way, the
    // player's fly down and turn the other.
    enum class Taker { skeleton = -1, player = 1 };

    void onCreate() override {
        addBackground(folder + "bg.png");
        playTheme();
        _table = add<DisplayGroup>();
        _resetButton = addButton("reset", 145, [this] {
            // The button can be visible during the skeleton's lines, so the turn is checked here
            // too. A reset then would swap the bones in the middle of its move.
            if (_isPlayersTurn) resetGame();
        });
        _goButton = addButton("go", 95, [this] { onRemoveButtonTap(); });
        createBaskets();
        _isPlayersTurn = false;

        dialogs.load("bones");
        dialogs.afterDialog("bones-welcome", [this] { beginPlayersTurn(); });
        // Each group of lines has one consequence, whichever line was picked: handOvers start the
        // player's turn, taunts the skeleton's move, gloats a new round, and rages record the win
        // and return to the map.
        afterAny(handOvers, [this] { beginPlayersTurn(); });
        afterAny(taunts, [this] { removeBones(_rules.calcComputerMoveMisere()); });
        afterAny(gloats, [this] { resetGame(); });
        afterAny(rages, [this] {
            game.puzzles.finish("innergame.bones");
            game.edit<MinigameProgress>().bones = true;
            returnToMap("conference", "temple");
        });
    }

    void onEnter() override { dialogs.show("bones-welcome"); }

    void afterAny(const std::vector<std::string>& keys, const Action& action) {
        for (const auto& key : keys) dialogs.afterDialog(key, action);
    }

    Ref<ImageButton> addButton(const std::string& name, double fromRight, Action action) {
        const auto button =
            add<ImageButton>(Box{game.device.screen.right() - fromRight, game.device.screen.y + 40, 50, 50},
                             ButtonOptions{.image = folder + name + ".png",
                                           .pressedImage = folder + name + "_over.png",
                                           .releaseAction = std::move(action)});
        button->isVisible = false;
        return button;
    }

    void createBaskets() {
        // The rules, the bones and the pictures are renewed together, since they must agree on
        // what is left in the baskets.
        _rules = {};
        _bones.clear();
        _table->clearChildren();
        _goButton->isVisible = false;
        const Box& screen = game.device.screen;
        initBasket(0, game.device.onScreen(screen.width / 2, 140));
        initBasket(1, game.device.onScreen(screen.width / 4, screen.height * 0.75));
        initBasket(2, game.device.onScreen(screen.width * 0.75, screen.height * 0.75));
    }

    void initBasket(int basket, Point center) {
        _table->add<Picture>(folder + "basket.png", Box::around(center, 2 * basketRadius, 2 * basketRadius));
        const int count = _rules.activeBones[basket];
        const double squash = game.device.screen.height / game.device.screen.width;
        for (int number = 0; number < count; ++number) {
            // Spreads the bones evenly, starting at the top: three would stand at -90, 30 and 150
            // degrees.
            const double angle = platform::radians(-90 + number * 360.0 / count);
            const Box box{std::round(center.x + std::cos(angle) * 0.45 * basketRadius),
                          std::round(center.y + std::sin(angle) * 0.5 * basketRadius * squash - 25), 16, 24};
            const auto picture = _table->add<Picture>(folder + "bone.png", box);
            // Lets the bone grow and spin about its own centre when it is taken.
            picture->anchorInPlace({0.5, 0.5});
            // Captures the index, not a reference, because later push_backs can move the vector's
            // elements. The size before the push is the index the new bone will get.
            const auto region = addRegion(box.grown(9), [this, index = _bones.size()] { toggle(_bones[index]); });
            // Puts the region into the table, so that clearing the table removes it along with the
            // pictures.
            _table->insert(region);
            _bones.push_back({basket, picture, region});
        }
    }

    void resetGame() {
        createBaskets();
        beginPlayersTurn();
    }

    void beginPlayersTurn() {
        _isPlayersTurn = true;
        _resetButton->isVisible = true;
    }

    void toggle(Bone& tapped) {
        if (!_isPlayersTurn) return;
        tapped.isSelected = !tapped.isSelected;
        for (Bone& bone : _bones) {
            // A move may take from one basket only, so a tap in another one drops the earlier
            // selection.
            if (bone.basket != tapped.basket) bone.isSelected = false;
            // Taken bones have no region any more. Setting their alpha would make them visible
            // again.
            if (bone.region) bone.picture->alpha = bone.isSelected ? 0.5 : 1;
        }
        _goButton->isVisible = std::ranges::any_of(_bones, &Bone::isSelected);
    }

    void onRemoveButtonTap() {
        _isPlayersTurn = false;
        _goButton->isVisible = false;
        for (Bone& bone : _bones) {
            if (bone.isSelected) take(bone, Taker::player);
        }
        // Whoever makes the move that ends the round wins it: here the player, in endSkeletonsTurn
        // the skeleton.
        if (!_rules.isOver()) return dialogs.show(game.random.pick(taunts));
        dialogs.show(game.random.pick(rages));
        game.achievements.unlock("achievementMathemortician");
        // Needs a win with no lost round on record. Nothing here clears bonesFailed, but resetting
        // a round before it is lost doesn't set it.
        if (!game.record<MinigameProgress>().bonesFailed) game.achievements.unlock("achievementMathemorticianMaster");
    }

    void removeBones(nim::Move move) {
        _resetButton->isVisible = false;
        timeline.after(thinkingTime, [this, move] {
            int wanted = move.count;
            for (Bone& bone : _bones) {
                // The count goes down only for bones still lying in the chosen basket, because it
                // is tested last. With a count of 2, the tests see 2, 1 and then 0, which stops
                // the taking.
                if (bone.region && bone.basket == move.heap && wanted-- > 0) take(bone, Taker::skeleton);
            }
            // Waits until the bones have flown off before the skeleton speaks.
            timeline.after(takingTime, [this] { endSkeletonsTurn(); });
        });
    }

    void endSkeletonsTurn() {
        _resetButton->isVisible = true;
        if (_rules.isOver()) game.edit<MinigameProgress>().bonesFailed = true;
        dialogs.show(game.random.pick(_rules.isOver() ? gloats : handOvers));
    }

    /// The bone flies to whoever takes it.
    void take(Bone& bone, Taker taker) {
        const int way = static_cast<int>(taker);
        // Reports one bone at a time, so a move of three bones reaches the rules as three takes.
        _rules.take({bone.basket, 1});
        bone.isSelected = false;
        // From now on the empty region marks the bone as taken for toggle and removeBones.
        bone.region.remove();
        bone.picture->toFront();
        bone.picture->tweenTo({.alpha = 0,
                               .y = bone.picture->y + 50 * way,
                               .xScale = 3,
                               .yScale = 3,
                               .rotation = 90 * way,
                               .time = takingTime});
    }

    BonesGame _rules;
    std::vector<Bone> _bones;
    Ref<DisplayGroup> _table;
    Ref<ImageButton> _resetButton;
    Ref<ImageButton> _goButton;
    bool _isPlayersTurn = false;
};

const RegisterScene<Bones> registered{"scene.innergame.bones"};

}
}
