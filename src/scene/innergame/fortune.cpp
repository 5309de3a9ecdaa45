/*
 * Runs a card game in rounds: a card is chosen, the row may be shuffled, the player picks, the
 * pick is turned up, explained and put back. Control passes through callbacks, as the end of a
 * dialog, tween or timer starts the next step; loadDialogs links the dialogs to those steps. The
 * round number is kept in the saved progress and goes up only after a right pick. CardRow knows
 * which card lies at which place, while _cards is indexed by card.
 */
#include "game/achievements/achievements.h"
#include "innergame/minigames/card_row.h"
#include "innergame/minigames/progress.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

const std::string cardsFolder = "assets/images/innergame/fortune/cards/";
constexpr const char* puzzle = "innergame.fortune";
constexpr std::array<const char*, MinigameProgress::fortuneReadings> stageCards{"justice", "sun", "devil", "death"};

constexpr double cardSpacing = 70;
/// How far a card slides as it is dealt, and how far it is drawn out of the row.
constexpr double slide = 50;
// A card this narrow looks as if seen from the side. Turning one over means narrowing it to this
// scale, exchanging the pictures and widening again.
constexpr double edgeOn = 0.1;
constexpr int swapsPerStage = 20;
constexpr int swapSteps = 9;
constexpr double firstStepDelay = 50;
// Each swap takes this share of the one before. With nine steps and a first delay of 50, swaps
// last 450, 360, 288 and so on, until the limit of one frame per step applies.
constexpr double quickening = 0.8;

