/*
 * Plays a scene in which the end of each conversation starts the next step. The musician speaks,
 * the general steps up and speaks, the witch comes forward, the musician answers, the witch goes
 * back for her last words, and the level finishes. The pad goes off at the start and is not turned
 * on again here.
 */
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile witchsPlace{21, 16};
constexpr double stepTime = 1000;

/// The rebels meet in the musician's house. The hero only listens.
class RebelMeeting final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        manager.restartMusic("assets/music/innergame/WeGotTrouble.mp3");
        loadTileMap("musician_house");
        newPlayer({21, 17}, facingUp);
        player->disableDpad();
        iObjectsSetup();
        iPortalSetup();

        newNPC({"musician", "musician.png", {23, 16}});
        const auto witch = newNPC({"witch", "witch.png", witchsPlace, facingRight});
        addAudience();
        const auto general = newNPC({"general", "general.png", {25, 15}, facingDown, {}, 800});

        // The general goes from {25, 15} to {24, 16}, one tile across and one down.
        afterDialog("musician", [=, this] { stepAndSpeak(general, walkingDown, {24, 16}, "general"); });
        afterDialog("general", [=, this] { stepAndSpeak(witch, walkingRight, {22, 16}, "witch"); });
        afterDialog("witch", [this] { dialogs.show("musicianD2"); });
        afterDialog("musicianD2", [=, this] { stepAndSpeak(witch, walkingLeft, witchsPlace, "witchD2"); });
        afterDialog("witchD2", [this] { manager.finishLevel("zorizov"); });
        // Opens the chain, so it comes when the people and all five follow-ups are in place.
        dialogs.show("musician");
    }

    void addAudience() {
        newNPC({"merchant1", "malepeasant4.png", {22, 18}, facingUp});
        newNPC({"merchant4", "femalepeasant4.png", {24, 18}, facingUp});
        newNPC({"merchant6", "femalepeasant4.png", {25, 20}, facingUp});
        newNPC({"priestMessage", "malepeasant3.png", {22, 20}, facingUp, {}, 800});
        newNPC({"femalepeasant", "femalepeasant1.png", {23, 19}, facingUp, {}, 800});
        newNPC({"malepeasant6", "malepeasant6.png", {24, 20}, facingUp, {}, 800});
        newNPC({"malepeasant7", "malepeasant7.png", {21, 19}, facingUp, {}, 800});
        newNPC({"femalepeasant6", "femalepeasant6.png", {25, 18}, facingUp, {}, 800});
    }

    // The walking pose lasts until arrival; then the speaker faces down and talks. The callback
    // runs later, so `[=]` matters: it copies the `Ref` and the text behind the reference
    // parameters instead of pointing at the caller's.
    void stepAndSpeak(const Ref<NPC>& speaker, const char* walk, Tile goal, const std::string& dialog) {
        speaker->animation(walk);
        speaker->walkSpriteTo(goal, stepTime, [=, this] {
            speaker->animation(facingDown);
            dialogs.show(dialog);
        });
    }
};

const RegisterMap<RebelMeeting> registered{"innergame.zorizov.musicianHouse"};

}
}
