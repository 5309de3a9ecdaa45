/*
 * Takes the player from a greeting through Voridu and Davad to the question about Zoriz, which
 * ends in a change of scene. Two events remember progress: one that the badge was shown, one that
 * the talk about Davad was had. The start passage reads both when it is built, so a later visit
 * skips the steps already done.
 */
#include "dialog/others/gatekeeper.h"
#include "game/game.h"

namespace nightfolio {
namespace {

/// The hospital's nurse, who opens her register only to a badge.
class Nurse final : public Gatekeeper {
    using Gatekeeper::Gatekeeper;

    static constexpr const char* shownBadge = "nurse.shownBadge";
    static constexpr const char* davadInfo = "nurse.davadInfo";

    void dialogCreated() override {
        character = "nurse";
        useStrings("Dialog.Nurse.");
        addPassage({.name = "start", .onBuild = [this](PassageBuilder& passage) {
                        passage.setText(greeting(shownBadge));
                        // This is tested before the badge because it marks the later step. From
                        // then on Voridu is not offered here, and without knows_zoriz this code
                        // adds no question at all.
                        if (game.events.isTriggered(davadInfo)) return offerZoriz(passage);
                        // The question is named after its target, so asking about Voridu before
                        // and after showing the badge counts as two different questions.
                        const char* next = game.events.isTriggered(shownBadge) ? "voridu2" : "voridu1";
                        passage.addQuestion(question("Voridu").named(next).leadingTo(next));
                    }});
        addPassage({.name = "voridu1",
                    .text = {line("Voridu.REPLY")},
                    .questions = {answered("Voridu.Talk")},
                    .onBuild = [this](PassageBuilder& passage) {
                        passage.addQuestion(claimToBePolice("Voridu.Police", shownBadge, "voridu2"));
                    }});
        addPassage({.name = "voridu2",
                    .text = {line("Voridu.Police2.REPLY")},
                    .questions = {question("Voridu.Police.Davad").leadingTo("davad").whenAnswered([this] {
                        game.events.trigger(davadInfo);
                    })}});
        addPassage({.name = "davad",
                    .text = {line("Voridu.Police.Davad.REPLY")},
                    .onBuild = [this](PassageBuilder& passage) { offerZoriz(passage); }});
        addPassage({.name = "zoriz",
                    .text = {line("Zoriz.REPLY")},
                    .questions = {question("Zoriz.Thanks").unanswered().whenAsked([this] {
                        goAfter(partingTime, "game.hospital.zoriz_door");
                    })}});
    }

    void offerZoriz(PassageBuilder& passage) const {
        // Both start and davad come through here, so the condition for asking about Zoriz stays
        // the same in each.
        if (game.events.isTriggered("knows_zoriz")) passage.addQuestion(question("Zoriz").leadingTo("zoriz"));
    }
};

const RegisterDialog<Nurse> registered{"dialog.others.nurse"};

}
}