/// The tarot reading that ends the office level.
class Fortune final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    void onCreate() override {
        addBackground("assets/images/innergame/fortune/background.png");
        playTheme();
        _row = {};
        _isPicking = false;
        for (int card = 0; card < CardRow::size; ++card) {
            _cards[card] = addCard(card);
            // The handler keeps the card's number, not its place, so it stays right however the
            // row is shuffled.
            _cards[card]->onTap([this, card] { pick(card); });
        }
        // One face picture serves all readings. It stays invisible until showFace() lays it over
        // the picked card.
        _face = addCard(0);
        loadDialogs();
    }

    void onEnter() override {
        // Past this line the stage is at least 1 unless the puzzle is finished, so stage() - 1
        // below is a valid index for displayChosenCard().
        if (stage() == 0 && !game.puzzles.hasFinished(puzzle)) return dialogs.show("fortune-welcome");
        displayDeck();
        game.puzzles.hasFinished(puzzle) ? dialogs.show("fortune-done") : displayChosenCard(stage() - 1);
    }

    void loadDialogs() {
        dialogs.load("fortune");
        dialogs.afterDialog("fortune-welcome", [this] { selectCard(); });
        dialogs.afterDialog("fortune-choose-inst", [this] { _isPicking = true; });
        dialogs.afterDialog("fortune-find-your-card", [this] { _isPicking = true; });
        dialogs.afterDialog("fortune-follow-inst", [this] { shuffle(); });
        for (int reading = 0; reading < MinigameProgress::fortuneReadings; ++reading) {
            // A right pick runs through the meaning dialog, turnUp(), read(), the reading dialog
            // and putBack(). The index is captured by value, as the loop is long over when the
            // dialog ends.
            dialogs.afterDialog(meaningOf(reading), [=, this] { turnUp(stageCards[reading], [this] { read(); }); });
            dialogs.afterDialog(readingOf(reading), [this] { putBack(); });
        }
        // A wrong pick leaves the stage as it was, so the same round is played again once the card
        // is back. The failure is saved, and it costs the achievement given out in goOn().
        dialogs.afterDialog("fortune-not-card1", [this] {
            game.achievements.unlock("achievementTheFool");
            game.edit<MinigameProgress>().fortuneFailed = true;
            turnUp("fool", [this] { dialogs.show("fortune-not-card"); });
        });
        dialogs.afterDialog("fortune-not-card", [this] { putBack(); });
        dialogs.afterDialog("fortune-done", [this] {
            game.stage.stopBackgroundMusic();
            finishLevel("office");
        });
    }

    static std::string meaningOf(int stage) { return "fortune-card-" + std::to_string(stage + 1); }
    // Differs from the meaning's name only by a digit: stage 0 gives "fortune-card-1" for the
    // meaning and "fortune-card1-1" for the reading.
    static std::string readingOf(int stage) { return "fortune-card1-" + std::to_string(stage + 1); }
    int stage() const { return game.record<MinigameProgress>().fortuneCardStage; }
    const Ref<Picture>& cardAt(int place) const { return _cards[_row.cardAt(place)]; }
    double rowY() const { return centerOf(0).y; }

    Point centerOf(int place) const {
        const Box& screen = game.device.screen;
        // The row starts two and a half spacings left of the middle: place 0 lies at -175, place 1
        // at -105, place 2 at -35. The height is given for a screen 320 high and scaled to the
        // real one.
        return game.device.onScreen(screen.width / 2 - 175 + cardSpacing * place, 190 * screen.height / 320);
    }

    Ref<Picture> addCard(int place) {
        const auto card = addPicture(cardsFolder + "deck.png", {0, 0, 64, 96});
        card->centerAt(centerOf(place));
        card->xScale = edgeOn;
        card->alpha = 0;
        return card;
    }

    void displayDeck() {
        // Undoes the hidden, narrow state that addCard() leaves, for visits where no dealing
        // animation does it.
        for (const auto& card : _cards) card->alpha = card->xScale = 1;
    }

    /// Takes up again at the last reading.
    void displayChosenCard(int lastStage) {
        // The card picked before is not saved, so the one at place 2 stands in for it. It is moved
        // down just as pick() would have left it, which lets putBack() carry on from here.
        _picked = cardAt(2);
        _picked->y += slide;
        showFace(stageCards[lastStage]);
        _face->xScale = 1;
        dialogs.show(readingOf(lastStage));
    }

    /// Brings the cards onto the table, or takes them off, one after the other.
    void sweep(bool isDealing, Action then) {
        for (int place = 0; place < CardRow::size; ++place) {
            const double x = centerOf(place).x;
            if (isDealing) cardAt(place)->x = x - slide;
            timeline.tween(cardAt(place), {.alpha = isDealing ? 1 : 0,
                                           .x = isDealing ? x : x - slide,
                                           .xScale = isDealing ? 1 : edgeOn,
                                           .time = 1000,
                                           .delay = 100.0 * (place + 1),
                                           .onComplete = place == CardRow::size - 1 ? then : Action{}});
        }
    }

    void selectCard() {
        _row.chooseFollowed(game.random);
        sweep(true, [this] {
            if (CardRow::isFreePick(stage())) return dialogs.show("fortune-choose-inst");
            // Lowering the card shows the player which one to follow. The dialog opens at the same
            // time and may be closed before the card is down.
            _lowering = timeline.tween(_cards[_row.followed()], {.y = rowY() + slide, .time = 1500});
            dialogs.show("fortune-follow-inst");
        });
    }

    void shuffle() {
        // Stops a lowering that is still running, which would otherwise pull on the same y as the
        // tween that raises the card.
        _lowering.cancel();
        timeline.tween(_cards[_row.followed()], {.y = rowY(), .time = 1000});
        timeline.after(2000, [this] { swap(_swapsPerShuffle, firstStepDelay); });
    }

    void swap(int swapsLeft, double stepDelay) {
        if (swapsLeft == 0) return dialogs.show("fortune-find-your-card");
        // The row is swapped before anything moves, so cardAt(place) is already the card on its
        // way to this place. At progress 0 it sits 35 right of the middle, its old place; at 1 the
        // arm has turned by 180 degrees and it is 35 to the left.
        const int place = _row.swapNeighbours(game.random);
        const Point middle = (centerOf(place) + centerOf(place + 1)) * 0.5;
        const auto circle = [=, this](double progress) {
            const Point arm = platform::Transform::rotation(180 * progress)(Point{cardSpacing / 2, 0});
            cardAt(place)->moveTo(middle + arm);
            cardAt(place + 1)->moveTo(middle - arm);
        };
        // A step never takes less than a frame, or no eye could follow the card.
        timeline.animate(swapSteps * std::max(stepDelay, platform::Clock::frameTime), circle,
                         [=, this] { swap(swapsLeft - 1, stepDelay * quickening); });
    }

    void pick(int card) {
        // Takes the permission to pick as it reads it, so a second tap during the tween does
        // nothing.
        if (!std::exchange(_isPicking, false)) return;
        _picked = _cards[card];
        const std::string verdict = _row.isRightPick(card, stage()) ? meaningOf(stage()) : "fortune-not-card1";
        timeline.tween(_picked,
                       {.y = rowY() + slide, .time = 1500, .onComplete = [=, this] { dialogs.show(verdict); }});
    }

    void showFace(const std::string& name) {
        _face->setImage(cardsFolder + name + ".png");
        // The face needs the picked card's position because that card has been moved out of the
        // row.
        _face->moveTo(_picked->position());
        _face->alpha = 1;
        _picked->alpha = 0;
    }

    void turnUp(const std::string& name, const Action& then) {
        timeline.tween(_picked, {.xScale = edgeOn, .time = 1050, .easing = Easing::inQuad, .onComplete = [=, this] {
                                     showFace(name);
                                     timeline.tween(_face, {.xScale = 1, .time = 50, .onComplete = then});
                                 }});
    }

    void read() {
        // The first reading leaves the count alone. From a fresh start the next ones raise it from
        // 20 to 40, 60 and 80.
        if (stage() > 0) _swapsPerShuffle += swapsPerStage;
        // The dialog gets the old stage while the saved one already points to the next round. That
        // is why a resumed visit asks for stage() - 1.
        dialogs.show(readingOf(game.edit<MinigameProgress>().fortuneCardStage++));
    }

    void putBack() {
        _picked->xScale = edgeOn;
        timeline.tween(
            _face, {.xScale = edgeOn, .time = 1000, .onComplete = [this] { std::swap(_face->alpha, _picked->alpha); }});
        timeline.tween(_picked, {.xScale = 1, .time = 1000, .delay = 500});
        timeline.tween(_picked, {.y = rowY(), .time = 1500, .delay = 1500, .onComplete = [this] { goOn(); }});
    }

    void goOn() {
        // Also true after a wrong pick, as the stage has not moved; either way the row is cleared
        // and dealt again.
        if (stage() < MinigameProgress::fortuneReadings) {
            timeline.after(1000, [this] { sweep(false, [this] { selectCard(); }); });
            return;
        }
        if (!game.record<MinigameProgress>().fortuneFailed) game.achievements.unlock("achievementTheGazer");
        game.puzzles.finish(puzzle);
        dialogs.show("fortune-done");
    }

    CardRow _row;
    std::array<Ref<Picture>, CardRow::size> _cards;
    Ref<Picture> _picked;
    Ref<Picture> _face;
    Tween _lowering;
    bool _isPicking = false;
    /// Grows for as long as the app runs.
    int _swapsPerShuffle = swapsPerStage;
};

const RegisterScene<Fortune> registered{"scene.innergame.fortune"};

}
}
