/*
 * Plays the music studio: the locked entrance, the drums and the piano, the laptop, and Dov's call
 * afterwards. The drum puzzle is solved by looking and not from a stored answer: watchDrums
 * records where the lights appear, and the leg taps those points in the same order. The melody, by
 * contrast, is a fixed list of notes that playNotes looks up among the piano's keys. The laptop's
 * route closes once its puzzle is solved, so the later legs stay in the control room.
 */
#include "walkthrough/studio.h"

#include "game/phone/phone.h"
#include "scene/game/studio/drum_lesson.h"
#include "scene/game/studio/piano_keys.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {

// Returns the centers of the lit drums in the order they light up. It waits for darkness first, so
// that a light left from an earlier hit is not taken for the start, and then allows 20,000 for the
// kit to begin. The pattern counts as finished when 700 pass without a new hit.
std::vector<Point> watchDrums(Player& player) {
    constexpr double frame = platform::Clock::frameTime;
    constexpr double longestRest = 700;
    const auto litDrum = [&] { return player.findPicture("_correct.jpg"); };
    player.watchUntil([&] { return !litDrum(); }, "the last hit's light to go out");
    player.watchUntil([&] { return litDrum().has_value(); }, "the kit to play", 20'000);
    std::vector<Point> seen;
    std::optional<Box> before;
    for (double rest = 0; rest < longestRest; rest += frame) {
        const auto lit = litDrum();
        // A hit is a light that differs from the frame before, so a drum that stays lit counts
        // once. The same drum struck twice counts twice if a dark frame lies between, because
        // before is then empty. A light that merely stays on does not reset the rest.
        if (lit && lit != before) {
            seen.push_back(lit->center());
            rest = 0;
        }
        before = lit;
        player.wait(frame);
    }
    return seen;
}

// Taps 40 below the middle of the key's box, so a key centered on (100, 200) is tapped at (100,
// 240). Each note has to be spelled as in pianoKeys, since the search result is used without a
// check.
void playNotes(Player& player, std::initializer_list<std::string_view> notes) {
    for (const std::string_view note : notes)
        player.tap(std::ranges::find(pianoKeys, note, &PianoKey::note)->box.center() + Point{0, 40});
}

namespace {

constexpr Point streetDoor{285, 200};
constexpr Point laptop{430, 215};
constexpr Point snare{231, 197};

// Reads the count kept in the game's record, so hits made earlier still count when the leg is
// played again.
bool isRockStar(const Game& game) {
    return game.record<DrumSolo>().studioDrumRockCount >= DrumSolo::rockStarHits;
}

// Needs the call to have been picked up and to have ended. While it rings the first half fails,
// and while Dov talks the second does, so the leg is not done before the conversation is over.
bool hasHeardFromDov(const Game& game) {
    return game.phone.hasPickedUpCall("ray.studio") && !game.phone.isActiveCall("ray.studio");
}

const RegisterRoutes routes{
    {"game.studio.front", "game.studio.entrance", touchAt({290, 230})},
    {"game.studio.entrance", "game.studio.front", backButton()},
    {"game.studio.entrance", "game.studio.lobby", touchAt(streetDoor), triggered("studio.entrance.unlocked")},
    {"game.studio.lobby", "game.studio.entrance", backButton()},
    {"game.studio.lobby", "game.studio.corridor", touchAt({436, 170})},
    {"game.studio.corridor", "game.studio.lobby", backButton()},
    {"game.studio.corridor", "game.studio.doors", touchAt({300, 170})},
    {"game.studio.doors", "game.studio.corridor", backButton()},
    {"game.studio.doors", "game.studio.live_room", touchAt({166, 190})},
    {"game.studio.doors", "game.studio.control_room", touchAt({404, 190})},
    {"game.studio.live_room", "game.studio.doors", backButton()},
    {"game.studio.live_room", "game.studio.live_room_drums", touchAt({390, 215})},
    {"game.studio.live_room", "game.studio.live_room_shelf", touchAt({104, 160})},
    {"game.studio.live_room_drums", "game.studio.live_room", backButton()},
    {"game.studio.live_room_shelf", "game.studio.live_room", backButton()},
    {"game.studio.control_room", "game.studio.doors", backButton()},
    {"game.studio.control_room", "game.studio.control_room_piano", touchAt({130, 245})},
    {"game.studio.control_room", "game.studio.laptop", touchAt(laptop), std::not_fn(solved("studio.laptop"))},
    {"game.studio.control_room_piano", "game.studio.control_room", backButton()},
    {"game.studio.laptop", "game.studio.control_room", backButton()},
};

const RegisterLegs instruments{250,
                               {
                                   {"unlock the studio", triggered("studio.entrance.unlocked"),
                                    [](Player& player) {
                                        player.goTo("game.studio.entrance");
                                        player.useItem("StudioKey", streetDoor);
                                    }},
                                   {"find the score on the shelf", visited("game.studio.live_room_shelf"),
                                    [](Player& player) { player.goTo("game.studio.live_room_shelf"); }},
                                   {"repeat the drums' patterns", solved("studio.drums"),
                                    [](Player& player) {
                                        // From outside, so that the kit starts its pattern again.
                                        player.goTo("game.studio.live_room");
                                        player.goTo("game.studio.live_room_drums");
                                        // A round watches the whole pattern before the first tap,
                                        // since the list is complete when watchDrums returns. The
                                        // puzzle is asked before each new round, so solving it in
                                        // the second ends the loop there, and four rounds are the
                                        // most it tries.
                                        for (int round = 0;
                                             round < 4 && !player.game().puzzles.hasFinished("studio.drums"); ++round) {
                                            for (const Point drum : watchDrums(player)) player.tap(drum);
                                        }
                                    }},
                                   {"play a drum solo", isRockStar,
                                    [](Player& player) {
                                        player.goTo("game.studio.live_room_drums");
                                        // Stops at the hit that reaches rockStarHits. The limit of
                                        // 100 keeps the leg from touching the drum forever if the
                                        // count does not rise.
                                        for (int hits = 0; hits < 100 && !isRockStar(player.game()); ++hits)
                                            player.touch(snare);
                                    }},
                                   {"play the melody", solved("studio.piano"),
                                    [](Player& player) {
                                        player.goTo("game.studio.control_room_piano");
                                        playNotes(player, {"B", "D", "C#", "C", "A"});
                                    }},
                                   {"press the laptop's button", solved("studio.laptop"),
                                    [](Player& player) {
                                        player.goTo("game.studio.laptop");
                                        player.touchText("ENTER");
                                    }},
                               }};

const RegisterLegs aftermath{
    265,
    {
        {"think about the level's last words", triggered("studio.innergame_reaction"),
         [](Player& player) { player.goTo("game.studio.control_room"); }},
        {"answer Dov's call at the studio", hasHeardFromDov,
         [](Player& player) {
             // The walk is for the case where no call is ringing or open. With one already there,
             // the detective stays where he is and takes it up from that point.
             if (!player.game().phone.hasIncomingCall() && !player.game().phone.hasActiveCall())
                 player.goTo("game.studio.control_room");
             answerCall(player);
             putPhoneAway(player);
         }},
    }};

}
}
