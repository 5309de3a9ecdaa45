/*
 * Plays the studio level of the inner game, from the chats in town to the general's last speech.
 * The legs read their progress from the level's record and open the laptop again each time,
 * stepping out of the musician's house when they need the town. The two quiz functions stand
 * outside the unnamed namespace, so other walkthroughs can use them, and can answer rightly or
 * wrongly on demand.
 */
#include "walkthrough/inner_studio.h"

#include "innergame/minigames/progress.h"
#include "innergame/studio/progress.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"
#include "walkthrough/minigames.h"

namespace nightfolio::walkthrough {

Point readQuestion(Player& player, bool isRight) {
    // Maps the name of a question's dialog to a piece of text that marks the right answer on the
    // screen.
    const std::map<std::string, std::string> learnt{
        {"question1", "Four"}, {"question2", "orchid"},   {"question3", "Central America"},
        {"question4", "cat"},  {"question5", "exploded"}, {"question6", "-1/12"},
        {"question7", "Four"}, {"question8", "Red"},      {"question9", "Gray"},
    };
    InnerGamePlayer inner(player);
    inner.readUntil([&] { return learnt.contains(inner.dialog()); }, "a question");
    // Looked up before the dialog is read to its end, because its name is the key and is gone
    // afterwards.
    const std::string answer = learnt.at(inner.dialog());
    inner.readDialog();
    const Box right = player.findText(answer).value(), first = player.findText("a) ").value();
    // For a wrong answer the first line is taken, unless the right one stands there. If the screen
    // shows "a) Gray" and Gray is right, both searches give the same box and the second line is
    // taken; if it shows "b) Gray", the boxes differ and the first line will do.
    const Box label = isRight ? right : right != first ? first : player.findText("b) ").value();
    // Only the height comes from the text; x is fixed, as the answers stand below one another.
    return {285, label.y + 10};
}

void answerQuestion(Player& player, bool isRight) {
    const Point box = readQuestion(player, isRight);
    player.wait(1100);
    player.tap(box);
}

namespace {

using innergame::StudioLevel;

const StudioLevel& progress(const Game& game) {
    return game.record<StudioLevel>();
}

/// A checkpoint may finish the level without playing it.
Progress levelOr(Progress step) {
    // Without the first test, a save that finished the level but lacks the single steps would have
    // them played again.
    return [=](const Game& game) { return game.innergame.hasFinishedLevel("studio") || step(game); };
}

// The member pointer picks which flag of the record is read, so one function serves the quiz, the
// musician and the fortune teller.
Progress hasDone(bool StudioLevel::*step) {
    return levelOr([=](const Game& game) { return progress(game).*step; });
}

// Goes by the same list of names that chatWithEveryone walks through, so the test and the moves
// cannot drift apart.
bool hasHeardEveryone(const Game& game) {
    return std::ranges::all_of(innergame::chatterers, [&](const char* name) { return progress(game).hasHeard(name); });
}

bool hasSolvedRings(const Game& game) {
    return game.record<innergame::MinigameProgress>().circlesCompleted;
}

InnerGamePlayer openLevel(Player& player) {
    InnerGamePlayer inner(player);
    inner.openLaptop("game.studio.control_room", {430, 215});
    return inner;
}

// Leaves the musician's house if the player is in it; on any other map he stays where he is.
InnerGamePlayer inTown(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    if (inner.map() == "musicianHouse") inner.takePortal("PortalMusicianExit", "castletown");
    return inner;
}

void chatWithEveryone(Player& player) {
    InnerGamePlayer inner = inTown(player);
    for (const char* name : innergame::chatterers) {
        // Skips those already heard, so a leg broken off halfway goes on with the rest.
        if (!progress(player.game()).hasHeard(name)) inner.talkTo(name);
    }
}

void passQuiz(Player& player) {
    InnerGamePlayer inner = inTown(player);
    // The portal is used and not taken, because the quiz comes before the house; the map is waited
    // for at the end.
    inner.use("PortalMusicianHouse");
    // Ends as soon as the puzzle is marked as passed, and after three questions at the latest.
    for (int asked = 0; asked < 3 && !progress(player.game()).musicianPuzzle; ++asked) answerQuestion(player);
    inner.readDialog();
    inner.waitForMap("musicianHouse");
}

void visitMusician(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    if (inner.map() == "castletown") inner.takePortal("PortalMusicianHouse", "musicianHouse");
    inner.talkTo("musician");
}

void hearRiddle(Player& player) {
    InnerGamePlayer inner = inTown(player);
    inner.talkTo("witchD1");
    // Talking to her is not the end of it: the dialog is read on until the record says that she
    // has finished, which is what the leg's test asks for.
    inner.readUntil([&] { return progress(player.game()).witchHasTalked; }, "the fortune teller's ring");
}

void turnRings(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    // A manager means that a map is open, so the statue has to be spoken to. Without one the rings
    // are taken to be on the screen already.
    if (inner.manager()) inTown(player).talkTo("statueD2");
    player.watchUntilIn("innergame.circles");
    winCircles(player);
    inner.waitForMap("castletown");
}

void hearGeneral(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    // The rings can be solved in the record while their scene is still open after a restart; they
    // are then turned once more to get back to the town.
    if (player.isIn("innergame.circles")) winCircles(player);
    inner.watchCrash("studio");
}

const RegisterLegs legs{260,
                        {
                            {"chat with all the townsfolk", levelOr(hasHeardEveryone), chatWithEveryone},
                            {"pass the musician's quiz", hasDone(&StudioLevel::musicianPuzzle), passQuiz},
                            {"visit the musician", hasDone(&StudioLevel::musicianHasTalked), visitMusician},
                            {"hear the fortune teller's riddle", hasDone(&StudioLevel::witchHasTalked), hearRiddle},
                            {"turn the statue's rings", levelOr(hasSolvedRings), turnRings},
                            {"hear the general out", finishedLevel("studio"), hearGeneral},
                        }};

}
}
