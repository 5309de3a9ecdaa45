/*
 * Builds a conversation that grows as the player searches the cubicles. The start passage covers
 * the man, the body and the police, and opens a way to the evidence while there is a finding left
 * to discuss. The findings are not stored: one method works them out from the game's events and
 * logic, and both the start and evidence passages call it. Passages lead back rather than on, from
 * murder to evidence and from evidence and body to start, so the player can look around and
 * return. Completion is judged by question names.
 */
#include <algorithm>

#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/logic.h"

namespace nightfolio {
namespace {

/// Dov beside Devove's body. Each finding in the cubicles gives something more to ask him.
class CrimeScene final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "ray";
        addStart();
        addBody();
        // The questions are added while the passage is built because they depend on what has been
        // found by then. The fixed part is just the opening line and the way back to start.
        addPassage({.name = "evidence",
                    .nextPassage = "start",
                    .text = {"Evidence. Good, that's what I'm paying for. What about it?"},
                    .onBuild = [this](PassageBuilder& passage) {
                        for (const Question& finding : findings()) passage.addQuestion(finding);
                    }});
        addMurder();
    }

    bool isDone() const override {
        // These names are plain strings matched against the named calls below, so a renamed
        // question must be renamed here as well, and a new one that should count must be added.
        // They cover the start and body passages, the findings and the murder passage. The
        // question that opens the evidence is left out: it has no name and is repeatable, so it
        // says nothing about progress.
        return !areQuestionsActive({"who", "body", "police", "late", "exploit", "working", "email", "sword", "game",
                                    "painting", "murder", "murder.body", "murder.alone", "murder.alibi"});
    }

    void addStart() {
        addPassage(
            {.name = "start",
             .text =
                 {"I still can't believe it. In my building. Look around, and tell me when you've found something."},
             .questions =
                 {
                     Question("Who was he?")
                         .named("who")
                         .answeredBy({"Stephen Devove. Programmer. Nineteen years with me and never asked for a raise. "
                                      "You can't replace that."}),
                     Question("Who found the body?").named("body").leadingTo("body"),
                     Question("Have you called the police?")
                         .named("police")
                         .answeredBy({"Right after I called you. They said they'd send someone when the rain lets up.",
                                      "So you have a head start. I want to know what happened here before they do."}),
                 },
             .onBuild = [this](PassageBuilder& passage) {
                 // A finding has to be both discovered and still active to count. The test goes by
                 // name, which is why each question made in findings() carries one.
                 const auto isOpen = [this](const Question& finding) { return isQuestionActive(finding.name); };
                 // With no findings the list is empty, any_of gives false and the evidence is not
                 // offered. If the sword is the one finding and its question is no longer active,
                 // the result is false again; once the laptop's game is found too, "game" is
                 // active and the way opens once more. That return is why the question is
                 // repeatable.
                 if (std::ranges::any_of(findings(), isOpen))
                     passage.addQuestion(Question("Let's talk about the evidence.").leadingTo("evidence").repeatable());
             }});
    }

    void addBody() {
        // Three of these questions share the group "time", while the one about the e-mail stands
        // outside it. All four are named, since isDone() asks about each.
        addPassage(
            {.name = "body",
             .nextPassage = "start",
             .text =
                 {"I did. He sent me an e-mail at three in the morning, so I drove over. He was already like that."},
             .questions = {
                 Question("What keeps a man at his desk at three in the morning?")
                     .labelled("Why was he here so late?")
                     .named("late")
                     .inGroup("time")
                     .answeredBy({"He was always here. Since the divorce he only went home to change his shirt.",
                                  "I never asked him to. I just never asked him to stop."}),
                 Question("Three in the morning. Do you work all your people to death, or just this one?")
                     .labelled("You work your people to death.")
                     .named("exploit")
                     .inGroup("time")
                     .answeredBy({"They get free pizza. And it wasn't overtime that put a sword in him."}),
                 Question("What was he working on?")
                     .named("working")
                     .inGroup("time")
                     .answeredBy({"Nothing I can bill for. He'd been digging in the archives all month, through old "
                                  "projects."}),
                 Question("What did the e-mail say?")
                     .named("email")
                     .answeredBy(
                         {"'Come and see what we left unfinished.' It didn't sound like him. It had punctuation."}),
             }});
    }

    void addMurder() {
        // This passage hangs off a finding, so it goes back to evidence and not straight to start.
        // Its questions carry the prefix "murder." to keep them apart from the finding named
        // "murder" and from the start question named "body".
        addPassage(
            {.name = "murder",
             .nextPassage = "evidence",
             .text = {"I've checked the employee logs. After Devove, only one card opened that door tonight. Mine."},
             .questions = {
                 Question("Tell me exactly how you found him.")
                     .named("murder.body")
                     .inGroup("murder")
                     .answeredBy(
                         {"Lights off, one screen on, and that music playing. I told him to get up. I told him twice.",
                          "Then I saw the sword. I didn't touch a thing."}),
                 Question("And when you came in, were you alone?")
                     .labelled("Were you alone?")
                     .named("murder.alone")
                     .inGroup("murder")
                     .answeredBy({"I thought so. But the elevator went down while I stood here, and I hadn't sent it.",
                                  "The guard saw nobody. He never does."}),
                 Question("Then I hope you have an alibi.")
                     .named("murder.alibi")
                     .inGroup("murder")
                     .answeredBy(
                         {"An alibi? I hired you! What kind of murderer pays a detective night rates?",
                          "I was at home, on the phone with family. An hour about my feelings. He never hurries.",
                          "Then the e-mail came, and I drove straight here.", "Suspect me on your own time."}),
             }});
    }

    std::vector<Question> findings() const {
        // The list is made afresh on each call, so it follows the events without any copy to keep
        // up to date. The tests are independent: nothing found gives an empty list, everything
        // found gives four questions, in the order sword, game, painting, murder.
        std::vector<Question> found;
        if (game.events.isTriggered("cubicles.devove.sword")) {
            found.push_back(
                Question("People don't bring swords to the office. Was that one already here?")
                    .labelled("Where did the sword come from?")
                    .named("sword")
                    .answeredBy({"It hung by the painting. A replica, from a trade show. Nine hundred dollars.",
                                 "It was blunt when I bought it. Somebody took his time."}));
        }
        // The event is called "innergame" but the question "game"; the question's name is the one
        // that isDone() lists.
        if (game.events.isTriggered("innergame")) {
            found.push_back(
                Question("Somebody left a game running on that laptop. Kings and castles. One of yours?")
                    .labelled("What's the game on the laptop?")
                    .named("game")
                    .answeredBy({"That? Never seen it in my life. We make a lot of games. Next question."}));
        }
        if (game.events.isTriggered("cubicles.painting")) {
            found.push_back(Question("The body is laid out like the king in that painting. What's it about?")
                                .labelled("Tell me about the painting.")
                                .named("painting")
                                .answeredBy({"Art from some old project. A king done in by his family, I think. It "
                                             "covers a crack in the wall."}));
        }
        // This finding rests on the whole search and not on a single event, so the other three can
        // be open well before it. It is also the one that leads to a further passage; the others
        // are answered in place.
        if (game.logic.areCubiclesSearched()) {
            found.push_back(
                Question("No forced locks. The killer knew the way in, and his way around. Could it be an employee?")
                    .labelled("The killer knew how to get in.")
                    .named("murder")
                    .leadingTo("murder"));
        }
        return found;
    }
};

const RegisterDialog<CrimeScene> registered{"dialog.ray.crime_scene"};

}
}
