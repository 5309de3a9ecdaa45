/*
 * Scripts a call that leads three openings and three follow-ups into one hub passage,
 * ohitsyou.done. From there the player collects facts, with a side trip to otherguys that returns
 * through nextPassage. When the hub has no active question left, the call moves to its ending. Two
 * of the answers also add places to the map.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

/// Zorev's morning call, which puts Devove's apartment and the studio on the map.
class AboutDevove final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "zorev";
        backButton = BackButton::never;
        useStrings("Dialog.Zorev.AboutDevove.");
        addPassage({.name = "start",
                    .text = {line("Greeting")},
                    .questions = {greeting("Awake"), greeting("Wait?"), greeting("Kiss")}});
        const Lines forgetful{line("OhItsYou.Drunk.REPLY"), line("OhItsYou.Sub.REPLY")};
        // This passage has no text, because the reply to each greeting already closes with
        // OhItsYou.REPLY.
        addPassage({.name = "ohitsyou",
                    .questions = {
                        question("WhatchuTalkin").answeredBy(forgetful).leadingTo("ohitsyou.done"),
                        question("InfoRequested").answeredBy({line("OhItsYou.Sub.REPLY")}).leadingTo("ohitsyou.done"),
                        question("DontRemember").answeredBy(forgetful).leadingTo("ohitsyou.done"),
                    }});
        addPassage({.name = "ohitsyou.done",
                    .nextPassage = "howgotinfo.done",
                    .questions = {teaching("HowDidYouGetInfo", "devove"), answered("Wife"), answered("Suspects"),
                                  question("OtherGuys").leadingTo("otherguys")}});
        addPassage({.name = "otherguys",
                    .nextPassage = "ohitsyou.done",
                    .text = {line("OtherGuys.REPLY")},
                    .questions = {answered("Davad"), answered("Roberts"), teaching("Vazo", "studio")}});
        addPassage({.name = "howgotinfo.done", .questions = {question("WhatWouldIDo").leadingTo("end")}});
        addPassage({.name = "end", .text = {line("WhatWouldIDo.REPLY")}, .questions = {answered("YouGotIt")}});
    }

    void dialogDismissed() override { game.hud.showCaption(line("Dismissed")); }

    // "Kiss" is answered by Kiss.REPLY and then by the shared OhItsYou.REPLY.
    Question greeting(const std::string& key) const {
        return question(key).answeredBy({line(key + ".REPLY"), line("OhItsYou.REPLY")}).leadingTo("ohitsyou");
    }

    // The place is added after the reply, so the player hears of it first. It is captured by
    // value, since the lambda is stored with the passage and runs after the reference parameter
    // has gone.
    Question teaching(const std::string& key, const std::string& place) {
        return answered(key).whenAnswered([this, place] { game.maps.addKnownPlace(place); });
    }
};

const RegisterDialog<AboutDevove> registered{"dialog.zorev.apartment_about_devove"};

}
}
