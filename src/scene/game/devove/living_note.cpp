/*
 * Lays handwriting over two pictures, a sheet with the riddle and a sticky note with the rooms.
 * The note's order of middle room, living room and bedroom is the order in which LivingLaptop
 * expects the mosaics.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The riddle, and the sticky note with the order of the rooms.
class LivingNote final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/table/note/background.jpg"));
        addPicture(art("living/table/note/note.png"), {102, 66, 228, 254});
        addRiddle({142, 113}, 14, 18);

        addPicture(art("living/laptop/sticky_note.png"), {338, 150, 117, 117})->onTouch([this](const TouchEvent&) {
            game.hud.showCaption(
                {.text = "Three rooms, numbered. What sort of riddle is this?", .time = usualCaptionTime});
            // Returning false lets the touch travel on to whatever lies beneath the note.
            return false;
        });
        constexpr const char* rooms[] = {"1) Middle room", "2) Living room", "3) Bedroom"};
        // The three lines start at y 182, 202 and 222, inside the sticky note, which spans 150 to
        // 267.
        addHandwriting(rooms, {364, 182}, 9, 20, {0.43, 0, 0});
        addBackButton("game.devove.living_table");
    }

    void onEnter() override {
        if (isFirstVisit())
            game.hud.showCaption("Oh, good. Another riddle. Doesn't anyone just write a password down?");
    }
};

const RegisterScene<LivingNote> registered{"scene.game.devove.living_note"};

}
}
