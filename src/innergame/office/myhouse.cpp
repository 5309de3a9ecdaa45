/*
 * Runs the opening at home: a knock and a conversation on the first visit, then a letter to pick
 * up, without which the door does nothing.
 */
#include "innergame/map.h"
#include "innergame/office/progress.h"

namespace nightfolio::innergame {
namespace {

/// The hero's farmhouse, which he does not leave without the princess's letter.
class MyHouse final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        // This is a copy, so setting `letterDiag` below does not alter the checks made with it.
        const OfficeLevel progress = game.record<OfficeLevel>();
        loadTileMap("myhouse");
        newPlayer(progress.letterDiag ? spawnPos() : Tile{13, 11});
        // The letter is laid out again on each visit until it has been taken.
        if (!progress.letter) iObjectsSetup("Letter");
        iObjectsSetup();
        iPortalSetup();
        if (progress.letterDiag) return musicFadeIn(officeMusic);

        game.edit<OfficeLevel>().letterDiag = true;
        game.stage.play("assets/sounds/innergame/knock.mp3");
        afterDialog("mailDeliver", [this] { musicFadeIn(officeMusic); });
        dialogs.show("mailDeliver");
    }

    void events(Actor& object) override {
        if (object.myName != "princessLetter") return;
        // Saving the flag both unlocks the door and keeps the letter from returning.
        game.edit<OfficeLevel>().letter = true;
        object.removeSelf();
    }

    void portal(const std::string&) override {
        if (game.record<OfficeLevel>().letter) manager.loadNewMap("world", facingDown);
    }
};

const RegisterMap<MyHouse> registered{"innergame.office.myhouse"};

}
}
