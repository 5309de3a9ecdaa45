/*
 * Carries the last talk of the chapter from a confrontation to a hub of questions and then home.
 * Every path through start and stuff reaches noBS, where the lawsuit and the game can be raised;
 * asking about the game opens the question about its makers. The passages game and team return to
 * that hub, and the hub leads on to end. The final question closes the chapter, starts the next
 * one and moves the player to the apartment.
 */
#include "game/chat/dialog.h"
#include "game/flow.h"
#include "game/game.h"
#include "game/logic.h"

namespace nightfolio {
namespace {

/// Dov finds the detective in his office and tells part of the truth. It ends chapter one.
class Office final : public Dialog {
    using Dialog::Dialog;

    // This is the wait between the detective's last words and the change of scene.
    static constexpr double farewellTime = 5000;
    static constexpr const char* home = "game.apartment.room";
    // This line is used twice, as the answer to "noway" and as the text of noBS. One constant
    // keeps the passage opening with exactly the words that led into it.
    static constexpr const char* noMorePretending =
        "The glue is still wet on my letter. Fine. I'll stop pretending if you will. What do you want to know?";
    // The same arrangement joins the answer to "game2" with the text of the passage game, so an
    // edit here reaches both.
    static constexpr const char* cancelled =
        "The Source and the Darkness. Three years, two million dollars, and so bad that I cancelled it myself.";

    void dialogCreated() override {
        character = "ray";
        backButton = BackButton::never;
        addConfrontation();
        // The hub has two fixed questions, while its text and a third question are settled during
        // the build. The lawsuit is answered in place and unlocks nothing; the game leads away and
        // back.
        addPassage(
            {.name = "noBS",
             .nextPassage = "end",
             .questions =
                 {
                     Question("Your lawyers write a worried letter. What are they worried about?")
                         .labelled("Tell me about the lawsuit.")
                         .named("legal2")
                         .answeredBy({"We're at war with Rarudi Zadar Ivur. Six years in court, and the lawyers have "
                                      "bought boats.",
                                      "They stole our ideas. Whole games, down to the bugs. Somebody walked out of "
                                      "here with all of it in his head."}),
                     Question("The game on the dead man's laptop. The truth, this time.")
                         .labelled("Tell me about the game.")
                         .named("game2")
                         .answeredBy({cancelled})
                         .leadingTo("game"),
                 },
             .onBuild = [this](PassageBuilder& passage) {
                 // The opening depends on how the detective answered in stuff. After "yesihave"
                 // Dov admits he left things out; otherwise the player came by "noway" and gets
                 // the line just spoken. The name is matched as a string, so it must stay the same
                 // in both places.
                 passage.setText(isQuestionAsked("yesihave") ? "At least I'm getting what I pay for. All right, I left "
                                                               "a few things out. What do you want to know?"
                                                             : noMorePretending);
                 // The makers cannot be asked about before the game itself has come up. On the
                 // first build "game2" has not been asked and two questions are offered; when the
                 // hub is built after the passage game, the test holds and the way to team is
                 // added.
                 if (isQuestionAsked("game2"))
                     passage.addQuestion(
                         Question(
                             "Devove worked on that game, and he died beside it. What about the others who made it?")
                             .labelled("Who else worked on it?")
                             .leadingTo("team"));
             }});
        addGame();
        addTeam();
        // The passage has no text, since the detective is the one who ends the talk. Its single
        // question is also the one place that calls endChapter().
        addPassage({.name = "end",
                    .questions = {
                        Question("That's enough for one night. I'm going home to lie down.")
                            .labelled("That's all for tonight.")
                            .answeredBy({"Do that. I want you rested. But don't sleep too long: the meter is running."})
                            .whenAsked([this] { endChapter(); }),
                    }});
    }

