/*
 * Runs a confession in a straight line, from three rounds of retorts through single prompts to an
 * event that reports the end. In the first rounds the player's choice changes Voridu's immediate
 * reply but not where the story goes. Each round's answer already speaks the opening of the next
 * passage, which is why dialog1, dialog2 and dialog3 have no text of their own.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

/// Voridu explains himself, at gunpoint.
class VoriduMansion final : public Dialog {
    using Dialog::Dialog;

    static constexpr double closingTime = 1000;

    void dialogCreated() override {
        character = "voridu";
        // The talk is meant to run to its last passage, since the event that reports its end is
        // raised from there.
        backButton = BackButton::never;
        useStrings("Dialog.Mansion.Voridu.");
        addPassage(
            {.name = "start",
             .text = {line("Greeting")},
             .questions = retorts(
                 "1", {{"shouldknown", "ShouldKnown"}, {"happening", "Happening"}, {"youwillpay", "YouWillPay"}})});
        addPassage({.name = "dialog1",
                    .questions =
                        retorts("2", {{"getonwithit", "GetOnWithIt"}, {"bible", "Bible"}, {"jealousy", "Jealousy"}})});
        addPassage(
            {.name = "dialog2",
             .questions = retorts(
                 "3", {{"notthestory", "NotTheStory"}, {"bullshit", "Bullshit"}, {"raywasbetter", "RayWasBetter"}})});
        // The text heard before this prompt is Dialog3, spoken as the second part of whichever
        // retort was chosen in dialog2.
        addPassage({.name = "dialog3", .questions = {question("YouUsedMe").named("youusedme").leadingTo("dialog4")}});
        addPassage({.name = "dialog4",
                    .text = {line("YouUsedMe.REPLY")},
                    .questions = {question("ForYourPurpose").named("foryourpurpose").leadingTo("dialog5")}});
        addPassage({.name = "dialog5",
                    .text = {line("ForYourPurpose.REPLY")},
                    .questions = {question("GetOnWithIt2").named("getonewithit2").leadingTo("dialog6")}});
        // The four questions here name no target of their own; the way on is the passage's
        // nextPassage.
        addPassage({.name = "dialog6",
                    .nextPassage = "dialog7",
                    .text = {line("GetOnWithIt2.REPLY")},
                    .questions = {answered("NotGetAway"), answered("Riddles"), answered("SurviveFire"),
                                  answered("HospitalEscape")}});
        addPassage({.name = "dialog7", .questions = {question("ZorevEscape").leadingTo("end")}});
        addPassage({.name = "end",
                    .text = {line("ZorevEscape.REPLY")},
                    .questions = {answered("NotDrugged").whenAsked([this] { recordEnd(); })}});
    }

    /// Alternatives, each a name and a key. Whichever is chosen, Voridu goes on with that part of his story.
    std::vector<Question> retorts(const std::string& part,
                                  const std::vector<std::pair<std::string, std::string>>& choices) const {
        std::vector<Question> questions;
        for (const auto& [name, key] : choices) {
            // With part "1" and the choice shouldknown, the question is ShouldKnown, the answer is
            // ShouldKnown.REPLY followed by Dialog1, and the target is dialog1. A part therefore
            // needs both a string and a passage with that number.
            questions.push_back(question(key)
                                    .named(name)
                                    .answeredBy({line(key + ".REPLY"), line("Dialog" + part)})
                                    .leadingTo("dialog" + part));
        }
        return questions;
    }

    void recordEnd() {
        // The delay leaves time after the last question before the event is raised. Nothing here
        // changes the scene.
        game.ui.timeline.after(closingTime, [&game = game] { game.events.trigger("mansion.voridu_dialog"); });
    }
};

const RegisterDialog<VoriduMansion> registered{"dialog.others.voridu_mansion"};

}
}
