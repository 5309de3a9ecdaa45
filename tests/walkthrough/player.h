#pragma once

#include <stdexcept>

#include "drive/driver.h"
#include "game/game.h"

namespace nightfolio::walkthrough {

/// The player cannot go on; the text says what they were waiting for and what is on the screen.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays by touches alone. It may look at the screen and at the story's progress, and changes nothing in any other way.
class Player {
public:
    using Condition = std::function<bool()>;

    explicit Player(Driver& driver) : _driver(driver) {}

    const Game& game() const { return _driver.game(); }
    const Driver& driver() const { return _driver; }
    /// Without "scene." in front.
    std::string scene() const;
    bool isIn(std::string_view name) const { return scene() == name; }
    /// The topmost shown text that holds these letters, and the topmost shown picture whose path ends so.
    std::optional<Box> findText(std::string_view part) const;
    std::optional<Box> findPicture(std::string_view pathEnd) const;

    // Bare input, whatever the screen is doing.
    void tap(Point position);
    void down(Point position);
    void move(Point position);
    void up();
    void drag(Point from, Point to);
    void wait(double milliseconds);
    void waitUntil(const Condition& condition, const std::string& what, double patience = 60'000);

    /// Waits out fades, interludes and touch blocks, and reads captions away, until the screen is the player's.
    void settle();
    /// Waits, reading captions away, until the condition holds: for sequences that run by themselves.
    void watchUntil(const Condition& condition, const std::string& what, double patience = 180'000);
    void watchUntilIn(const std::string& name);

    // These settle before and after.
    void touch(Point position);
    void touchText(std::string_view part);
    void touchPicture(std::string_view pathEnd);
    void pressBack();
    /// Opens the briefcase, selects the item and touches the scene.
    void useItem(const std::string& item, Point target);
    void selectItem(const std::string& item);
    void closeBriefcase();

    /// Waits for a conversation, talks it to its end and leaves it. It asks the first question on offer, unless
    /// another's label holds one of the preferred texts.
    void talk(const std::vector<std::string>& preferred = {});
    /// Reads the open conversation on until it offers questions, and gives them: none once it is over.
    std::vector<platform::Sighting> readToQuestions();
    /// Asks the question whose label holds these letters, and does not wait for the answer.
    void ask(std::string_view labelPart);

    /// Finds its way along the registered routes, from wherever it is.
    void goTo(const std::string& name);

    [[noreturn]] void giveUp(const std::string& what) const;

    /// Called before every input and every frame of waiting. It may throw, to break off whatever is being done.
    Action beforeEachMove;

private:
    bool isBusy() const;
    void passTime();
    std::optional<Point> quietSpot() const;

    Driver& _driver;
};

}
