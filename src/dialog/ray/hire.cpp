/*
 * Plays a phone call in two steps: the detective picks one of three openings, then one of four
 * closing replies. Each opening gets its own retort and introduction but the same ending, so
 * whichever is chosen, the player has heard who is calling and where to go. No event is recorded
 * here, and the second passage is the last.
 */
#include "game/chat/dialog.h"

namespace nightfolio {
namespace {

/// Dov wakes the detective and hires him.
class Hire final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "ray";
        // The call cannot be backed out of, in keeping with an introduction the player has to
        // hear.
        backButton = BackButton::never;
        addPassage(
            {.name = "start",
             .text = {"Mr. Divavo? Sorry about the hour. I have a situation here."},
             .questions = {
                 opening("who", "Who is this?", "Someone who can pay. That should narrow it down.",
                         "Dov Rivaz. I own Doz Eroz, the video game company. You've walked past the building."),
                 opening("worth", "This had better be worth it.",
                         "It's worth double your usual rate, whatever that is.",
                         "I'm Dov Rivaz. Doz Eroz, the video game company? I'm the man whose name is on the checks."),
                 opening("woken", "It's four in the morning.", "I know what time it is. I own a very good watch.",
                         "The name is Dov Rivaz. I run Doz Eroz. We make video games, and we don't sleep either."),
             }});
        // There is no text because the answer to each opening already ends with Dov's order to
        // come. The four replies share one group, and none leads to another passage.
        addPassage(
            {.name = "what",
             .questions = {
                 Question("I'm on my way.")
                     .named("onmyway")
                     .inGroup("what")
                     .answeredBy({"Good. Be further along it. The guard will let you in."}),
                 Question("Can't your situation wait until the sun is up?")
                     .labelled("Can't it wait until morning?")
                     .named("wait?")
                     .inGroup("what")
                     .answeredBy({"By morning it will be in the newspapers. This is an emergency. Get dressed."}),
                 Question("I like to know what I'm walking into. What kind of situation?")
                     .labelled("I'll need more than that.")
                     .inGroup("what")
                     .answeredBy({"The kind I don't describe on a telephone. Come and see for yourself."}),
                 Question("How did you get this number?")
                     .inGroup("what")
                     .answeredBy({"A relative of mine thinks highly of you. I'll explain when you get here."}),
             }});
    }

    static Question opening(const char* name, const char* text, const char* retort, const char* introduction) {
        // The first two lines vary and the last two are fixed. For "who" the answer runs: the
        // retort about someone who can pay, the introduction of Dov Rivaz, the cost of every
        // minute, then the taxi. Facts that every player needs belong in the fixed lines or in all
        // three introductions.
        return Question(text).named(name).leadingTo("what").answeredBy(
            {retort, introduction,
             "And that's all the introduction I can afford. Every minute of this is costing me money.",
             "Come to our headquarters, now. Take a taxi. I'm putting the address on your phone's map."});
    }
};

const RegisterDialog<Hire> registered{"dialog.ray.hire"};

}
}