    void addConfrontation() {
        // Both accusations lead to stuff and neither has a name, so the choice between them is not
        // looked up later. It changes the detective's words and nothing else in this conversation.
        addPassage(
            {.name = "start",
             .text = {"An hour with the police, and I nearly confessed just to make it stop. Now, where were we?"},
             .questions = {
                 Question("You said you'd never seen that game. It's in your own catalogue.")
                     .labelled("You lied about the game.")
                     .inGroup("start")
                     .leadingTo("stuff"),
                 Question("You were about to tell me why your legal department is so nervous.")
                     .labelled("I hear you have legal problems.")
                     .inGroup("start")
                     .leadingTo("stuff"),
             }});
        // Here the choice does matter later, which is why the replies are named. "noway" has an
        // answer of its own, whereas "yesihave" goes straight to noBS and is answered by the text
        // chosen there.
        addPassage({.name = "stuff",
                    .text = {"How do you know about... Have you been going through my things?"},
                    .questions = {
                        Question("Yes. It's what you hired me for. Now tell me the truth, or find another detective.")
                            .labelled("Yes, and now I want the truth.")
                            .named("yesihave")
                            .inGroup("stuff")
                            .leadingTo("noBS"),
                        Question("Me? I never left this chair.")
                            .named("noway")
                            .inGroup("stuff")
                            .answeredBy({noMorePretending})
                            .leadingTo("noBS"),
                    }});
    }

    void addGame() {
        // All three remarks belong to one group and are answered in place. The way back to the hub
        // is nextPassage, and by then "game2" has been asked, so the question about the team can
        // appear.
        addPassage(
            {.name = "game",
             .nextPassage = "noBS",
             .text = {cancelled},
             .questions = {
                 Question("I've read your catalogue. Being bad never stopped any of the others.")
                     .labelled("All your games are bad.")
                     .named("allbad")
                     .inGroup("game")
                     .answeredBy({"The others were bad at a profit. Watch your mouth, you're standing on my carpet."}),
                 Question("After all that money? What was so wrong with this one?")
                     .labelled("Why cancel this one?")
                     .named("whycancel")
                     .inGroup("game")
                     .answeredBy({"A king locked up by his own brother. Who wants to play that? It gave me the creeps, "
                                  "and I don't know why."}),
                 Question("It seemed decent enough to me.")
                     .inGroup("game")
                     .answeredBy({"Then you're the second man who ever thought so. The first one wrote it."}),
             }});
    }

    void addTeam() {
        // The four makers have no group, unlike the remarks about the game, because they are
        // separate topics and not rival replies. They need no names either, as no condition in
        // this conversation asks about them.
        addPassage(
            {.name = "team",
             .nextPassage = "noBS",
             .text = {"There were four of them, in one room with no window. Which do you want to know about?"},
             .questions = {
                 Question("Zir Davad.")
                     .answeredBy(
                         {"The writer. He programmed half of it, too. Came to us straight from the army, and never "
                          "said from where.",
                          "Some days he was the best man I ever hired. Other days he'd ask the way to his own desk.",
                          "He said the story was true, that he'd lived it. A story with wizards in it.",
                          "I was short of cash, so I paid him partly in shares. Worst deal I ever made. He still has "
                          "them.",
                          "When I cancelled the game he put a chair through that door and said we'd all be sorry.",
                          "That's the last I saw of him. He was about your height. Better looking."}),
                 Question("Zorizov S. Roberts.")
                     .answeredBy({"Lead programmer. Retired at forty on my money. Now he grows roses and collects ugly "
                                  "statues."}),
                 Question("Stephen Devove.")
                     .answeredBy({"The junior, back then. The only one who stayed. He kept a copy of the game when I "
                                  "ordered them all wiped.",
                                  "I should have fired him for it. He'd be alive."}),
                 Question("Vavad Vazo.")
                     .answeredBy({"The musician. Dorur A. Dudo in the credits: he was ashamed of us. He left to start "
                                  "a studio, and threw a party."}),
             }});
    }

    void endChapter() {
        // The achievement is checked before chapter two is begun, while the conversation still
        // belongs to the chapter it closes.
        game.logic.checkRayDialogAchievement();
        // The new chapter is given the same scene that the delayed move goes to. Using home for
        // both keeps the chapter's starting place and the player's destination from drifting
        // apart.
        game.flow.beginChapterAsleep(Chapter::chapter2, "apartment", home);
        goAfter(farewellTime, home);
    }
};

const RegisterDialog<Office> registered{"dialog.ray.office"};

}
}
